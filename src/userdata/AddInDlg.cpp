/*
 * Keeps a list of file paths in the profile as a count and numbered entries, and lets the user
 * change it in a list widget. The constructor fills the widget from the stored entries; a deletion
 * touches only the widget until OK, when accept() writes the remaining rows back, renumbered from
 * 1. The state of the check box is not stored here: the caller passes it in and reads it back with
 * Show().
 */
#include "userdata/AddInDlg.h"

#include "platform/Profile.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace nokra {
namespace {

const QString kSection = QStringLiteral("ADIN");
constexpr int kLargestList = 1000;

int StoredCount(const Profile& profile)
{
    // The clamp bounds the loops over the entries: a stored -5 counts as 0, a stored 5000 as 1000.
    return std::clamp(profile.GetProfileInt(kSection, QStringLiteral("COUNT"), 0), 0, kLargestList);
}

} // namespace

QStringList CAddInDlg::StoredList(const Profile& profile)
{
    QStringList paths;
    for (int i = 1; i <= StoredCount(profile); ++i) {
        // With a count of 3 and an empty f2 the result is the two paths of f1 and f3, without a
        // gap.
        const QString path = profile.GetProfileString(kSection, QStringLiteral("f%1").arg(i), QString());
        if (!path.isEmpty())
            paths << path;
    }
    return paths;
}

CAddInDlg::CAddInDlg(Profile& profile, bool show, FileChooser chooseFile, QWidget* parent)
    : QDialog(parent), profile_(profile), chooseFile_(std::move(chooseFile))
{
    setWindowTitle(QCoreApplication::translate("AddInDlg", "Add in"));
    auto* grid = new QGridLayout(this);
    list_ = new QListWidget(this);
    list_->addItems(StoredList(profile));
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    show_ = new QCheckBox(QCoreApplication::translate("AddInDlg", "Show"), this);
    show_->setChecked(show);
    add_ = new QPushButton(QCoreApplication::translate("AddInDlg", "Add"), this);
    delete_ = new QPushButton(QCoreApplication::translate("AddInDlg", "Delete"), this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    grid->addWidget(list_, 0, 0, 1, 3);
    grid->addWidget(show_, 1, 0);
    grid->addWidget(add_, 1, 1);
    grid->addWidget(delete_, 1, 2);
    grid->addWidget(buttons, 2, 0, 1, 3);
    connect(show_, &QCheckBox::toggled, this, &CAddInDlg::FollowShow);
    connect(add_, &QPushButton::clicked, this, [this] {
        // A missing chooser function gives an empty path, which adds nothing, just as an empty
        // answer from the chooser does.
        const QString path = chooseFile_ ? chooseFile_(QCoreApplication::translate(
                                 "AddInDlg", "アドイン(*.p99 *.p98 *.p97 *.p96 *.p95 *.p94 *.p93 *.p92 *.p91 *.p90);;"
                                             "アドイン(*.p9?)"))
                                         : QString();
        if (path.isEmpty())
            return;
        // Stored at once: an entry added and then cancelled stays registered.
        const int count = StoredCount(profile_) + 1;
        profile_.WriteProfileInt(kSection, QStringLiteral("COUNT"), count);
        profile_.WriteProfileString(kSection, QStringLiteral("f%1").arg(count), path);
        list_->addItem(path);
    });
    // Deleting an item also takes it out of its list widget; with no current item this deletes a
    // null pointer, which does nothing.
    connect(delete_, &QPushButton::clicked, this, [this] { delete list_->currentItem(); });
    // accept() is virtual, so this connection reaches the override below, which stores the list
    // before closing.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The box was set before its signal was connected, so the first state has to be applied by
    // hand.
    FollowShow();
}

bool CAddInDlg::Show() const { return show_->isChecked(); }

void CAddInDlg::FollowShow()
{
    const bool on = show_->isChecked();
    add_->setEnabled(on);
    delete_->setEnabled(on);
    list_->setEnabled(on);
}

void CAddInDlg::accept()
{
    // The old entries are blanked first because the new list may be shorter: going from 5 files to
    // 3 leaves f4 and f5 empty instead of holding their former paths.
    const int old = StoredCount(profile_);
    for (int i = 1; i <= old; ++i)
        profile_.WriteProfileString(kSection, QStringLiteral("f%1").arg(i), QString());
    QStringList paths;
    for (int row = 0; row < list_->count(); ++row)
        if (!list_->item(row)->text().isEmpty())
            paths << list_->item(row)->text();
    profile_.WriteProfileInt(kSection, QStringLiteral("COUNT"), static_cast<int>(paths.size()));
    for (int j = 0; j < paths.size(); ++j)
        profile_.WriteProfileString(kSection, QStringLiteral("f%1").arg(j + 1), paths[j]);
    QDialog::accept();
}

} // namespace nokra
