#pragma once

#include "commands/CommandView.h"

#include <QPoint>
#include <functional>
#include <vector>

namespace nokra {

struct MenuEntry;
class RemoteView;

// What the main window asks of the sky view it frames, besides what its
// commands do: a new layout of its bars, whether a tap hid the navigator,
// and the links back to the window; and the view's face for the remote
// control.
class FramedView : public CommandView {
public:
    // The frame's layout changed (message 2055): the view reads its client
    // area again and redraws.
    virtual void LayoutChanged() = 0;
    // The zoom navigator exists but a tap hid it.
    virtual bool NavigatorHidden() const = 0;
    // What the view asks of the main window: to open a long-press menu of
    // its commands at a point on the screen, and to run a command.
    struct FrameLinks {
        std::function<void(const std::vector<MenuEntry>& items, QPoint globalPosition)> openTapMenu;
        std::function<void(int command)> runCommand;
    };
    virtual void SetFrameLinks(FrameLinks links) = 0;
    virtual RemoteView& Remote() = 0;
};

} // namespace nokra
