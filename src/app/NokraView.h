#pragma once

#include "app/FrameCycle.h"
#include "app/NavigatorPanel.h"
#include "app/ObjectFinder.h"
#include "app/ObservingSession.h"
#include "app/PenInput.h"
#include "app/ResourceWatch.h"
#include "app/TapInformation.h"
#include "app/TelescopeSession.h"
#include "app/TimeTicks.h"
#include "app/UserDataSession.h"
#include "app/ViewMessages.h"
#include "app/ViewServices.h"
#include "catalogue/ConstellationFiles.h"
#include "frame/FramedView.h"
#include "frame/RemoteView.h"
#include "render/ViewState.h"

#include <QImage>
#include <QJsonObject>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <vector>

class QMouseEvent;
class QWheelEvent;

namespace nokra {

class CNokraDoc;
class CSkyObject;
class Clock;
class DocumentPrompts;
class Profile;

// The window in which the sky is shown. Every change ends in Refresh(),
// which posts a draw request; the request draws a complete frame through
// the frame cycle, here or on the drawing thread (PROC/SANDCLOCK), and the
// window is repainted by copying the finished frame. The view holds the
// state and the note over the frame; its parts (the frame cycle, the pen,
// the tap information, the finder, the navigator panel, the telescope
// session, the user's data and the time ticks) each own their timers and
// state, and the view forwards its messages and operations to them.
class CNokraView : public QWidget, public FramedView, public RemoteView, public ViewServices {
    Q_OBJECT
public:
    CNokraView(CNokraDoc& document, Profile& profile, DocumentPrompts& prompts, const Clock& clock,
               QWidget* parent = nullptr);
    ~CNokraView() override;

    // First set-up once the document is loaded: constellation file paths and
    // the start-up timers; then the first frame.
    void OnInitialUpdate();
    // A first start's inviting chart (UnstoredFirstChartSettings, read before
    // the view was made): taken once the chart's size is known, when it is
    // larger than the handheld's.
    void OfferFirstChart(std::vector<QString> assignments)
    {
        firstChart_ = std::move(assignments);
        startChartPending_ = true;
    }

    // The view's basics, and its frames for its parts.
    ViewState& State() override { return m_state; }
    FrameCycle& Frames() override { return frames_; }
    const FrameCycle& Frames() const { return frames_; }
    QWidget* Widget() override { return this; }
    void Refresh() override;
    void SaveSettings() override;
    // The next frame starts from an empty picture.
    void RestartFrames() override { m_restartPending = true; }
    void RebuildSelectionMask() override;
    void LayoutChanged() override;
    // A copy of the last finished frame.
    QImage FrameImage() override { return frames_.ShownImage().copy(); }
    // Shows the ground scale over the sky for five seconds.
    void FlashGroundScale() override;
    QString ConstellationLinePath() const override { return m_constLinePath; }
    QString ConstellationFigurePath() const override { return m_constePictPath; }
    CSkyObject& Mark(int i) override;

    // The note at the bottom-left corner of the window (only while
    // OPTION2/NO_KANSOKU is set) and the picture over the frame, both
    // cleared by the repaint timer (179).
    void ShowStatus(const QString& text) override;
    void StartRepaintTimer(int milliseconds) override;
    void StopRepaintTimer() override;
    bool NoteShown() const override { return m_noteShown; }
    void SetNoteShown(bool shown) override { m_noteShown = shown; }
    void ClearNote() override { note_.clear(); }
    QImage& Overlay() override { return overlay_; }
    QString StatusNote() const { return m_noteShown ? note_ : QString(); }
    // How long the shown note or information stays, -1 when no expiry is
    // armed.
    int InformationExpiryMs() const { return repaintNote_.isActive() ? repaintNote_.interval() : -1; }

    // The main window's menus and commands.
    void SetFrameLinks(FrameLinks links) override { links_ = std::move(links); }
    const FrameLinks& Links() const override { return links_; }
    RemoteView& Remote() override { return *this; }

    // The view's parts, forwarded to.
    QString InformationText() const override { return information_.Text(); }
    QJsonObject TappedObject() const override { return information_.TappedObject(); }
    void Tap(QPoint point) override { pen_.Tap(point); }
    void Hold(QPoint point) override { pen_.Hold(point); }
    bool NavigatorHidden() const override { return navigator_.Hidden(); }
    void ShowNavigator() override { navigator_.Show(); }
    void StartSearch() override { navigator_.StartSearch(); }
    void FindByName() override { finder_.FindByName(); }
    bool FindAndShow(const QString& name) override { return finder_.FindAndShow(name); }
    void SetAnimationTimer(bool run) override { ticks_.SetAnimationTimer(run); }
    void SetAutoUpdateTimer(bool run) override { ticks_.SetAutoUpdateTimer(run); }
    TelescopeActions& Telescope() override { return telescope_; }
    UserDataActions& UserData() override { return userData_; }
    ObservingActions& Observing() override { return observing_; }
    ObservingSession& Lists() { return observing_; }
    PenInput& Pen() { return pen_; }
    TapInformation& Information() { return information_; }
    ObjectFinder& Finder() { return finder_; }
    NavigatorPanel& Navigator() { return navigator_; }
    TelescopeSession& Scope() { return telescope_; }
    UserDataSession& UserFiles() { return userData_; }
    TimeTicks& Ticks() { return ticks_; }
    // How long the parts wait before what they do later (tests change it).
    ViewDelays& Delays() { return delays_; }

    ResourceWatch& Resources() { return resources_; }
    // The redraw a second after a first paint that found no frame yet.
    bool StartUpRefreshPending() const { return firstRefresh_.isActive(); }

signals:
    // A finished frame has been handed to the window.
    void FrameShown();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override { pen_.MousePress(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { pen_.MouseRelease(event); }
    void mouseMoveEvent(QMouseEvent* event) override { pen_.MouseMove(event); }
    void wheelEvent(QWheelEvent* event) override { pen_.Wheel(event); }
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void DrawFieldAroundTelescope(QPainter& painter, QPoint marker) const;
    void OnDrawRequest();
    void OnFrameReady();
    // The repaint timer: the note and every picture over the frame go.
    void ClearShown();
    void TakeFirstChart();

    CNokraDoc& document_;
    Profile& profile_;
    ViewDelays delays_;

    ViewState m_state;
    ConstellationFiles constellationFiles_;
    FrameCycle frames_;
    QString m_constLinePath;
    QString m_constePictPath;
    bool m_restartPending = false;
    bool sandClockMarker_ = false;
    QString note_;
    bool m_noteShown = false;
    // The picture shown over the last frame until the repaint timer: the
    // ground-scale flash, a description or a tapped object's information.
    QImage overlay_;
    FrameLinks links_;
    std::vector<QString> firstChart_;
    // The start's chart size is still to be seen (TakeFirstChart): a large
    // chart's screen keys start at the first chart's values.
    bool startChartPending_ = true;

    // The parts; each keeps references to those it asks, made before use.
    TapInformation information_;
    ObjectFinder finder_;
    UserDataSession userData_;
    NavigatorPanel navigator_;
    TelescopeSession telescope_;
    ObservingSession observing_;
    TimeTicks ticks_;
    PenInput pen_;
    ResourceWatch resources_;

    QTimer repaintNote_; // 179
    QTimer firstRefresh_; // 10002
};

} // namespace nokra
