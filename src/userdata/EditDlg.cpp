/*
 * Shows a multi-line plain text with a Unicode check box, OK and Cancel; it converts and stores
 * nothing itself, so the caller reads the text and the box back once the dialog is accepted.
 */
#include "userdata/EditDlg.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace nokra {

CEditDlg::CEditDlg(const QString& title, const QString& text, bool unicode, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    edit_ = new QPlainTextEdit(text, this);
    unicode_ = new QCheckBox(QCoreApplication::translate("EditDlg", "Unicode"), this);
    unicode_->setChecked(unicode);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(edit_);
    layout->addWidget(unicode_);
    layout->addWidget(buttons);
}

// Lines come back separated by '\n', the form DescriptionFile keeps its text in.
QString CEditDlg::Text() const { return edit_->toPlainText(); }
bool CEditDlg::Unicode() const { return unicode_->isChecked(); }

} // namespace nokra
