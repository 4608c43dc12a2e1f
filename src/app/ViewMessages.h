#pragma once

#include <QMetaObject>
#include <QObject>
#include <utility>

namespace nokra {

// The view's private messages keep their numbers as names. Each is a call
// queued on the view: it runs once the event that asked for it is done,
// and not at all once the view is gone.
namespace ViewMessage {
inline constexpr int Draw = 2048; // draw request
inline constexpr int UserTap = 2050; // the user tap dialog
inline constexpr int OpenTelescope = 2052; // the telescope controller
inline constexpr int DrawZoomMark = 2051; // the zoom-target marker
inline constexpr int Search = 2053; // the "You can see ..." list
inline constexpr int TapMenu = 2054; // a long press opens a popup menu
inline constexpr int RefreshWait = 2055; // the frame rebuilt its tool bars
inline constexpr int FrameReady = 2058; // a background frame is done
} // namespace ViewMessage

// Queues a call on the view's thread, after the events already waiting.
template <typename Call>
void PostToView(QObject* view, Call&& call)
{
    QMetaObject::invokeMethod(view, std::forward<Call>(call), Qt::QueuedConnection);
}

// How long the view's timers run. The program's timer numbers stand beside the
// delays they drive.
namespace ViewTimer {
inline constexpr int MemoryWatchMs = 5000; // timer 997 while memory suffices
inline constexpr int LowMemoryWatchMs = 1000; // timer 997 while memory is low
inline constexpr int FirstDataFileAskMs = 7000; // timer 998 at start without a catalogue
inline constexpr int RetryDataFileAskMs = 5000; // timer 998 after "Retry ?"
inline constexpr int FirstRefreshMs = 1000; // timer 10002 after a first paint without a frame
inline constexpr int GroundScaleFlashMs = 5000;
inline constexpr int LongPressMs = 500; // timer 1004
inline constexpr int PictureDelayMs = 400; // timer 905
inline constexpr int SearchDelayMs = 1000; // timer 902
inline constexpr int InformationSeconds = 5; // timer 179 after a tap
inline constexpr int FirstAnimationTickMs = 100; // timer 1003
inline constexpr int AnimationPauseMs = 1000; // timer 1003 after a shown frame
inline constexpr int AutoUpdateMs = 60000; // timer 165
inline constexpr int TelescopeQuestionMs = 30000; // timer 207
inline constexpr int OpenTelescopeMs = 1000; // timer 903
inline constexpr int TraceMs = 60000; // tracing after a go-to
inline constexpr int TelescopeNoteSeconds = 10; // timer 179 after a telescope note
inline constexpr int TraceOffNoteMs = 100; // timer 179 when tracing finds control off
inline constexpr int UserTapDialogMs = 1000; // timers 900 and 901
inline constexpr int DescriptionMs = 1000; // timers 904 and 906
inline constexpr int DescriptionSeconds = 30; // timer 179 after a description
} // namespace ViewTimer

// How long the view waits before what it does later in response to the user.
// The defaults are the program's; tests lengthen or shorten them so that they
// wait for the event itself instead of for a fixed time.
struct ViewDelays {
    int longPressMs = ViewTimer::LongPressMs;
    int pictureMs = ViewTimer::PictureDelayMs;
    int searchMs = ViewTimer::SearchDelayMs;
    int animationPauseMs = ViewTimer::AnimationPauseMs;
    int openTelescopeMs = ViewTimer::OpenTelescopeMs;
};

} // namespace nokra
