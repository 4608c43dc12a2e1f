#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;

namespace nokra {

// "You can see ...": the lines of the search list in alphabetical order in
// a list that fills the dialog. On OK the chosen line's position in the
// lines handed in and its text are kept; -1 and "" when none was chosen.
class CSearchDlg : public QDialog {
    Q_OBJECT
public:
    explicit CSearchDlg(const QStringList& lines, QWidget* parent = nullptr);

    int Selected() const { return selected_; }
    QString SelectedText() const { return selectedText_; }
    QListWidget* List() const { return list_; }

    void accept() override;

private:
    QListWidget* list_;
    int selected_ = -1;
    QString selectedText_;
};

} // namespace nokra
