#pragma once

#include <QString>

namespace nokra {

// The questions and messages the document puts to the user, behind an
// interface so that the document needs no widgets and tests can answer.
class DocumentPrompts {
public:
    virtual ~DocumentPrompts() = default;

    // A file-open dialog proposing initialName, with a filter such as
    // "データ(*.dat)". Returns the chosen path, or an empty string when the
    // user cancels.
    virtual QString ChooseFileToOpen(const QString& initialName, const QString& filter) = 0;
    // The same with a title saying what is being opened ("軌道要素の読込").
    virtual QString ChooseFileToOpenWithCaption(const QString& caption, const QString& initialName,
                                                const QString& filter)
    {
        (void)caption;
        return ChooseFileToOpen(initialName, filter);
    }
    // An information box with OK.
    virtual void Inform(const QString& text) = 0;
    // The same with a caption of its own.
    virtual void InformWithCaption(const QString& caption, const QString& text)
    {
        (void)caption;
        Inform(text);
    }
    // A message box with OK and no icon.
    virtual void Tell(const QString& text) { Inform(text); }
    // A message box with the stop icon.
    virtual void Stop(const QString& text) { Inform(text); }
    // The same with a caption of its own ("JPEG Library Error").
    virtual void StopWithCaption(const QString& caption, const QString& text)
    {
        (void)caption;
        Stop(text);
    }
    // A file-save dialog proposing a name, with a filter; the chosen path, or
    // "" when the user cancels.
    virtual QString ChooseFileToSave(const QString& proposedName, const QString& filter)
    {
        (void)proposedName;
        (void)filter;
        return {};
    }
    // A question box with Yes and No; true for Yes.
    virtual bool AskYesNo(const QString& text) = 0;
    // The same for a question whose Yes loses data: No is the answer a
    // hurried Enter gives.
    virtual bool AskYesNoDefaultNo(const QString& text) { return AskYesNo(text); }
    // Ends the program (the exit command posted to the main window).
    virtual void RequestExit() = 0;
    // A wait cursor around a long load.
    virtual void BeginWait() {}
    virtual void EndWait() {}
};

} // namespace nokra
