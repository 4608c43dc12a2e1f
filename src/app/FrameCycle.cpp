#include "app/FrameCycle.h"

#include "app/ViewMessages.h"
#include "pipeline/RenderWorker.h"

#include <QApplication>
#include <QThread>

namespace nokra {

FrameCycle::FrameCycle(QObject& receiver, DrawFunction draw, std::function<void()> ready)
    : receiver_(receiver), draw_(std::move(draw)), ready_(std::move(ready)),
      m_pRenderWorker(std::make_unique<RenderWorker>()), m_drawnList(std::make_unique<DrawnObjectList>()),
      frameDrawn_(std::make_unique<DrawnObjectList>())
{
    m_pRenderWorker->Start();
}

FrameCycle::~FrameCycle()
{
    // The worker draws through this object's members, so it must end before the image goes.
    Stop();
    QMutexLocker lock(&m_viewLock);
    m_pOffscreenBitmap.reset();
}

void FrameCycle::Stop() { m_pRenderWorker->Stop(); }

bool FrameCycle::InProgress() const { return m_pRenderWorker->Busy(); }

bool FrameCycle::WaitForFrame(int sleepMs)
{
    while (m_pRenderWorker->Busy()) {
        // Requests made meanwhile are dropped: the frame that follows shows
        // the state as it is then.
        ++drawTicket_;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        ++drawTicket_;
        if (QCoreApplication::closingDown())
            return false;
        if (m_pRenderWorker->Busy())
            QThread::msleep(static_cast<unsigned long>(sleepMs));
    }
    // The finished frame is taken in before anything starts the next one.
    DeliverReady();
    return true;
}

void FrameCycle::DeliverReady()
{
    if (!readyPending_ || m_pRenderWorker->Busy())
        return;
    readyPending_ = false;
    if (ready_)
        ready_();
}

bool FrameCycle::MakeImage(QSize size)
{
    QMutexLocker lock(&m_viewLock);
    if (m_pOffscreenBitmap)
        return false;
    // An empty size still gives a usable image: 0 x 0 becomes 1 x 1.
    m_pOffscreenBitmap = std::make_unique<QImage>(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    m_pOffscreenBitmap->fill(Qt::black);
    return true;
}

void FrameCycle::DropImage()
{
    QMutexLocker lock(&m_viewLock);
    m_pOffscreenBitmap.reset();
}

void FrameCycle::Begin(const ViewState& state, bool inBackground)
{
    frameState_ = state;
    ++framesBegun_;
    if (inBackground) {
        readyPending_ = true;
        m_pRenderWorker->Post(
            [this] {
                if (frameGate_)
                    frameGate_();
                frameResult_ = draw_(*m_pOffscreenBitmap, frameState_, *frameDrawn_);
                TakeFrameResult(frameState_, frameResult_);
            },
            [this] {
                // The frame's writes are released before the call is queued
                // and acquired where it runs.
                framesPosted_.fetch_add(1, std::memory_order_release);
                PostToView(&receiver_, [this] {
                    framesPosted_.load(std::memory_order_acquire);
                    DeliverReady();
                });
            });
    } else {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        frameResult_ = draw_(*m_pOffscreenBitmap, frameState_, *frameDrawn_);
        TakeFrameResult(frameState_, frameResult_);
        QApplication::restoreOverrideCursor();
    }
}

bool FrameCycle::Finish()
{
    if (m_pRenderWorker->Busy())
        return false;
    // The frame's state becomes the shown one; the next frame starts from a
    // fresh copy of the view's, so nothing is copied here.
    std::swap(shownState_, frameState_);
    std::swap(shownResult_, frameResult_);
    std::swap(m_drawnList, frameDrawn_);
    {
        QMutexLocker lock(&m_viewLock);
        if (m_pOffscreenBitmap)
            shown_ = *m_pOffscreenBitmap;
    }
    ++framesDrawn_;
    return true;
}

QImage FrameCycle::ShownImage() const
{
    QMutexLocker lock(&m_viewLock);
    return shown_;
}

void AdoptFrameResults(ViewState& view, const FrameResult& frame) { TakeFrameResult(view, frame); }

} // namespace nokra
