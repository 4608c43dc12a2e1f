#pragma once

#include "catalogue/ConstellationFiles.h"
#include "catalogue/NameIndex.h"
#include "dialogs/ZoomNavigatorDlg.h"
#include "frame/TelescopeActions.h"
#include "frame/UserDataActions.h"
#include "frame/ViewPort.h"
#include "render/DrawnObjectList.h"
#include "render/ViewState.h"
#include "telescope/TelescopeCtrlDlg.h"
#include "telescope/TelescopeSettingsEdit.h"

#include <QEvent>
#include <QImage>
#include <QJsonObject>
#include <QMutex>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QMouseEvent;
class QWheelEvent;
class QTouchEvent;

namespace nokra {

class CNokraDoc;
class CSkyObject;
struct ObjectInformation;
class Clock;
class DocumentPrompts;
class Profile;
class RenderWorker;

// Private messages of the view (posted as events of these types).
namespace ViewMessage {
inline constexpr int Draw = 2048;          // draw request
inline constexpr int UserTap = 2050;       // the user tap dialog
inline constexpr int OpenTelescope = 2052; // the telescope controller
inline constexpr int DrawZoomMark = 2051;  // the zoom-target marker
inline constexpr int Search = 2053;        // the "You can see ..." list
inline constexpr int TapMenu = 2054;       // a long press opens a popup menu
inline constexpr int RefreshWait = 2055;   // the frame rebuilt its tool bars
inline constexpr int FrameReady = 2058;    // a background frame is done
} // namespace ViewMessage

inline QEvent::Type EventType(int message) { return static_cast<QEvent::Type>(message); }

// Message 2054: the long press's pen-down point and whether it hit an object.
struct TapMenuEvent : QEvent {
    TapMenuEvent(bool hitObject, QPoint at) : QEvent(EventType(ViewMessage::TapMenu)), hit(hitObject), point(at) {}
    bool hit;
    QPoint point;
};

// Timer numbers of the view.
namespace ViewTimer {
inline constexpr int RepaintNote = 179;
inline constexpr int GroundScaleFlashMs = 5000;
inline constexpr int MemoryWatch = 997;
inline constexpr int AskDataFile = 998;
inline constexpr int FirstRefresh = 10002;
inline constexpr int LongPressMs = 500;      // timer 1004
inline constexpr int PictureDelayMs = 400;   // timer 905
inline constexpr int SearchDelayMs = 1000;   // timer 902
inline constexpr int InformationSeconds = 5; // timer 179 after a tap
inline constexpr int FirstAnimationTickMs = 100; // timer 1003
inline constexpr int AnimationPauseMs = 1000;    // timer 1003 after a shown frame
inline constexpr int AutoUpdateMs = 60000;       // timer 165
inline constexpr int TelescopeQuestionMs = 30000; // timer 207
inline constexpr int OpenTelescopeMs = 1000;      // timer 903
inline constexpr int TraceMs = 60000;             // tracing after a go-to
inline constexpr int UserTapDialogMs = 1000;      // timers 900 and 901
inline constexpr int DescriptionMs = 1000;        // timers 904 and 906
inline constexpr int DescriptionSeconds = 30;     // timer 179 after a description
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

// The window in which the sky is shown. Every change ends in Refresh(),
// which posts a draw request; the request draws a complete frame into the
// off-screen image, here or on the drawing thread (PROC/SANDCLOCK), and the
// window is repainted by copying the image. A frame always works on its own
// copy of the view state, so commands never change what it reads.
class CNokraView : public QWidget, public ViewPort, public TelescopeActions, public UserDataActions {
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
    QWidget* Widget() override { return this; }

    // Tapping (NokraViewTap.cpp): the pen or a finger on the chart.
    QString InformationText() const override;
    QJsonObject TappedObject() const override;
    // A pen tap (down and up) and a long press at client point.
    void Tap(QPoint point) override;
    void Hold(QPoint point) override;
    void SetFrameLinks(FrameLinks links) override { links_ = std::move(links); }
    CSkyObject& Mark(int i) override;
    // The pen handlers: identify the object under the pen and show what is
    // known of it; a pen held for half a second opens a popup menu; a pen
    // lifted over empty sky near an edge turns the view.
    void OnLButtonDown(QPoint point);
    void OnLButtonUp(QPoint point);
    bool LongPressPending() const { return timers_.longPress.isActive(); }
    // The picture of the tapped object, shown a moment after its text.
    bool PicturePending() const { return timers_.picture.isActive(); }
    // How long the shown information text stays (timer 179), -1 when no
    // expiry is armed.
    int InformationExpiryMs() const { return timers_.repaintNote.isActive() ? timers_.repaintNote.interval() : -1; }
    ViewDelays& Delays() { return delays_; }

    // Time stepping (NokraViewTime.cpp): the animation tick and the
    // automatic update.
    void SetAnimationTimer(bool run) override;
    void SetAutoUpdateTimer(bool run) override;
    bool AnimationTickPending() const { return timers_.animation.isActive(); }
    int AnimationTickDelayMs() const { return timers_.animation.interval(); }
    bool AutoUpdateRunning() const { return timers_.autoUpdate.isActive(); }
    // One animation step, and one minute of the automatic update.
    void OnAnimationTick();
    void OnAutoUpdate();

    // The telescope (NokraViewTelescope.cpp): its settings, the controller,
    // the go-to of a pressed point, the pointing marks and tracing.
    TelescopeActions& Telescope() override { return *this; }
    void EditTelescopeSettings() override;
    void OpenTelescopeController() override;
    void GotoPopupPoint() override;
    void ShowTelescopePointing() override;
    void MoveTelescope(char direction, const QString& note) override;
    void SetTelescopeRate(int rate, const QString& note) override;
    TelescopeMount* TelescopeLinkIfMade() const { return m_pTelescope.get(); }
    bool Tracing() const { return timers_.trace.isActive(); }
    bool TelescopeQuestionPending() const { return timers_.telescopeQuestion.isActive(); }
    // Where the telescope's target box and its position marker stand.
    std::optional<QPoint> ScopeTargetBox() const { return scopeTargetBox_; }
    std::optional<QPoint> ScopeMarker() const { return scopeMarker_; }
    // How the two telescope dialogs are run (tests answer them in place).
    void SetTelescopeDialogRunners(ControllerRunner controller, SettingsDialogRunner settings);
    void OnTraceStep();
    // Timer 207: the question half a minute after a start with telescope
    // control on.
    void OnTelescopeQuestion();

    // The user's data (NokraViewUserData.cpp): the screen capture, user
    // taps, the add-in list and the constellation descriptions.
    UserDataActions& UserData() override { return *this; }
    void SaveScreenAsJpeg() override;
    void StartUserTapDialog(bool change) override;
    void EditAddIns() override;
    void StartDescription(bool edit) override;
    // How the user-data dialogs are run (tests answer them in place); each
    // returns the dialog's result.
    struct UserDataDialogRunners {
        std::function<int(QDialog&)> userTap;
        std::function<int(QDialog&)> addIns;
        std::function<int(QDialog&)> edit;
    };
    void SetUserDataDialogRunners(UserDataDialogRunners runners) { userDataRunners_ = std::move(runners); }
    void OnUserTapMessage(bool change);
    void ShowDescription();
    void EditDescription();
    bool DescriptionShown() const { return m_descShown; }

    // The zoom navigator and the search list (NokraViewNavigator.cpp).
    bool NavigatorHidden() const override;
    void ShowNavigator() override;
    void StartSearch() override;

    // Finding an object by name (NokraViewFind.cpp): "Find..." and the
    // remote control's Find. An object above the horizon is turned to in
    // the zoom view and becomes the tapped object (its information shows
    // with the next frame); for one below, the answer says when it rises.
    void FindByName() override;
    bool FindAndShow(const QString& name) override;
    QString ShowFound(const NameMatch& match);
    // Over the document's catalogue, taps and deep catalogue.
    void BuildNameIndex(NameIndex& index);
    // How the "Find..." dialog is run (tests type into it in place).
    void SetFindDialogRunner(std::function<int(QDialog&)> runner) { findRunner_ = std::move(runner); }
    const CSkyObject* PendingFound() const { return pendingFound_; }
    CZoomNavigatorDlg* ZoomNavigator() const { return m_pZoomNavigator; }
    // Where the zoom-target marker stands, when it is drawn.
    std::optional<QPoint> ZoomMark() const;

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
    // The state of the frame on the window: the projection a point on it is in.
    const ViewState& ShownState() const { return shownState_; }
    const DrawnObjectList& DrawnObjects() const { return *m_drawnList; }
    // A copy of the last finished frame.
    QImage FrameImage() override;
    int FramesDrawn() const { return framesDrawn_; }
    // Runs on the drawing thread before each background frame: tests hold a
    // frame in progress with it. Set while no frame is drawn.
    void SetFrameGate(std::function<void()> gate) { frameGate_ = std::move(gate); }
    bool FrameInProgress() const;
    bool DataFileAskPending() const { return timers_.askDataFile.isActive(); }
    // The redraw a second after a first paint that found no frame yet.
    bool StartUpRefreshPending() const { return timers_.firstRefresh.isActive(); }
    QString StatusNote() const { return m_noteShown ? note_ : QString(); }
    QString ConstellationLinePath() const override { return m_constLinePath; }
    QString ConstellationFigurePath() const override { return m_constePictPath; }
    bool GroundScaleFlashing() const { return !overlay_.isNull(); }

signals:
    // A finished frame has been handed to the window.
    void FrameShown();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The add-in list as the settings hold it now, for the next frame (the
    // Milky Way file is set with the data folder's other paths).
    void ReadAddInFiles();
    static constexpr int kLargestAddInList = 1000;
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

    // Tapping.
    // The object drawn under the point, or null; with draw, its information
    // is shown over the frame until the repaint timer.
    const CSkyObject* ShowObjectInfoAt(QPoint point, bool draw);
    // The information of a record drawn at a point of the shown frame.
    void ShowInformationOf(const CSkyObject& record, QPoint at);
    void RunUserTapAction(const ObjectInformation& info);
    // Draws a JPEG picture over the window picture: stretched to the window
    // when DC/STRETCHBLT asks for it, else 1:1 at the top-left corner.
    // Nothing when the file is missing or cannot be decoded.
    void DrawPicture(QImage& target, const QString& path) const;
    void ShowPendingPicture();
    void OnTapMenu(bool hit, QPoint point);
    bool HandleTouch(QTouchEvent* event);
    void PostZoomMark();

    // Telescope.
    TelescopeMount& EnsureTelescope();
    bool PrepareTelescope();
    void OnOpenTelescope();
    void SetScopeTarget(double ra, double dec);
    void DrawTargetBox();
    void DrawScopeMarker(double ra, double dec);
    std::optional<QPoint> ProjectForMarks(double ra, double dec);
    SiteAndTime CurrentSiteAndTime() const;
    astro::DateTime DisplayedUniversalTime() const;
    void ClearScopeMarks();

    // The zoom navigator follows the view state's navigator: created,
    // placed at the right edge, updated and destroyed with it.
    void FollowNavigator();
    void PlaceNavigator();
    void OnDrawZoomMark();
    void OnSearch();

    CNokraDoc& document_;
    Profile& profile_;
    DocumentPrompts& prompts_;
    const Clock& clock_;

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
    // The picture shown over the last frame until the repaint timer: the
    // ground-scale flash or a tapped object's information.
    QImage overlay_;
    QStringList infoLines_;
    ViewState shownState_; // the state of the frame on the window
    FrameLinks links_;
    bool touchActive_ = false;
    // The mouse (NokraViewMouse.cpp): a drag from where the left button went
    // down, in the view as it was drawn then; wheel turns below one notch
    // (a touchpad's) add up.
    std::optional<QPoint> dragStart_;
    std::optional<ViewState> dragState_;
    bool dragging_ = false;
    int wheelRemainder_ = 0;
    // A right click: the long-press menu of the point, whatever the tap-menu
    // option says (the view menu when none is on).
    void OpenMenuAt(QPoint point);
    QString pendingPicture_;
    QPointer<CZoomNavigatorDlg> m_pZoomNavigator;
    std::optional<QPoint> zoomMark_;
    bool m_noteShown = false;
    int framesDrawn_ = 0;
    int framesBegun_ = 0; // the last begun is the one in progress or shown

    std::unique_ptr<TelescopeHost> telescopeHost_;
    std::unique_ptr<TelescopeMount> m_pTelescope;
    double m_scopeTarget[2] = {-1.0, -1.0}; // J2000 radians of the go-to target
    std::optional<QPoint> scopeTargetBox_;
    std::optional<QPoint> scopeMarker_;
    ControllerRunner controllerRunner_;
    UserDataDialogRunners userDataRunners_;
    std::function<int(QDialog&)> findRunner_;
    // The object found by name, whose information shows once its frame is.
    const CSkyObject* pendingFound_ = nullptr;
    // Frames begun before the find show the view as it was: its information
    // waits for the first frame begun after it.
    int pendingFoundAfter_ = 0;
    void ShowPendingFound();
    bool userTapChange_ = false;
    bool descriptionEdit_ = false;
    bool m_descShown = false;
    int RunDialog(const std::function<int(QDialog&)>& runner, QDialog& dialog);
    // Draws an add-in file over a picture of the shown frame, in that
    // frame's projection.
    void DrawAddInOver(QImage& picture, const QString& path);
    QString DescriptionPath() const;
    void ForgetUserTapsOnScreen();
    SettingsDialogRunner settingsRunner_;

    ViewDelays delays_;
    std::function<void()> frameGate_;
    struct Timers {
        QTimer repaintNote;
        QTimer memoryWatch;
        QTimer askDataFile;
        QTimer firstRefresh;
        QTimer longPress;     // 1004
        QTimer picture;       // 905
        QTimer search;        // 902
        QTimer animation;     // 1003
        QTimer autoUpdate;    // 165
        QTimer telescopeQuestion; // 207
        QTimer openTelescope; // 903
        QTimer trace;         // 899
        QTimer userTap;       // 900, 901
        QTimer description;   // 904, 906
    } timers_;
};

} // namespace nokra
