#pragma once

#include "app/ViewMessages.h"
#include "commands/UserDataActions.h"
#include "userdata/UserTapDlg.h"

#include <QString>
#include <QTimer>
#include <functional>

class QDialog;
class QImage;

namespace nokra {

class CNokraDoc;
class Clock;
class DocumentPrompts;
class Profile;
class ViewServices;

// The view's user data: the screen capture, user taps with their exchange
// file, the add-in list and the constellation descriptions. Every file the
// user owns is replaced only once it is complete, and a failed save says so
// and keeps the old file.
class UserDataSession final : public UserDataActions {
public:
    UserDataSession(ViewServices& view, CNokraDoc& document, Profile& profile, DocumentPrompts& prompts,
                    const Clock& clock);

    // UserDataActions.
    void SaveScreenAsJpeg() override;
    void StartUserTapDialog(bool change) override;
    void EditAddIns() override;
    void StartDescription(bool edit) override;
    void ImportOrbits() override;

    // Message 2050: the user tap dialog, to register a tap at the pressed
    // point or to change the one there (as StartUserTapDialog asked).
    void OnUserTapMessage(bool change);
    // What the user tap dialog asks of the window.
    CUserTapDlg::Prompts UserTapPrompts();
    void SaveUserTapsOrSay();
    void ImportUserTaps();
    void ExportUserTaps();
    // The pressed constellation's description over the frame, or its editor.
    void ShowDescription();
    void EditDescription();
    bool DescriptionShown() const { return m_descShown; }
    // The picture over the frame went.
    void OverlayCleared() { m_descShown = false; }
    // Draws an add-in file over a picture of the shown frame, in that
    // frame's projection.
    void DrawAddInOver(QImage& picture, const QString& path);

    // How the user-data dialogs are run (tests answer them in place); each
    // returns the dialog's result.
    struct DialogRunners {
        std::function<int(QDialog&)> userTap;
        std::function<int(QDialog&)> addIns;
        std::function<int(QDialog&)> edit;
    };
    void SetDialogRunners(DialogRunners runners) { runners_ = std::move(runners); }

private:
    QString DescriptionPath() const;

    ViewServices& view_;
    CNokraDoc& document_;
    Profile& profile_;
    DocumentPrompts& prompts_;
    const Clock& clock_;
    DialogRunners runners_;
    bool userTapChange_ = false;
    bool descriptionEdit_ = false;
    bool m_descShown = false;
    QTimer userTap_; // 900, 901
    QTimer description_; // 904, 906
};

} // namespace nokra
