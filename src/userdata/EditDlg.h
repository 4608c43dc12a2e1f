#pragma once

#include <QDialog>

class QCheckBox;
class QPlainTextEdit;

namespace nokra {

// "Edit": a multi-line text and whether it is kept as Unicode; the window
// title names what is edited.
class CEditDlg : public QDialog {
    Q_OBJECT
public:
    CEditDlg(const QString& title, const QString& text, bool unicode, QWidget* parent = nullptr);
    QString Text() const;
    bool Unicode() const;
    QPlainTextEdit* Editor() const { return edit_; }

private:
    QPlainTextEdit* edit_;
    QCheckBox* unicode_;
};

} // namespace nokra
