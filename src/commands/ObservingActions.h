#pragma once

#include <QString>

namespace nokra {

// What the observing-list commands and the remote control ask of the view.
class ObservingActions {
public:
    virtual ~ObservingActions() = default;
    // "観測リスト...": the list dialog.
    virtual void ShowLists() = 0;
    // "観測リストに追加": the tapped (or found) object into the list in use.
    virtual void AddTappedToList() = 0;
    // An object found by name added to a list (made when there is none),
    // or an entry of a list marked seen now from the window's place; false
    // with the reason.
    virtual bool AddToList(const QString& list, const QString& object, QString& error) = 0;
    virtual bool MarkSeen(const QString& list, const QString& object, const QString& note, QString& error) = 0;
};

} // namespace nokra
