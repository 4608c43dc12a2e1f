#pragma once

#include <QImage>
#include <QJsonObject>
#include <QPoint>
#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace nokra {

class CSkyObject;
struct MenuEntry;
struct ViewState;
class TelescopeActions;
class UserDataActions;
class ObservingActions;

// What the main window needs of the sky view: its state and the operations
// that commands, keys and the remote control call on it.
class ViewPort {
public:
    virtual ~ViewPort() = default;
    virtual QWidget* Widget() = 0;
    virtual ViewState& State() = 0;
    virtual void Refresh() = 0;
    virtual void SaveSettings() = 0;
    virtual void ShowStatus(const QString& text) = 0;
    virtual void RestartFrames() = 0;
    virtual void RebuildSelectionMask() = 0;
    virtual QString ConstellationLinePath() const = 0;
    virtual QString ConstellationFigurePath() const = 0;
    virtual void FlashGroundScale() = 0;
    // The frame's layout changed (message 2055): re-read the client area and
    // redraw.
    virtual void LayoutChanged() = 0;
    virtual QImage FrameImage() = 0;
    // The information text shown next to a tapped object, or "".
    virtual QString InformationText() const = 0;
    // A pen tap and a long press at view client coordinates.
    virtual void Tap(QPoint point) = 0;
    virtual void Hold(QPoint point) = 0;
    // The object hit by the last pen-down: its name and its index in the
    // catalogue or among the user taps; empty when nothing was hit.
    virtual QJsonObject TappedObject() const = 0;
    // The zoom navigator exists but a tap hid it.
    virtual bool NavigatorHidden() const = 0;
    virtual void ShowNavigator() = 0;
    virtual void StartSearch() = 0;
    // The "Find..." dialog; and what choosing a name in it does, without it:
    // false when nothing matches or the object is below the horizon (then
    // the status line says when it rises).
    virtual void FindByName() = 0;
    virtual bool FindAndShow(const QString& name) = 0;
    virtual CSkyObject& Mark(int i) = 0;
    // The animation tick (timer 1003: first after 100 ms, then one second
    // after each shown frame) and the automatic update (timer 165, each
    // minute).
    virtual void SetAnimationTimer(bool run) = 0;
    virtual void SetAutoUpdateTimer(bool run) = 0;
    virtual TelescopeActions& Telescope() = 0;
    virtual UserDataActions& UserData() = 0;
    virtual ObservingActions& Observing() = 0;
    // What the view asks of the main window: to open a long-press menu of
    // its commands at a point on the screen, and to run a command.
    struct FrameLinks {
        std::function<void(const std::vector<MenuEntry>& items, QPoint globalPosition)> openTapMenu;
        std::function<void(int command)> runCommand;
    };
    virtual void SetFrameLinks(FrameLinks links) = 0;
};

} // namespace nokra
