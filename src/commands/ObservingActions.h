#pragma once

#include <QString>

namespace nokra {

// What the observing-list commands and the remote control ask of the view.
// Without a view there are no lists: nothing opens and nothing is added.
class ObservingActions {
public:
    virtual ~ObservingActions() = default;
    // "観測リスト...": the list dialog.
    virtual void ShowLists() {}
    // "観測リストに追加": the tapped (or found) object into the list in use.
    virtual void AddTappedToList() {}
    // An object found by name added to a list (made when there is none),
    // or an entry of a list marked seen now from the window's place; false
    // with the reason.
    virtual bool AddToList(const QString& /*list*/, const QString& /*object*/, QString& error)
    {
        error = QStringLiteral("no window");
        return false;
    }
    virtual bool MarkSeen(const QString& /*list*/, const QString& /*object*/, const QString& /*note*/, QString& error)
    {
        error = QStringLiteral("no window");
        return false;
    }
};

} // namespace nokra
