#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace nokra {

class Profile;

// "About Nokra": the program's name and version, the data it is built on
// and what it owes to others, the three remembered data file paths, and
// "Clear Path", which forgets them so that the data files are looked for
// again at the next start.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(Profile& profile, QWidget* parent = nullptr);

    QStringList Paths() const;
    QListWidget* Acknowledgements() const { return acknowledgements_; }
    QPushButton* ClearPathButton() const { return clear_; }

    // The acknowledgement lines, in their order.
    static QStringList AcknowledgementLines();

private:
    Profile& profile_;
    QLabel* paths_[3];
    QListWidget* acknowledgements_;
    QPushButton* clear_;
};

} // namespace nokra
