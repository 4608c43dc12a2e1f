/*
 * Builds the form for one user tap and ends with one of the UserTapResult codes, without storing
 * anything itself. The constructor fills the fields and wires the buttons; a handler either edits
 * the text field or closes the dialog with done(), after which the caller reads the edited values
 * through Fields(). Files, questions, messages and the date come from the Prompts callbacks, and
 * one that is not set turns its step off or leaves it empty. The chosen action steers the text
 * field: actions 0 to 2 let "ref" put a path there, action 3 lets dates and words be added.
 */
#include "userdata/UserTapDlg.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace nokra {

// changeMode does one thing here: it enables "Del", so a tap not yet registered cannot be deleted.
CUserTapDlg::CUserTapDlg(const UserTapFields& fields, bool changeMode, Prompts prompts, QWidget* parent)
    : QDialog(parent), prompts_(std::move(prompts))
{
    setWindowTitle(QCoreApplication::translate("UserTapDlg", "User's Tap "));
    auto* grid = new QGridLayout(this);
    name_ = new QLineEdit(fields.name, this);
    name_->setReadOnly(true);
    name_->setMaxLength(9);
    action_ = new QComboBox(this);
    action_->addItems(UserTapActions());
    // An action outside the four choices falls to the nearest one: 7 becomes 3 and -1 becomes 0,
    // so the box has a selection.
    action_->setCurrentIndex(std::clamp(fields.action, 0, 3));
    text_ = new QLineEdit(fields.text, this);
    text_->setInputMethodHints(Qt::ImhPreferLatin);
    words_ = new QComboBox(this);
    words_->setEditable(true);
    words_->setInputMethodHints(Qt::ImhPreferLatin);
    QStringList words = UserTapWords();
    words.sort();
    words_->addItems(words);

    // The [&] captures serve only while the constructor runs; the handlers outlive it, so they
    // capture this and no locals. Auto-default is off so that a focused button does not take Enter
    // from "Reg.".
    const auto button = [&](const char* name, const char* text, auto handler) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, handler);
        buttons_ << b;
        return b;
    };
    grid->addWidget(name_, 0, 0);
    grid->addWidget(action_, 0, 1, 1, 2);
    grid->addWidget(text_, 1, 0, 1, 2);
    grid->addWidget(button("refer", "ref", [this] { OnRefer(); }), 1, 2);
    grid->addWidget(new QLabel(QCoreApplication::translate("UserTapDlg", "up to 30 char."), this), 2, 0);
    grid->addWidget(button("insertDate", "Ins Date",
                           [this] {
                               Append(prompts_.dateText ? prompts_.dateText() : QString(),
                                      QCoreApplication::translate("UserTapDlg", "文字の長さが30文字を超えました"));
                           }),
                    2, 1);
    grid->addWidget(button("insertWord", "Ins Word*",
                           [this] {
                               Append(words_->currentText(),
                                      QCoreApplication::translate("UserTapDlg", "Too long char. length."));
                           }),
                    2, 2);
    grid->addWidget(words_, 3, 0, 1, 3);
    // A text of 59 UTF-16 units registers; with 60 the dialog stays open with the text kept and
    // focused for shortening.
    auto* reg = button("register", "Reg.", [this] {
        // The length check of the text field, on OK.
        if (text_->text().size() > kUserTapTextMaxChars) {
            if (prompts_.inform)
                prompts_.inform(QCoreApplication::translate("UserTapDlg", "Enter no more than %1 characters.")
                                    .arg(kUserTapTextMaxChars));
            text_->setFocus();
            return;
        }
        done(UserTapResult::Register);
    });
    reg->setDefault(true);
    grid->addWidget(reg, 4, 0);
    auto* del = button("delete", "Del", [this] { done(UserTapResult::Delete); });
    del->setEnabled(changeMode);
    grid->addWidget(del, 4, 1);
    grid->addWidget(button("cancel", "Cancel", [this] { done(UserTapResult::Cancel); }), 4, 2);
    grid->addWidget(
        button("import", "Import",
               [this] {
                   if (prompts_.askYesNo
                       && prompts_.askYesNo(QCoreApplication::translate(
                           "UserTapDlg", "Do you take them from the tap information file for the exchange?")))
                       done(UserTapResult::Import);
               }),
        5, 0);
    grid->addWidget(
        button("export", "Export",
               [this] {
                   if (prompts_.askYesNo
                       && prompts_.askYesNo(QCoreApplication::translate(
                           "UserTapDlg", "Do you write them to the tap information file for the exchange?")))
                       done(UserTapResult::Export);
               }),
        5, 1);
    // The close box and Escape cancel.
    connect(this, &QDialog::rejected, this, [this] { setResult(UserTapResult::Cancel); });
}

// Reads the widgets as they stand, whichever button closed the dialog, so the caller must look at
// the result code first.
UserTapFields CUserTapDlg::Fields() const { return {name_->text(), text_->text(), action_->currentIndex()}; }

QPushButton* CUserTapDlg::Button(const QString& name) const
{
    for (QPushButton* b : buttons_)
        if (b->objectName() == name)
            return b;
    return nullptr;
}

void CUserTapDlg::OnRefer()
{
    static const char* const kFilters[] = {
        QT_TRANSLATE_NOOP("UserTapDlg", "JPEG (*.jpg)"), QT_TRANSLATE_NOOP("UserTapDlg", "ターゲット (*)"),
        QT_TRANSLATE_NOOP("UserTapDlg",
                          "アドイン(*.p99 *.p98 *.p97 *.p96 *.p95 *.p94 *.p93 *.p92 *.p91 *.p90);;アドイン(*.p9?)")};
    // The action is the index into kFilters, so the two orders must agree. Action 3 shows its own
    // text and has no filter; the check also keeps -1, no selection, out of the array.
    const int action = action_->currentIndex();
    if (action < 0 || action > 2 || !prompts_.chooseFile)
        return;
    // An empty path leaves the earlier text in place.
    const QString path = prompts_.chooseFile(QCoreApplication::translate("UserTapDlg", kFilters[action]));
    if (!path.isEmpty())
        text_->setText(path);
}

void CUserTapDlg::Append(const QString& more, const QString& tooLong)
{
    // Only a text to show takes dates and words.
    if (action_->currentIndex() != 3)
        return;
    // Adds first and warns afterwards, cutting nothing: 25 characters and 8 more give 33, which
    // stay in the field with a hint. The firm limit is checked at "Reg.".
    text_->setText(text_->text() + more);
    if (text_->text().size() > kUserTapTextHintChars && prompts_.inform)
        prompts_.inform(tooLong);
}

} // namespace nokra
