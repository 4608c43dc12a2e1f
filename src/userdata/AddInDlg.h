#pragma once

#include <QDialog>
#include <functional>

class QCheckBox;
class QListWidget;
class QPushButton;

namespace nokra {

class Profile;

// "Add in": the list of add-in files ("ADIN"/"COUNT" and "f1".."fN") and
// whether it is drawn. "Add" stores a chosen file at once; OK rewrites the
// whole list from the dialog.
class CAddInDlg : public QDialog {
    Q_OBJECT
public:
    using FileChooser = std::function<QString(const QString& filter)>;
    CAddInDlg(Profile& profile, bool show, FileChooser chooseFile, QWidget* parent = nullptr);
    bool Show() const;

    QListWidget* List() const { return list_; }

    // The add-in list as stored; empty entries are skipped.
    static QStringList StoredList(const Profile& profile);

protected:
    void accept() override;

private:
    void FollowShow();

    Profile& profile_;
    FileChooser chooseFile_;
    QListWidget* list_;
    QCheckBox* show_;
    QPushButton* add_;
    QPushButton* delete_;
};

} // namespace nokra
