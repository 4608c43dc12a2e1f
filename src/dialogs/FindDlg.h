#pragma once

#include "catalogue/NameIndex.h"

#include <QDialog>
#include <functional>
#include <vector>

class QCompleter;
class QLabel;
class QLineEdit;
class QListWidget;
class QStringListModel;

namespace nokra {

// "名前で探す": a text field that completes as the user types, with the
// first ten matches (name, kind, magnitude) in rows fit for a finger. From
// two letters on the field's completion pops up under it, its rows as tall
// as the list's: a tap on one takes that match.
// Enter takes the first match, a tap on a row that one. The choice goes to
// choose(): an empty answer closes the dialog, any other text is shown in
// it (an object below the horizon: when it rises) and the dialog stays.
class CFindDlg : public QDialog {
    Q_OBJECT
public:
    using Choose = std::function<QString(const NameMatch& match)>;
    static constexpr int kShownMatches = 10;

    // addToList, when given, is "リストに追加" (Add to list): the match in
    // the list's current row (the first when none) goes to it and its
    // answer is shown.
    CFindDlg(const NameIndex& index, Choose choose, QWidget* parent = nullptr, Choose addToList = {});

    QLineEdit* NameField() const { return name_; }
    QListWidget* Matches() const { return list_; }
    QLabel* Note() const { return note_; }
    QCompleter* Completion() const { return completer_; }

private:
    void ShowMatches(const QString& text);
    void Take(int row);
    void TakeCompleted(const QString& name);

    const NameIndex& index_;
    Choose choose_;
    Choose addToList_;
    std::vector<NameMatch> matches_;
    QLineEdit* name_;
    QListWidget* list_;
    QLabel* note_;
    QStringListModel* completions_;
    QCompleter* completer_;
};

// The kind as the list shows it ("恒星", "惑星", ...).
QString NameKindText(NameKind kind);

} // namespace nokra
