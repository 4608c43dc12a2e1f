#pragma once

#include "catalogue/ConstellationFiles.h"
#include "frame/ViewPort.h"
#include "render/DrawnObjectList.h"
#include "render/ViewState.h"

#include <QImage>
#include <QMutex>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <memory>

namespace nokra {

class CNokraDoc;
class Clock;
class DocumentPrompts;
class Profile;
class RenderWorker;

// Private messages of the view (posted as events of these types).
namespace ViewMessage {
inline constexpr int Draw = 2048;          // draw request
inline constexpr int DrawZoomMark = 2051;  // the zoom-target marker
inline constexpr int RefreshWait = 2055;   // the frame rebuilt its tool bars
inline constexpr int FrameReady = 2058;    // a background frame is done
} // namespace ViewMessage

// Timer numbers of the view.
namespace ViewTimer {
inline constexpr int RepaintNote = 179;
inline constexpr int GroundScaleFlashMs = 5000;
inline constexpr int MemoryWatch = 997;
inline constexpr int AskDataFile = 998;
inline constexpr int FirstRefresh = 10002;
} // namespace ViewTimer

// The window in which the sky is shown. Every change ends in Refresh(),
// which posts a draw request; the request draws a complete frame into the
// off-screen image, here or on the drawing thread (PROC/SANDCLOCK), and the
// window is repainted by copying the image. A frame always works on its own
// copy of the view state, so commands never change what it reads.
class CNokraView : public QWidget, public ViewPort {
    Q_OBJECT
public:
    static constexpr int kFirstDataFileAskMs = 7000;
    static constexpr int kRetryDataFileAskMs = 5000;

    CNokraView(CNokraDoc& document, Profile& profile, DocumentPrompts& prompts, const Clock& clock,
               QWidget* parent = nullptr);
    ~CNokraView() override;

    // First set-up once the document is loaded: constellation file paths and
    // the start-up timers; then the first frame.
    void OnInitialUpdate();
    // Starts a new frame.
    void Refresh() override;
    // Writes every saved setting.
    void SaveSettings() override;
    // The next frame starts from an empty picture.
    void RestartFrames() override { m_restartPending = true; }
    void RebuildSelectionMask() override;
    // Shows the ground scale over the sky for five seconds.
    void FlashGroundScale() override;
    void LayoutChanged() override;
    QString InformationText() const override { return {}; }
    // Taps and long presses are identified by the tap handling, which a
    // later release adds; until then they do nothing.
    void Tap(QPoint) override {}
    void Hold(QPoint) override {}
    QWidget* Widget() override { return this; }

    // Writes a short note at the bottom-left corner of the window (only while
    // OPTION2/NO_KANSOKU is set), cleared by the repaint timer.
    void ShowStatus(const QString& text) override;
    void StartRepaintTimer(int seconds);
    void StopRepaintTimer();

    // The data-file question: "Select the Data file", the file dialog, and
    // "Retry ?" while no catalogue is loaded.
    void AskForDataFile();

    void HeightUp();
    void HeightDown();
    void TurnLeft();
    void TurnRight();

    ViewState& State() override { return m_state; }
    const DrawnObjectList& DrawnObjects() const { return *m_drawnList; }
    // A copy of the last finished frame.
    QImage FrameImage() override;
    int FramesDrawn() const { return framesDrawn_; }
    bool FrameInProgress() const;
    bool DataFileAskPending() const { return timers_.askDataFile.isActive(); }
    QString StatusNote() const { return m_noteShown ? note_ : QString(); }
    QString ConstellationLinePath() const override { return m_constLinePath; }
    QString ConstellationFigurePath() const override { return m_constePictPath; }
    bool GroundScaleFlashing() const { return !flash_.isNull(); }

signals:
    // A finished frame has been handed to the window.
    void FrameShown();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnDrawRequest();
    void OnFrameReady();
    // Handles posted events until no frame is in progress; draw requests
    // that arrive meanwhile are dropped. False when the application quits.
    bool WaitForFrame(int sleepMs);
    // Draws a frame from the frame's copy of the state into the off-screen
    // image.
    void DrawFrameInto(ViewState& frameState, DrawnObjectList& drawn);
    void AdoptFrameResults(const ViewState& frameState);
    void OnMemoryWatch();

    CNokraDoc& document_;
    Profile& profile_;
    DocumentPrompts& prompts_;

    ViewState m_state;
    ViewState frameState_; // the copy the frame in progress works on
    std::unique_ptr<DrawnObjectList> m_drawnList;
    std::unique_ptr<DrawnObjectList> frameDrawn_;

    QMutex m_viewLock; // guards the off-screen image's creation, use and deletion
    std::unique_ptr<QImage> m_pOffscreenBitmap;
    QImage shown_;     // what the window shows
    std::unique_ptr<RenderWorker> m_pRenderWorker;
    std::atomic<int> framesPosted_{0};
    bool m_restartPending = false;
    bool sandClockMarker_ = false;

    ConstellationFiles constellationFiles_;
    QString m_constLinePath;
    QString m_constePictPath;
    QString note_;
    QImage flash_; // the picture with the ground scale while it flashes
    bool m_noteShown = false;
    int framesDrawn_ = 0;

    struct Timers {
        QTimer repaintNote;
        QTimer memoryWatch;
        QTimer askDataFile;
        QTimer firstRefresh;
    } timers_;
};

} // namespace nokra
