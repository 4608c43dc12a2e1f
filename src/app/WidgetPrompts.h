/*
 * Declares the Qt form of the document's prompts, which keeps no state except the window its
 * dialogs are placed over.
 */
#pragma once

#include "document/DocumentPrompts.h"

#include <QPointer>
#include <QWidget>

namespace nokra {

// The document's questions as Qt dialogs and message boxes over the main
// window.
class WidgetPrompts final : public DocumentPrompts {
public:
    // The window is not owned; until one is set, the dialogs open without a parent.
    void SetParent(QWidget* parent) { parent_ = parent; }

    QString ChooseFileToOpen(const QString& initialName, const QString& filter) override;
    QString ChooseFileToOpenWithCaption(const QString& caption, const QString& initialName,
                                        const QString& filter) override;
    void Inform(const QString& text) override;
    void InformWithCaption(const QString& caption, const QString& text) override;
    void Tell(const QString& text) override;
    void Stop(const QString& text) override;
    void StopWithCaption(const QString& caption, const QString& text) override;
    QString ChooseFileToSave(const QString& proposedName, const QString& filter) override;
    bool AskYesNo(const QString& text) override;
    bool AskYesNoDefaultNo(const QString& text) override;
    void RequestExit() override;
    void BeginWait() override;
    void EndWait() override;

private:
    // Becomes null by itself when the window is destroyed, so later dialogs open without a parent
    // instead of using a dangling pointer.
    QPointer<QWidget> parent_;
};

} // namespace nokra
