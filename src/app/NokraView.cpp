#include "app/NokraView.h"

#include "document/DocumentPrompts.h"
#include "document/NokraDoc.h"
#include "frame/ViewOperations.h"
#include "pipeline/RenderWorker.h"
#include "pipeline/SkyPipeline.h"
#include "pipeline/ViewGeometry.h"
#include "platform/Clock.h"
#include "platform/ImageSurface.h"
#include "platform/LabelFont.h"
#include "platform/MemoryInfo.h"
#include "platform/Profile.h"
#include "settings/ColourTable.h"
#include "settings/PlaceTime.h"
#include "settings/SettingsStore.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QThread>
#include <QTouchEvent>

namespace nokra {
namespace {

QColor ToQColor(Colour c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

astro::DateTime FromClock(const ClockTime& t)
{
    astro::DateTime d;
    d.year = t.year;
    d.month = t.month;
    d.dayOfWeek = t.dayOfWeek;
    d.day = t.day;
    d.hour = t.hour;
    d.minute = t.minute;
    d.second = t.second;
    d.milliseconds = t.milliseconds;
    return d;
}

} // namespace

CNokraView::CNokraView(CNokraDoc& document, Profile& profile, DocumentPrompts& prompts, const Clock& clock,
                       QWidget* parent)
    : QWidget(parent), document_(document), profile_(profile), prompts_(prompts), clock_(clock),
      m_drawnList(std::make_unique<DrawnObjectList>()), frameDrawn_(std::make_unique<DrawnObjectList>()),
      m_pRenderWorker(std::make_unique<RenderWorker>())
{
    // The window is never erased by the system before the frame is copied.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // A finger on a touch screen is the pen: touches arrive as touch events,
    // and the mouse events Qt would make of them are not made.
    setAttribute(Qt::WA_AcceptTouchEvents);

    m_state.settings = LoadViewSettings(profile_);
    m_state.m_dateTime = FromClock(PlaceNow(clock, m_state.settings));
    SaveSettings();
    m_pRenderWorker->Start();

    timers_.repaintNote.setSingleShot(true);
    connect(&timers_.repaintNote, &QTimer::timeout, this, [this] {
        m_noteShown = false;
        m_descShown = false;
        overlay_ = QImage();
        infoLines_.clear();
        ClearScopeMarks();
        update();
    });
    timers_.memoryWatch.setSingleShot(true);
    connect(&timers_.memoryWatch, &QTimer::timeout, this, &CNokraView::OnMemoryWatch);
    timers_.askDataFile.setSingleShot(true);
    connect(&timers_.askDataFile, &QTimer::timeout, this, &CNokraView::AskForDataFile);
    timers_.firstRefresh.setSingleShot(true);
    connect(&timers_.firstRefresh, &QTimer::timeout, this, &CNokraView::Refresh);
    timers_.longPress.setSingleShot(true);
    connect(&timers_.longPress, &QTimer::timeout, this, [this] {
        const QPoint pressed(m_state.m_tapPointX, m_state.m_tapPointY);
        QCoreApplication::postEvent(this, new TapMenuEvent(m_state.m_tapHit, pressed));
    });
    timers_.picture.setSingleShot(true);
    connect(&timers_.picture, &QTimer::timeout, this, &CNokraView::ShowPendingPicture);
    timers_.animation.setSingleShot(true);
    connect(&timers_.animation, &QTimer::timeout, this, &CNokraView::OnAnimationTick);
    connect(&timers_.autoUpdate, &QTimer::timeout, this, &CNokraView::OnAutoUpdate);
    timers_.search.setSingleShot(true);
    connect(&timers_.search, &QTimer::timeout, this,
            [this] { QCoreApplication::postEvent(this, new QEvent(EventType(ViewMessage::Search))); });

    timers_.telescopeQuestion.setSingleShot(true);
    connect(&timers_.telescopeQuestion, &QTimer::timeout, this, &CNokraView::OnTelescopeQuestion);
    timers_.openTelescope.setSingleShot(true);
    connect(&timers_.openTelescope, &QTimer::timeout, this,
            [this] { QCoreApplication::postEvent(this, new QEvent(EventType(ViewMessage::OpenTelescope))); });
    timers_.userTap.setSingleShot(true);
    connect(&timers_.userTap, &QTimer::timeout, this,
            [this] { QCoreApplication::postEvent(this, new QEvent(EventType(ViewMessage::UserTap))); });
    timers_.description.setSingleShot(true);
    connect(&timers_.description, &QTimer::timeout, this,
            [this] { descriptionEdit_ ? EditDescription() : ShowDescription(); });
    timers_.trace.setSingleShot(true);
    connect(&timers_.trace, &QTimer::timeout, this, &CNokraView::OnTraceStep);

    connect(&document_, &CNokraDoc::ViewsNeedUpdate, this, [this] {
        // The records of the old catalogue are gone.
        m_state.m_tapRecord = nullptr;
        m_drawnList->AddDrawnObject(nullptr, 0, 0);
        UpdateGeometry(m_state, width(), height());
        Refresh();
    });
}

CNokraView::~CNokraView()
{
    m_pTelescope.reset();
    SaveZoomState(profile_, m_state.settings);
    m_pRenderWorker->Stop();
    QMutexLocker lock(&m_viewLock);
    m_pOffscreenBitmap.reset();
}

void CNokraView::SaveSettings()
{
    // A memory mode that could not get its memory stays off, and is stored
    // so with the next save.
    if (constellationFiles_.MemoryModeFailed())
        m_state.settings.m_seizeFiles = false;
    SaveViewSettings(profile_, m_state.settings);
}

void CNokraView::OnInitialUpdate()
{
    m_constLinePath = document_.GetDataFolder() + "nokraline.dat";
    m_constePictPath = document_.GetDataFolder() + "nokraconste.dat";
    constellationFiles_.SetPaths(m_constLinePath, m_constePictPath);
    m_state.milkyWayFile = document_.GetDataFolder() + "Milkey.p92";
    setFocus();
    timers_.memoryWatch.start(5000);
    if (m_state.settings.m_autoUpdate)
        SetAutoUpdateTimer(true);
    if (m_state.settings.m_telescopeControl)
        timers_.telescopeQuestion.start(ViewTimer::TelescopeQuestionMs);
    if (!document_.IsDataLoaded())
        timers_.askDataFile.start(kFirstDataFileAskMs);
    UpdateGeometry(m_state, width(), height());
    Refresh();
}

void CNokraView::AskForDataFile()
{
    prompts_.Inform(QCoreApplication::translate("NokraView", "Select the Data file"));
    document_.SelectDataFile();
    if (!document_.IsDataLoaded() && prompts_.AskYesNo(QCoreApplication::translate("NokraView", "Retry ?")))
        timers_.askDataFile.start(kRetryDataFileAskMs);
}

void CNokraView::Refresh()
{
    PrepareRefresh(m_state);
    ReadAddInFiles();
    FollowNavigator();
    if (m_restartPending) {
        if (!WaitForFrame(130))
            return;
        QMutexLocker lock(&m_viewLock);
        m_pOffscreenBitmap.reset();
    }
    m_restartPending = false;
    QCoreApplication::postEvent(this, new QEvent(EventType(ViewMessage::Draw)));
}

void CNokraView::ReadAddInFiles()
{
    m_state.addInFiles.clear();
    const int count = std::clamp(profile_.GetProfileInt("ADIN", "COUNT", 0), 0, kLargestAddInList);
    for (int i = 1; i <= count; ++i)
        m_state.addInFiles.push_back(profile_.GetProfileString("ADIN", QStringLiteral("f%1").arg(i), QString()));
}

bool CNokraView::FrameInProgress() const { return m_pRenderWorker->Busy(); }

bool CNokraView::WaitForFrame(int sleepMs)
{
    while (m_pRenderWorker->Busy()) {
        // Requests made meanwhile are dropped: the frame that follows shows
        // the state as it is then.
        QCoreApplication::removePostedEvents(this, EventType(ViewMessage::Draw));
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::removePostedEvents(this, EventType(ViewMessage::Draw));
        if (QCoreApplication::closingDown())
            return false;
        if (m_pRenderWorker->Busy())
            QThread::msleep(static_cast<unsigned long>(sleepMs));
    }
    // The finished frame is taken in before anything starts the next one.
    QCoreApplication::sendPostedEvents(this, EventType(ViewMessage::FrameReady));
    return true;
}

bool CNokraView::event(QEvent* event)
{
    // Pairs with the drawing thread's release before it posts a frame-ready
    // event, so the event it created is visibly complete here (Qt's own
    // queue locks are not seen by the race detector).
    framesPosted_.load(std::memory_order_acquire);
    switch (static_cast<int>(event->type())) {
    case ViewMessage::Draw: OnDrawRequest(); return true;
    case ViewMessage::FrameReady: OnFrameReady(); return true;
    case ViewMessage::DrawZoomMark: OnDrawZoomMark(); return true;
    case ViewMessage::Search: OnSearch(); return true;
    case ViewMessage::OpenTelescope: OnOpenTelescope(); return true;
    case ViewMessage::UserTap: OnUserTapMessage(userTapChange_); return true;
    case ViewMessage::TapMenu: {
        const auto* menu = static_cast<TapMenuEvent*>(event);
        OnTapMenu(menu->hit, menu->point);
        return true;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: return HandleTouch(static_cast<QTouchEvent*>(event));
    case ViewMessage::RefreshWait:
        m_restartPending = true;
        m_state.m_chartLeft = width() / 2 - m_state.m_chartRadius;
        Refresh();
        return true;
    default: return QWidget::event(event);
    }
}

void CNokraView::OnDrawRequest()
{
    {
        QMutexLocker lock(&m_viewLock);
        if (!m_pOffscreenBitmap) {
            UpdateGeometry(m_state, width(), height());
            m_pOffscreenBitmap = std::make_unique<QImage>(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
            m_pOffscreenBitmap->fill(Qt::black);
            lock.unlock();
            Refresh();
            return;
        }
    }
    if (!WaitForFrame(100))
        return;
    document_.CreateSpecialObjects();
    frameState_ = m_state;
    ++framesBegun_;
    if (m_state.settings.m_sandClock) {
        sandClockMarker_ = true;
        repaint();
        m_pRenderWorker->Post(
            [this] {
                if (frameGate_)
                    frameGate_();
                DrawFrameInto(frameState_, *frameDrawn_);
            },
                              [this] {
                                  auto* ready = new QEvent(EventType(ViewMessage::FrameReady));
                                  framesPosted_.fetch_add(1, std::memory_order_release);
                                  QCoreApplication::postEvent(this, ready);
                              });
    } else {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        DrawFrameInto(frameState_, *frameDrawn_);
        QApplication::restoreOverrideCursor();
        OnFrameReady();
    }
}

void CNokraView::DrawFrameInto(ViewState& frameState, DrawnObjectList& drawn)
{
    ImageSurface surface(*m_pOffscreenBitmap);
    DrawFrame(surface, frameState, document_, drawn, &constellationFiles_);
}

void CNokraView::AdoptFrameResults(const ViewState& frame)
{
    // What the frame computed becomes the view's: the sidereal time, latitude
    // and offset of the displayed instant, the sky state, the chart's left
    // edge, and the angles taken from the zoom navigator.
    m_state.m_siderealTime = frame.m_siderealTime;
    m_state.m_latitude = frame.m_latitude;
    m_state.m_halfOffsetRad = frame.m_halfOffsetRad;
    m_state.m_skyState = frame.m_skyState;
    m_state.m_chartLeft = frame.m_chartLeft;
    if (m_state.navigator) {
        m_state.settings.m_direction = frame.settings.m_direction;
        m_state.settings.m_halfOffset = frame.settings.m_halfOffset;
        m_state.settings.m_zoomSavedDirection = frame.settings.m_zoomSavedDirection;
        m_state.settings.m_zoomSavedOffset = frame.settings.m_zoomSavedOffset;
    }
}

void CNokraView::OnFrameReady()
{
    if (m_pRenderWorker->Busy())
        return;
    AdoptFrameResults(frameState_);
    // The frame's state becomes the shown one; the next frame starts from a
    // fresh copy of the view's, so nothing is copied here.
    std::swap(shownState_, frameState_);
    std::swap(m_drawnList, frameDrawn_);
    {
        QMutexLocker lock(&m_viewLock);
        if (m_pOffscreenBitmap)
            shown_ = *m_pOffscreenBitmap;
    }
    sandClockMarker_ = false;
    m_noteShown = false;
    m_descShown = false;
    overlay_ = QImage();
    infoLines_.clear();
    zoomMark_.reset();
    ClearScopeMarks();
    ++framesDrawn_;
    if (m_state.navigator)
        PostZoomMark();
    // The animation's next step comes a second after its frame is shown.
    if (m_state.m_animStepPending && m_state.m_animating)
        timers_.animation.start(delays_.animationPauseMs);
    ShowPendingFound();
    update();
    emit FrameShown();
}

QImage CNokraView::FrameImage()
{
    QMutexLocker lock(&m_viewLock);
    return shown_.copy();
}

void CNokraView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    {
        QMutexLocker lock(&m_viewLock);
        if (!m_pOffscreenBitmap) {
            // First paint: black now, the frame follows.
            painter.fillRect(rect(), Qt::black);
            UpdateGeometry(m_state, width(), height());
            m_pOffscreenBitmap = std::make_unique<QImage>(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
            m_pOffscreenBitmap->fill(Qt::black);
            timers_.firstRefresh.start(1000);
            return;
        }
        if (m_state.m_chartLeft != 0 || shown_.size() != size())
            painter.fillRect(rect(), ToQColor(m_state.settings.m_userColors[Slot::BasicWall]));
        painter.drawImage(0, 0, overlay_.isNull() ? shown_ : overlay_);
    }
    const ViewSettings& s = m_state.settings;
    if (sandClockMarker_) {
        painter.setFont(LabelFont(ScaledFontTenths(s.m_fontSize, ChartTextScale(m_state.m_chartDiameter))));
        painter.setPen(ToQColor(ForegroundColour(s, Slot::Marker)));
        painter.drawText(QPoint(0, QFontMetrics(painter.font()).ascent()),
                         QCoreApplication::translate("NokraView", "＊"));
    }
    if (zoomMark_) {
        // The marker is an X drawn in exclusive-or, so it shows on any sky.
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.setPen(Qt::white);
        const QPoint c = *zoomMark_;
        painter.drawLine(c + QPoint(-7, -7), c + QPoint(7, 7));
        painter.drawLine(c + QPoint(7, -7), c + QPoint(-7, 7));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    if (scopeTargetBox_ || scopeMarker_) {
        // The telescope's marks: one-pixel outlines in the tracer colour.
        painter.setPen(QPen(ToQColor(ForegroundColour(s, Slot::Tracer)), 1));
        painter.setBrush(Qt::NoBrush);
        if (scopeTargetBox_)
            painter.drawRect(QRect(*scopeTargetBox_ - QPoint(5, 5), QSize(10, 10)));
        if (scopeMarker_) {
            painter.drawEllipse(QRect(*scopeMarker_ - QPoint(5, 5), QSize(9, 9)));
            painter.drawEllipse(QRect(*scopeMarker_ - QPoint(3, 3), QSize(5, 5)));
        }
    }
    if (m_noteShown && !note_.isEmpty()) {
        const QFont font = LabelFont(ScaledFontTenths(s.m_fontSize, ChartTextScale(m_state.m_chartDiameter)));
        const QFontMetrics metrics(font);
        Colour background = ~s.m_userColors[Slot::Text] & 0xFFFFFFu;
        if (s.m_allRed)
            background = AllRed(background);
        if (s.m_blackBack)
            background = Rgb(0, 0, 0);
        else if (s.m_whiteBack)
            background = Rgb(255, 255, 255);
        const QRect box(0, height() - metrics.height(), metrics.horizontalAdvance(note_), metrics.height());
        painter.fillRect(box, ToQColor(background));
        painter.setFont(font);
        painter.setPen(ToQColor(ForegroundColour(s, Slot::Text)));
        painter.drawText(QPoint(0, height() - metrics.height() + metrics.ascent()), note_);
    }
}

void CNokraView::resizeEvent(QResizeEvent*)
{
    UpdateGeometry(m_state, width(), height());
    PlaceNavigator();
    m_restartPending = true;
    Refresh();
}

void CNokraView::ShowStatus(const QString& text)
{
    if (m_state.settings.m_noKansoku == 0)
        return;
    note_ = text;
    m_noteShown = true;
    update();
}

void CNokraView::StartRepaintTimer(int seconds)
{
    m_noteShown = true;
    timers_.repaintNote.start(seconds * 1000);
}

void CNokraView::StopRepaintTimer()
{
    timers_.repaintNote.stop();
    m_noteShown = false;
}

void CNokraView::OnMemoryWatch()
{
    timers_.memoryWatch.stop();
    const std::int64_t available = AvailablePhysicalMemory();
    if (available < 0 || available > kLowMemoryBytes) {
        timers_.memoryWatch.start(5000);
        return;
    }
    ShowStatus(LowMemoryNote(available));
    timers_.memoryWatch.start(1000);
}

void CNokraView::HeightUp()
{
    if (nokra::HeightUp(m_state))
        Refresh();
}

void CNokraView::HeightDown()
{
    if (nokra::HeightDown(m_state))
        Refresh();
}

void CNokraView::TurnLeft()
{
    nokra::TurnLeft(m_state);
    Refresh();
}

void CNokraView::TurnRight()
{
    nokra::TurnRight(m_state);
    Refresh();
}

void CNokraView::RebuildSelectionMask() { nokra::RebuildSelectionMask(m_state, document_.Catalogue()); }

void CNokraView::LayoutChanged() { QCoreApplication::postEvent(this, new QEvent(EventType(ViewMessage::RefreshWait))); }

void CNokraView::FlashGroundScale()
{
    // The sky of the last frame with the ground scale over it, drawn at once
    // and shown until the repaint timer takes it away.
    if (!WaitForFrame(50))
        return;
    ViewState flashState = m_state;
    flashState.settings.m_groundScale = true;
    QImage picture(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    picture.fill(Qt::black);
    DrawnObjectList drawn;
    {
        ImageSurface surface(picture);
        DrawFrame(surface, flashState, document_, drawn, &constellationFiles_);
    }
    overlay_ = picture;
    StartRepaintTimer(ViewTimer::GroundScaleFlashMs / 1000);
    update();
}

} // namespace nokra
