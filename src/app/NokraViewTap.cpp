// The view's pen handling: identifying what the pen touches, showing what
// is known of it, the long-press menus and the turning zones.
#include "app/NokraView.h"

#include "catalogue/SkyObject.h"
#include "document/DocumentPrompts.h"
#include "document/NokraDoc.h"
#include "interaction/HitTest.h"
#include "interaction/ObjectInformation.h"
#include "interaction/PenZones.h"
#include "interaction/RecordTexts.h"
#include "interaction/TapMenu.h"
#include "interaction/TapPicture.h"
#include "interaction/UserTapLauncher.h"
#include "pipeline/FrameLayers.h"
#include "platform/ImageSurface.h"
#include "platform/OemText.h"
#include "platform/UiLanguage.h"
#include "platform/Profile.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTouchEvent>

namespace nokra {
namespace {

// Turns touches and presses into one pen path. A press looks up the object under the pen, draws
// its information over a copy of the shown frame and starts the long-press timer; the release
// stops that timer and, where it finds no object and no note is showing, tries the turning zones.
// The press leaves its record, point and hit flag in m_state for the menu and for TappedObject.
// Pictures that arrive later are painted into the same overlay.
constexpr int kDateTimeCommand = 32776;

// Compares addresses, not contents, so only a record held by this very list is found; -1 means it
// is not there.
int IndexIn(const SkyObjectList& list, const CSkyObject* record)
{
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == record)
            return static_cast<int>(i);
    return -1;
}

} // namespace

bool CNokraView::HandleTouch(QTouchEvent* event)
{
    // The first finger is the pen; further fingers are ignored.
    if (event->points().isEmpty())
        return true;
    const QPoint at = event->points().first().position().toPoint();
    switch (event->type()) {
    case QEvent::TouchBegin:
        touchActive_ = true;
        OnLButtonDown(at);
        break;
    case QEvent::TouchEnd:
        touchActive_ = false;
        OnLButtonUp(at);
        break;
    case QEvent::TouchCancel:
        touchActive_ = false;
        // A cancelled touch ends the long press without passing through OnLButtonUp, so no turning
        // zone acts on it.
        timers_.longPress.stop();
        break;
    default: break;
    }
    // Qt sends no further events for a touch whose begin was not accepted, so the release would be
    // missed.
    event->accept();
    return true;
}

void CNokraView::Tap(QPoint point)
{
    OnLButtonDown(point);
    OnLButtonUp(point);
}

void CNokraView::Hold(QPoint point)
{
    OnLButtonDown(point);
    // The press starts the timer unless the screen mode takes no taps. An inactive timer therefore
    // means there is no menu to open.
    if (!timers_.longPress.isActive())
        return;
    // Stopped before the menu is opened by hand, or the timer would open it a second time.
    timers_.longPress.stop();
    OnTapMenu(m_state.m_tapHit, point);
}

void CNokraView::OnLButtonDown(QPoint point)
{
    ViewSettings& s = m_state.settings;
    // The press that hides the panel is not used up by it: it goes on to look for an object below.
    if (s.m_zoomTapFocus && m_pZoomNavigator && m_pZoomNavigator->isVisible()) {
        m_pZoomNavigator->hide();
        m_pZoomNavigator->setEnabled(false);
        setFocus();
        profile_.WriteProfileInt("TAP", "ZOOM_DLG", 1);
    }
    // In these modes the press leaves before the timer starts, so no long press follows and the
    // earlier tap record in m_state stays as it was.
    if (s.m_screenMode == ScreenMode::PolarAlignment || s.m_screenMode == ScreenMode::PlanetScreen)
        return;
    const CSkyObject* record = ShowObjectInfoAt(point, true);
    m_state.m_tapRecord = record;
    m_state.m_tapPointX = point.x();
    m_state.m_tapPointY = point.y();
    m_state.m_tapHit = record != nullptr;
    timers_.longPress.start(delays_.longPressMs);
}

void CNokraView::OnLButtonUp(QPoint point)
{
    // Stopped before anything else, so a release within the long-press delay opens no menu.
    timers_.longPress.stop();
    ViewSettings& s = m_state.settings;
    if (s.m_screenMode == ScreenMode::PolarAlignment) {
        s.m_polar2 = !s.m_polar2;
        Refresh();
    } else if (ShowObjectInfoAt(point, false) != nullptr) {
        // The pen-down already shows its information.
    } else if (m_noteShown) {
        // A note shown meanwhile (the ground scale, the telescope's) stays.
    } else {
        switch (ApplyPenZones(m_state, point.x(), point.y())) {
        case PenZoneResult::Redraw: Refresh(); break;
        case PenZoneResult::DateTimeDialog:
            if (links_.runCommand)
                links_.runCommand(kDateTimeCommand);
            break;
        case PenZoneResult::Nothing: break;
        }
    }
    // Reset on each release, so a note holds the turning zones back for one tap and the next one
    // reaches them.
    m_noteShown = false;
}

// With draw false this is a pure hit test that leaves the overlay and the text alone, which lets
// the release ask what lies under the pen without drawing it twice.
const CSkyObject* CNokraView::ShowObjectInfoAt(QPoint point, bool draw)
{
    int x = point.x();
    int y = point.y();
    const CSkyObject* record = FindObjectAt(*m_drawnList, m_state.settings.m_tapRegEnable, x, y);
    if (record == nullptr || !draw)
        return record;
    ShowInformationOf(*record, QPoint(x, y));
    return record;
}

void CNokraView::ShowInformationOf(const CSkyObject& found, QPoint at)
{
    const CSkyObject* record = &found;
    const int x = at.x();
    const int y = at.y();
    // The information is drawn over a copy of the frame on the window, in
    // the projection of that frame.
    QImage picture;
    {
        // The copy is taken under the lock and has its own pixels, so the drawing below can go on
        // without the lock and leaves shown_ untouched.
        QMutexLocker lock(&m_viewLock);
        picture = shown_.copy();
    }
    // Without a frame to draw over, the earlier overlay and its text stay as they are.
    if (picture.isNull())
        return;
    // The place and projection come from the shown frame, but the settings are the current ones,
    // so an option changed since that frame already counts here.
    ViewState state = shownState_;
    state.settings = m_state.settings;
    if (IsSolarSystemEntry(*record) && state.settings.m_planetJpeg)
        DrawPicture(picture, PlanetPicturePath(document_.GetDataFolder(), *record));
    DrawnObjectList scratch;
    ImageSurface surface(picture);
    // The constellation files are shared with the drawing thread; while it
    // draws, the tapped star's figure is left out.
    FrameContext ctx{surface, state, document_, scratch, FrameInProgress() ? nullptr : &constellationFiles_};
    layers::SiderealTime(ctx);
    layers::CharacterCell(ctx);
    layers::LatitudeTrig(ctx);
    const ObjectInformation info = DrawObjectInformation(ctx, *record, Point{x, y});

    // Set before RunUserTapAction below, because its picture and add-in actions draw straight into
    // overlay_.
    overlay_ = picture;
    infoLines_ = info.lines;
    note_.clear();
    // A timer left from an earlier tap would bring up this tap's picture too soon. With an empty
    // path it stays stopped.
    timers_.picture.stop();
    pendingPicture_ = info.pendingPicturePath;
    if (!pendingPicture_.isEmpty())
        timers_.picture.start(delays_.pictureMs);
    if (info.userTapAction >= 0)
        RunUserTapAction(info);
    StartRepaintTimer(ViewTimer::InformationSeconds);
    update();
}

void CNokraView::RunUserTapAction(const ObjectInformation& info)
{
    switch (info.userTapAction) {
    case UserTapAction::ShowJpeg: DrawPicture(overlay_, info.userTapText); break;
    case UserTapAction::ExecuteProgram: {
        // A program named by a tap file runs only when the user says so, No
        // being the default; documents and addresses open as the option says.
        const QString program = UserTapProgram(info.userTapText, document_.GetDataFolder());
        if (!program.isEmpty()) {
            if (!prompts_.AskYesNoDefaultNo(QCoreApplication::translate("NokraViewTap", "Is the program executed ?\n")
                                            + program))
                break;
        } else if (m_state.settings.m_popup2
                   && !prompts_.AskYesNo(QCoreApplication::translate("NokraViewTap", "Is the program executed ?"))) {
            break;
        }
        const QString error = OpenUserTapTarget(info.userTapText, document_.GetDataFolder());
        if (!error.isEmpty())
            prompts_.Inform(error);
        break;
    }
    case UserTapAction::ShowAddIn: DrawAddInOver(overlay_, info.userTapText); break;
    default: break; // "Show Text" is drawn with the information
    }
}

// Paints at the top left corner of the target. With m_stretchBlt on, a picture of another width is
// scaled to the whole target without keeping its proportions: on an 800 by 600 target, one of 400
// by 400 becomes 800 by 600, while one of 800 by 400 keeps its size, as only the widths are
// compared.
void CNokraView::DrawPicture(QImage& target, const QString& path) const
{
    QString error;
    QImage picture = ReadTapPicture(path, error);
    if (!error.isEmpty())
        prompts_.StopWithCaption(QCoreApplication::translate("NokraViewTap", "JPEG Library Error"), error);
    // An unreadable picture leaves the target unchanged, so the information already drawn there
    // remains.
    if (picture.isNull())
        return;
    if (m_state.settings.m_stretchBlt && picture.width() != target.width())
        picture = picture.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    ImageSurface surface(target);
    surface.DrawImage(0, 0, picture);
}

void CNokraView::ShowPendingPicture()
{
    if (pendingPicture_.isEmpty() || overlay_.isNull())
        return;
    DrawPicture(overlay_, pendingPicture_);
    // Forgotten once drawn, so a second call finds an empty path and does nothing.
    pendingPicture_.clear();
    update();
}

void CNokraView::OnTapMenu(bool hit, QPoint point)
{
    const int magnitude = profile_.GetProfileInt("POPUPMENU", "MAG", 4);
    const auto items = PrepareTapMenu(m_state, hit, point.x(), point.y(), NavigatorHidden(), magnitude);
    // The point is in the view's own coordinates, while the menu is placed on the screen. Without
    // items no menu opens.
    if (items && links_.openTapMenu)
        links_.openTapMenu(*items, mapToGlobal(point));
}

QString CNokraView::InformationText() const { return infoLines_.join('\n'); }

QJsonObject CNokraView::TappedObject() const
{
    const CSkyObject* record = m_state.m_tapRecord;
    if (record == nullptr)
        return {};
    QString name = NameOf(*record);
    // A record without a name falls back on its designation, translated for solar-system entries
    // and as a trimmed label for the others.
    if (name.isEmpty())
        name = IsSolarSystemEntry(*record) ? TranslatedText("Planet", OemToWide(record->Designation().c_str()))
                                           : DesignationLabel(*record).trimmed();
    return QJsonObject{{"name", name},
                       {"catalogue", IndexIn(document_.Catalogue(), record)},
                       {"userTap", IndexIn(document_.UserTaps(), record)}};
}

CSkyObject& CNokraView::Mark(int i) { return document_.GetMark(i); }

} // namespace nokra
