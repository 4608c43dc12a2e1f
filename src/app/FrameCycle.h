#pragma once

#include "pipeline/SkyPipeline.h"
#include "render/DrawnObjectList.h"
#include "render/ViewState.h"

#include <QImage>
#include <QMutex>
#include <QSize>
#include <atomic>
#include <functional>
#include <memory>

class QObject;

namespace nokra {

class RenderWorker;

// The view's drawing cycle: the off-screen image a frame is drawn into, the
// drawing thread, and the frame on the window with the state it was drawn
// in and the objects it drew. A frame works on its own copy of the view
// state, so commands never change what it reads; the window's thread leaves
// the off-screen image alone while the drawing thread is busy.
class FrameCycle {
public:
    // Draws one frame of the state into the image, listing what it drew.
    using DrawFunction = std::function<FrameResult(QImage& image, const ViewState& state, DrawnObjectList& drawn)>;

    // The receiver is the view: the frame-ready message (2058) is a call
    // queued on it, which hands a finished background frame to ready.
    FrameCycle(QObject& receiver, DrawFunction draw, std::function<void()> ready);
    ~FrameCycle();
    FrameCycle(const FrameCycle&) = delete;
    FrameCycle& operator=(const FrameCycle&) = delete;

    // Ends the drawing thread after the frame it may be drawing.
    void Stop();

    // A frame is being drawn on the drawing thread.
    bool InProgress() const;
    // Handles posted events until no frame is in progress; draw requests
    // that arrive meanwhile are dropped. False when the application quits.
    bool WaitForFrame(int sleepMs);
    // A draw request (message 2048) queued now: it draws unless a wait for
    // a frame dropped it first.
    int DrawTicket() const { return drawTicket_; }
    bool DrawTicketValid(int ticket) const { return ticket == drawTicket_; }

    // The off-screen image, made black at this size when there is none;
    // true when it was made now.
    bool MakeImage(QSize size);
    void DropImage();

    // Starts a frame of the state: on the drawing thread, whose frame-ready
    // message follows, or here and at once.
    void Begin(const ViewState& state, bool inBackground);
    // Takes in the finished frame as the shown one; false while the drawing
    // thread still draws.
    bool Finish();

    // The frame on the window: its picture (shared until written to), its
    // state and what it drew.
    QImage ShownImage() const;
    const ViewState& Shown() const { return shownState_; }
    // The projection of a point on the window keeps its working values in
    // the state it projects with.
    ViewState& Shown() { return shownState_; }
    const DrawnObjectList& Drawn() const { return *m_drawnList; }
    // What the frame on the window found out.
    const FrameResult& ShownResult() const { return shownResult_; }
    // Forgets what the shown frame drew (its records are gone).
    void ForgetDrawn() { m_drawnList->AddDrawnObject(nullptr, 0, 0); }

    int FramesDrawn() const { return framesDrawn_; }
    // The last begun frame is the one in progress or shown.
    int FramesBegun() const { return framesBegun_; }
    // Runs on the drawing thread before each background frame: tests hold a
    // frame in progress with it. Set while no frame is drawn.
    void SetGate(std::function<void()> gate) { frameGate_ = std::move(gate); }

private:
    // Hands a finished background frame to ready, once.
    void DeliverReady();

    QObject& receiver_;
    DrawFunction draw_;
    std::function<void()> ready_;
    mutable QMutex m_viewLock; // guards the off-screen image's creation, use and deletion
    std::unique_ptr<QImage> m_pOffscreenBitmap;
    QImage shown_; // what the window shows
    std::unique_ptr<RenderWorker> m_pRenderWorker;
    std::atomic<int> framesPosted_{0};
    bool readyPending_ = false; // a background frame not yet handed to ready_
    int drawTicket_ = 0;
    ViewState frameState_; // the copy the frame in progress works on
    ViewState shownState_; // the state of the frame on the window
    FrameResult frameResult_;
    FrameResult shownResult_;
    std::unique_ptr<DrawnObjectList> m_drawnList;
    std::unique_ptr<DrawnObjectList> frameDrawn_;
    std::function<void()> frameGate_;
    int framesDrawn_ = 0;
    int framesBegun_ = 0;
};

// What a finished frame computed becomes the view's: the sidereal time,
// latitude and offset of the displayed instant, the sky state, the chart's
// left edge, and the angles, height and zoom taken from the zoom navigator.
void AdoptFrameResults(ViewState& view, const FrameResult& frame);

} // namespace nokra
