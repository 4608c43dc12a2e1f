#pragma once

#include <QPoint>
#include <QString>
#include <functional>
#include <memory>

class QDialog;

namespace nokra {

class CNokraDoc;
class CSkyObject;
class ViewServices;
struct NameMatch;

// Finding an object by name: "Find..." and the remote control's Find. An
// object above the horizon is turned to in the zoom view and becomes the
// tapped object, its information shown with the first frame begun after the
// find; for one below, the answer says when it rises.
class ObjectFinder {
public:
    // How an object's information is shown as a tap on it at a point would.
    using ShowInformation = std::function<void(const CSkyObject& record, QPoint at)>;
    ObjectFinder(ViewServices& view, CNokraDoc& document, ShowInformation showInformation);

    void FindByName();
    // False when nothing matches or the object is below the horizon (then
    // the status line says when it rises).
    bool FindAndShow(const QString& name);
    // Turns to a match; the note for one below the horizon, else "".
    QString ShowFound(const NameMatch& match);

    // A frame is shown: the found object's information, once it is its frame.
    void FrameShown();
    const CSkyObject* PendingFound() const { return pendingFound_; }
    // How the "Find..." dialog is run (tests type into it in place).
    void SetDialogRunner(std::function<int(QDialog&)> runner) { runner_ = std::move(runner); }
    // "リストに追加" in the dialog: a found name to the list in use; the
    // answer is the note the dialog shows.
    void SetAddToList(std::function<QString(const QString& name)> add) { addToList_ = std::move(add); }
    // Runs once the object found is shown as tapped (its point known).
    void AfterShown(std::function<void()> then) { afterShown_ = std::move(then); }

private:
    ViewServices& view_;
    CNokraDoc& document_;
    ShowInformation showInformation_;
    std::function<int(QDialog&)> runner_;
    std::function<QString(const QString&)> addToList_;
    std::function<void()> afterShown_;
    // The object found by name, whose information shows once its frame is.
    const CSkyObject* pendingFound_ = nullptr;
    // Frames begun before the find show the view as it was: its information
    // waits for the first frame begun after it.
    int pendingFoundAfter_ = 0;
    // The record of the comet or asteroid found last, which the view points
    // at as the tapped object.
    std::shared_ptr<const CSkyObject> found_;
};

} // namespace nokra
