/*
 * Keeps the state of the sky view and turns each change into a finished frame on the window.
 * Refresh brings the state up to date and posts a request; OnDrawRequest has the frame drawn at
 * once or in the background, and both ways end in OnFrameReady, which adopts the results and drops
 * what was laid over the old frame. paintEvent draws no sky itself: it copies the finished image,
 * or the overlay in its place, and adds markers and the note. The document and the constellation
 * files are read while a frame is drawn, so code that changes or shares them first waits for the
 * frame in progress.
 */
#include "app/NokraView.h"

#include "overlays/FieldOfViewLayer.h"
#include "settings/Equipment.h"

#include "commands/ViewOperations.h"
#include "document/NokraDoc.h"
#include "pipeline/SkyPipeline.h"
#include "pipeline/ViewGeometry.h"
#include "platform/Clock.h"
#include "platform/ImageSurface.h"
#include "platform/LabelFont.h"
#include "platform/Profile.h"
#include "platform/TouchScreen.h"
#include "render/ChartScale.h"
#include "render/ShownInstant.h"
#include "settings/ColourTable.h"
#include "settings/FirstChart.h"
#include "settings/PlaceTime.h"
#include "settings/SettingsStore.h"
#include "timestep/TimeSteps.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QTouchEvent>
#include <algorithm>

namespace nokra {
namespace {

constexpr int kLargestAddInList = 1000;

QColor ToQColor(Colour c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

// The add-in list as the settings hold it now, for the next frame (the
// Milky Way file is set with the data folder's other paths).
std::vector<QString> AddInFiles(Profile& profile)
{
    // The count comes from a settings file and may be anything: -3 becomes 0 and 5000 becomes
    // 1000. Keys are numbered from 1, so a count of 3 reads f1, f2 and f3; a missing key gives an
    // empty entry.
    std::vector<QString> files;
    const int count = std::clamp(profile.GetProfileInt("ADIN", "COUNT", 0), 0, kLargestAddInList);
    for (int i = 1; i <= count; ++i)
        files.push_back(profile.GetProfileString("ADIN", QStringLiteral("f%1").arg(i), QString()));
    return files;
}

} // namespace

CNokraView::CNokraView(CNokraDoc& document, Profile& profile, DocumentPrompts& prompts, const Clock& clock,
                       QWidget* parent)
    : QWidget(parent), document_(document), profile_(profile),
      frames_(
          *this,
          [this](QImage& image, const ViewState& state, DrawnObjectList& drawn) {
              // The frame cycle hands in the state to draw, but the document and constellation
              // files are the view's live ones. The list in drawn is filled for the frame being
              // made.
              ImageSurface surface(image);
              return DrawFrame(FrameInput{state, document_, &constellationFiles_, &drawn}, surface);
          },
          [this] { OnFrameReady(); }),
      information_(*this, document, prompts, constellationFiles_, userData_, delays_),
      finder_(*this, document,
              [this](const CSkyObject& record, QPoint at) { information_.ShowInformationOf(record, at); }),
      userData_(*this, document, profile, prompts, clock), navigator_(*this, document, profile, prompts, delays_),
      telescope_(*this, document, profile, prompts, clock, delays_),
      observing_(*this, document, profile, prompts, clock, finder_, information_, telescope_),
      ticks_(*this, clock, delays_), pen_(*this, profile, navigator_, information_, delays_),
      resources_(*this, document, prompts)
{
    // The window is never erased by the system before the frame is copied.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Lets the view take the keyboard by Tab as well as by a click.
    setFocusPolicy(Qt::StrongFocus);
    // A finger on a touch screen is the pen: touches arrive as touch events,
    // and the mouse events Qt would make of them are not made.
    setAttribute(Qt::WA_AcceptTouchEvents);

    // Loaded before the POPUP check, which overrides one loaded value, and before SaveSettings,
    // which writes the settings back and could fill the key that the check expects to be empty.
    m_state.settings = LoadViewSettings(profile_);
    // A finger has no right button: on a touch screen a fresh profile opens
    // the view's tap menu by a long press; a stored choice stays.
    if (profile_.GetProfileString("SETTING", "POPUP", QString()).isEmpty() && TouchScreenInUse(profile_))
        m_state.settings.m_popup = true;
    SetToClock(m_state, clock.UtcNow());
    SaveSettings();

    repaintNote_.setSingleShot(true);
    connect(&repaintNote_, &QTimer::timeout, this, &CNokraView::ClearShown);
    firstRefresh_.setSingleShot(true);
    connect(&firstRefresh_, &QTimer::timeout, this, &CNokraView::Refresh);

    // The document outlives the view when the program closes; naming the view as context ends both
    // connections with it.
    connect(&document_, &CNokraDoc::RecordsLeaving, this, [this](LeavingRecords which) {
        // The last tap and the shown frame's list may point at records that
        // go; the next frame lists what is there.
        if (document_.Leaves(m_state.m_tapRecord, which))
            m_state.m_tapRecord = nullptr;
        frames_.ForgetDrawn();
    });
    connect(&document_, &CNokraDoc::ViewsNeedUpdate, this, [this] {
        UpdateGeometry(m_state, width(), height());
        Refresh();
    });
}

// The frame cycle is stopped here and not left to its own destructor: the parts that OnFrameReady
// calls are declared after frames_ and so are destroyed before it.
CNokraView::~CNokraView()
{
    SaveZoomState(profile_, m_state.settings);
    frames_.Stop();
}

void CNokraView::SaveSettings()
{
    // A memory mode that could not get its memory stays off, and is stored
    // so with the next save.
    if (constellationFiles_.MemoryModeFailed())
        m_state.settings.m_seizeFiles = false;
    SaveViewSettings(profile_, m_state.settings);
}

// Expects a loaded document, since the file paths come from it. They are set before the Refresh at
// the end, so the first frame requested here already has them.
void CNokraView::OnInitialUpdate()
{
    const SkyFiles files = document_.Files();
    m_constLinePath = files.ConstellationLines();
    m_constePictPath = files.ConstellationFigures();
    constellationFiles_.SetPaths(m_constLinePath, m_constePictPath);
    m_state.milkyWayFile = files.MilkyWayOutline();
    setFocus();
    if (m_state.settings.m_autoUpdate)
        SetAutoUpdateTimer(true);
    if (m_state.settings.m_telescopeControl)
        telescope_.AskAfterStart();
    resources_.Start();
    // Gives the chart diameter that TakeFirstChart needs, and both come before Refresh so that the
    // first frame has the chosen settings.
    UpdateGeometry(m_state, width(), height());
    TakeFirstChart();
    Refresh();
}

// Called from the initial update and from each resize; the first call that finds a positive chart
// diameter decides, once for each offer.
void CNokraView::TakeFirstChart()
{
    if (!startChartPending_ || m_state.m_chartDiameter <= 0)
        return; // decided already, or the window not laid out yet
    // Cleared before the size is judged: a window that starts small and is enlarged later doesn't
    // have its settings changed under the user.
    startChartPending_ = false;
    if (!IsDetailedChart(m_state))
        return;
    if (!firstChart_.empty()) {
        ApplyFirstChart(firstChart_, m_state.settings, profile_);
        SaveSettings();
        firstChart_.clear();
    }
    // Runs on later starts too, when firstChart_ is empty. It comes after the save above, so what
    // it changes is not part of that save.
    ApplyLargeChartScreenStart(m_state.settings);
}

// Updates the state at once but leaves the drawing to a posted request, so a caller may go on
// changing the state before the frame is begun.
void CNokraView::Refresh()
{
    PrepareRefresh(m_state);
    m_state.addInFiles = AddInFiles(profile_);
    m_state.m_field = m_state.settings.m_fieldName.isEmpty()
                          ? std::nullopt
                          : FieldNamed(ReadEquipment(profile_), m_state.settings.m_fieldName);
    navigator_.Follow();
    // The image can't be dropped while a frame is still being drawn into it. If the wait fails, no
    // request is posted and the flag stays set, so the next Refresh tries the restart again.
    if (m_restartPending) {
        if (!frames_.WaitForFrame(130))
            return;
        frames_.DropImage();
    }
    m_restartPending = false;
    // The ticket is taken now and checked when the request arrives; a request that has become
    // invalid in between draws nothing.
    PostToView(this, [this, ticket = frames_.DrawTicket()] {
        if (frames_.DrawTicketValid(ticket))
            OnDrawRequest();
    });
}

bool CNokraView::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: return pen_.Touch(static_cast<QTouchEvent*>(event));
    // Has to be passed on: QWidget::event is what calls the paint, resize and mouse handlers.
    default: return QWidget::event(event);
    }
}

void CNokraView::OnDrawRequest()
{
    // A true result means the image was just made, so the geometry is computed again and a new
    // request posted. That request finds the image in place and goes on to draw.
    if (frames_.MakeImage(size())) {
        UpdateGeometry(m_state, width(), height());
        Refresh();
        return;
    }
    if (!frames_.WaitForFrame(100))
        return;
    // Only after the wait, because it works on the document that a frame in progress reads.
    document_.CreateSpecialObjects();
    const bool inBackground = m_state.settings.m_sandClock;
    if (inBackground) {
        sandClockMarker_ = true;
        // Painted at once instead of with update(), so the marker is on the window before the
        // drawing starts.
        repaint();
    }
    frames_.Begin(m_state, inBackground);
    // A background frame reports through the callback given to the frame cycle; one drawn here is
    // complete when Begin returns, so the same step is called directly.
    if (!inBackground)
        OnFrameReady();
}

void CNokraView::OnFrameReady()
{
    if (!frames_.Finish())
        return;
    // The results go into the state first, then everything that belonged to the old frame is
    // cleared. The zoom mark is a position in the old projection, so it is forgotten and asked for
    // again while there is a navigator.
    AdoptFrameResults(m_state, frames_.ShownResult());
    sandClockMarker_ = false;
    m_noteShown = false;
    overlay_ = QImage();
    information_.Clear();
    userData_.OverlayCleared();
    navigator_.ForgetZoomMark();
    telescope_.ClearMarks();
    if (m_state.navigator)
        navigator_.PostZoomMark();
    ticks_.FrameShown();
    finder_.FrameShown();
    update();
    emit FrameShown();
}

// Uncovers the last frame without drawing a new one. The zoom mark and the sand clock marker stay,
// as they go with the next finished frame.
void CNokraView::ClearShown()
{
    m_noteShown = false;
    userData_.OverlayCleared();
    overlay_ = QImage();
    information_.Clear();
    telescope_.ClearMarks();
    update();
}

void CNokraView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (frames_.MakeImage(size())) {
        // First paint: black now, the frame follows.
        painter.fillRect(rect(), Qt::black);
        m_state.m_logicalDpi = logicalDpiY();
        UpdateGeometry(m_state, width(), height());
        firstRefresh_.start(ViewTimer::FirstRefreshMs);
        return;
    }
    const QImage shown = frames_.ShownImage();
    // Nothing erases the window beforehand, so whatever the image leaves uncovered must be filled
    // here.
    if (m_state.m_chartLeft != 0 || shown.size() != size())
        painter.fillRect(rect(), ToQColor(SurroundColour(m_state)));
    // The overlay is a whole picture shown instead of the frame, not blended with it.
    painter.drawImage(0, 0, overlay_.isNull() ? shown : overlay_);
    const ViewSettings& s = m_state.settings;
    if (sandClockMarker_) {
        painter.setFont(
            LabelFont(ScaledFontTenths(s.m_fontSize, ChartTextScale(m_state.m_chartDiameter, m_state.m_logicalDpi))));
        painter.setPen(ToQColor(ForegroundColour(s, Slot::Marker)));
        painter.drawText(QPoint(0, QFontMetrics(painter.font()).ascent()),
                         QCoreApplication::translate("NokraView", "＊"));
    }
    if (const std::optional<QPoint> zoomMark = navigator_.ZoomMark()) {
        // The marker is an X drawn in exclusive-or, so it shows on any sky.
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        // White in exclusive-or inverts each channel: a sky pixel of 0x203040 becomes 0xDFCFBF.
        painter.setPen(Qt::white);
        const QPoint c = *zoomMark;
        painter.drawLine(c + QPoint(-7, -7), c + QPoint(7, 7));
        painter.drawLine(c + QPoint(7, -7), c + QPoint(-7, 7));
        // Without this the telescope marks and the note below would be drawn in exclusive-or too.
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    const std::optional<QPoint> targetBox = telescope_.TargetBox();
    const std::optional<QPoint> marker = telescope_.Marker();
    if (targetBox || marker) {
        // The telescope's marks: one-pixel outlines in the tracer colour.
        painter.setPen(QPen(ToQColor(ForegroundColour(s, Slot::Tracer)), 1));
        painter.setBrush(Qt::NoBrush);
        // A one-pixel outline reaches one pixel past the rectangle's size, so 10 gives a centred
        // box: around x = 100 the sides lie at 95 and 105.
        if (targetBox)
            painter.drawRect(QRect(*targetBox - QPoint(5, 5), QSize(10, 10)));
        if (marker) {
            painter.drawEllipse(QRect(*marker - QPoint(5, 5), QSize(9, 9)));
            painter.drawEllipse(QRect(*marker - QPoint(3, 3), QSize(5, 5)));
            DrawFieldAroundTelescope(painter, *marker);
        }
    }
    if (m_noteShown && !note_.isEmpty()) {
        const QFont font =
            LabelFont(ScaledFontTenths(s.m_fontSize, ChartTextScale(m_state.m_chartDiameter, m_state.m_logicalDpi)));
        const QFontMetrics metrics(font);
        // The complement of the text colour keeps the note readable; the mask removes the bits
        // above the three channels. Text 0x00C8FF gives 0xFF3700.
        Colour background = ~s.m_userColors[Slot::Text] & 0xFFFFFFu;
        if (s.m_allRed)
            background = AllRed(background);
        // These override the red variant, and black wins when both are set.
        if (s.m_blackBack)
            background = Rgb(0, 0, 0);
        else if (s.m_whiteBack)
            background = Rgb(255, 255, 255);
        // The box is only as wide as the text. Text is placed by its baseline, hence the ascent
        // below: with height 480, line height 18 and ascent 14 the box starts at 462 and the
        // baseline is at 476.
        const QRect box(0, height() - metrics.height(), metrics.horizontalAdvance(note_), metrics.height());
        painter.fillRect(box, ToQColor(background));
        painter.setFont(font);
        painter.setPen(ToQColor(ForegroundColour(s, Slot::Text)));
        painter.drawText(QPoint(0, height() - metrics.height() + metrics.ascent()), note_);
    }
}

void CNokraView::DrawFieldAroundTelescope(QPainter& painter, QPoint marker) const
{
    // The chosen field where the telescope points, as the frame draws it at
    // the view's middle.
    if (!m_state.m_field || !FieldCentre(m_state))
        return;
    const FieldOfView& field = *m_state.m_field;
    for (double diameter : field.circleDiametersDeg) {
        const FieldRadii r = FieldCircleRadii(m_state, diameter);
        painter.drawEllipse(marker, r.x, r.y);
    }
    // A width of zero means a field of circles only. The sides are passed as diameters, so the
    // radii that come back are half sides: 40 and 30 around (200, 150) give the corners (160, 120)
    // and (240, 180).
    if (field.widthDeg > 0) {
        const FieldRadii w = FieldCircleRadii(m_state, field.widthDeg);
        const FieldRadii h = FieldCircleRadii(m_state, field.heightDeg);
        painter.drawRect(QRect(marker - QPoint(w.x, h.y), marker + QPoint(w.x, h.y)));
    }
}

void CNokraView::resizeEvent(QResizeEvent*)
{
    m_state.m_logicalDpi = logicalDpiY();
    UpdateGeometry(m_state, width(), height());
    TakeFirstChart();
    navigator_.Place();
    // The image has the old size, so Refresh must drop it; the flag has to be set before that
    // call.
    m_restartPending = true;
    Refresh();
}

// With the option off the text is discarded and the earlier note kept. No timer is started here: a
// caller that wants the note to expire must call StartRepaintTimer.
void CNokraView::ShowStatus(const QString& text)
{
    if (m_state.settings.m_noKansoku == 0)
        return;
    note_ = text;
    m_noteShown = true;
    update();
}

void CNokraView::StartRepaintTimer(int milliseconds)
{
    m_noteShown = true;
    // Starting a running timer begins its wait anew, so the latest call decides when the note and
    // overlay go.
    repaintNote_.start(milliseconds);
}

// Leaves the overlay and the note's text as they are and asks for no repaint.
void CNokraView::StopRepaintTimer()
{
    repaintNote_.stop();
    m_noteShown = false;
}

// The qualifier is needed: without it the name would find this member and not the free function.
void CNokraView::RebuildSelectionMask() { nokra::RebuildSelectionMask(m_state, document_.Catalogue()); }

void CNokraView::LayoutChanged()
{
    // Message 2055: the client area is read again once the bars are laid out.
    PostToView(this, [this] {
        // Set inside the posted step, when width() is the new one. The chart is centred: width 800
        // and radius 240 put its left edge at 160.
        m_restartPending = true;
        m_state.m_chartLeft = width() / 2 - m_state.m_chartRadius;
        Refresh();
    });
}

CSkyObject& CNokraView::Mark(int i) { return document_.GetMark(i); }

void CNokraView::FlashGroundScale()
{
    // The sky of the last frame with the ground scale over it, drawn at once
    // and shown until the repaint timer takes it away.
    if (!frames_.WaitForFrame(50))
        return;
    // A copy, so that the ground scale is switched on for this picture only and never reaches the
    // saved settings.
    ViewState flashState = m_state;
    flashState.settings.m_groundScale = true;
    // At least one pixel each way, since a window of zero size would give a null image that can't
    // be drawn on.
    QImage picture(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    picture.fill(Qt::black);
    {
        // The inner block ends the surface before the picture is handed to overlay_. No object
        // list is passed, so the shown frame's list is left alone.
        ImageSurface surface(picture);
        DrawFrame(FrameInput{flashState, document_, &constellationFiles_}, surface);
    }
    overlay_ = picture;
    StartRepaintTimer(ViewTimer::GroundScaleFlashMs);
    update();
}

} // namespace nokra
