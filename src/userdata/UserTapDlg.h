#pragma once

#include "userdata/UserTap.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace nokra {

// "User's Tap ": registers, changes or deletes a user tap, or starts the
// exchange file's import or export. Its result is one of UserTapResult.
namespace UserTapResult {
inline constexpr int Register = 1;
inline constexpr int Cancel = 2;
inline constexpr int Import = 6;
inline constexpr int Export = 7;
inline constexpr int Delete = 8;
} // namespace UserTapResult

class CUserTapDlg : public QDialog {
    Q_OBJECT
public:
    // What the dialog asks of its surroundings: a file to refer to (with a
    // filter), a Yes/No question, an information message, and the time.
    struct Prompts {
        std::function<QString(const QString& filter)> chooseFile;
        std::function<bool(const QString& question)> askYesNo;
        std::function<void(const QString& text)> inform;
        std::function<QString()> dateText; // "* %d/%d/%d %d:%d" of now
    };

    CUserTapDlg(const UserTapFields& fields, bool changeMode, Prompts prompts, QWidget* parent = nullptr);
    UserTapFields Fields() const;

    QComboBox* ActionBox() const { return action_; }
    QLineEdit* TextEdit() const { return text_; }
    // A button by its object name: refer, insertDate, insertWord, register,
    // delete, cancel, import, export.
    QPushButton* Button(const QString& name) const;

private:
    void OnRefer();
    void Append(const QString& more, const QString& tooLong);

    Prompts prompts_;
    QLineEdit* name_;
    QComboBox* action_;
    QLineEdit* text_;
    QComboBox* words_;
    QList<QPushButton*> buttons_;
};

} // namespace nokra
