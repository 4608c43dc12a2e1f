// The view's zoom navigator panel, its zoom-target marker and the
// "You can see ..." search list.
#include "app/NavigatorPanel.h"

#include "app/FrameCycle.h"
#include "app/ViewServices.h"
#include "astro/Angles.h"
#include "dialogs/SearchDlg.h"
#include "dialogs/ZoomNavigatorDlg.h"
#include "document/DocumentPrompts.h"
#include "document/NokraDoc.h"
#include "interaction/SearchList.h"
#include "platform/Profile.h"
#include "render/Projection.h"

#include <QCoreApplication>
#include <QWidget>

namespace nokra {
namespace {

// The panel's values over the view's: the panel shows a depth past 900 as
// 900, so the depth stays while its zoom stays at 900 and goes with any
// other zoom.
ZoomNavigatorState FromPanel(ZoomNavigatorState values, const ZoomNavigatorState& current)
{
    values.deep = values.zoom == current.zoom ? current.deep : ZoomNavigatorState::kMaxZoom;
    return values;
}

} // namespace

NavigatorPanel::NavigatorPanel(ViewServices& view, CNokraDoc& document, Profile& profile, DocumentPrompts& prompts,
                               const ViewDelays& delays)
    : view_(view), document_(document), profile_(profile), prompts_(prompts), delays_(delays)
{
    search_.setSingleShot(true);
    QObject::connect(&search_, &QTimer::timeout, [this] { PostToView(view_.Widget(), [this] { OnSearch(); }); });
}

void NavigatorPanel::HideForTap()
{
    if (!view_.State().settings.m_zoomTapFocus || !m_pZoomNavigator || !m_pZoomNavigator->isVisible())
        return;
    m_pZoomNavigator->hide();
    m_pZoomNavigator->setEnabled(false);
    view_.Widget()->setFocus();
    // The stored 1 outlives the panel: Follow reads it when it creates the next one and leaves
    // that one hidden until Show writes 0.
    profile_.WriteProfileInt("TAP", "ZOOM_DLG", 1);
}

void NavigatorPanel::Follow()
{
    if (!view_.State().navigator) {
        if (m_pZoomNavigator) {
            // Deleted once control is back in the event loop: the panel may
            // be the one asking for this redraw.
            view_.Widget()->setFocus();
            m_pZoomNavigator->hide();
            m_pZoomNavigator->deleteLater();
            m_pZoomNavigator = nullptr;
            view_.Widget()->setFocus();
        }
        zoomMark_.reset();
        return;
    }
    if (!m_pZoomNavigator) {
        auto* panel = new CZoomNavigatorDlg(view_.Widget());
        m_pZoomNavigator = panel;
        panel->SetValues(*view_.State().navigator);
        panel->SetAutoEnter(view_.State().settings.m_autoEnter != 0);
        QObject::connect(panel, &CZoomNavigatorDlg::ValuesEdited, view_.Widget(), [this, panel] {
            if (view_.State().navigator)
                *view_.State().navigator = FromPanel(panel->Values(), *view_.State().navigator);
            PostZoomMark();
        });
        QObject::connect(panel, &CZoomNavigatorDlg::DrawRequested, view_.Widget(), [this, panel] {
            if (view_.State().navigator)
                *view_.State().navigator = FromPanel(panel->Values(), *view_.State().navigator);
            view_.Refresh();
        });
        Place();
        const bool hiddenByTap =
            view_.State().settings.m_zoomTapFocus && profile_.GetProfileInt("TAP", "ZOOM_DLG", 0) != 0;
        if (hiddenByTap) {
            panel->setEnabled(false);
            panel->hide();
            view_.Widget()->setFocus();
        } else {
            panel->show();
        }
        return;
    }
    m_pZoomNavigator->SetAutoEnter(view_.State().settings.m_autoEnter != 0);
    // Values changed by commands and keys show in the fields, and offer
    // "Draw" as values set from outside do.
    const ZoomNavigatorState shown = m_pZoomNavigator->Values();
    const ZoomNavigatorState wanted = *view_.State().navigator;
    if (shown.azimuthFromSouth != wanted.azimuthFromSouth || shown.height != wanted.height || shown.zoom != wanted.zoom)
        m_pZoomNavigator->ShowChangedValues(wanted);
}

void NavigatorPanel::Place()
{
    if (m_pZoomNavigator)
        m_pZoomNavigator->move(view_.Widget()->width() - m_pZoomNavigator->width(), 0);
}

// False when there is no panel, so Show then does nothing. isHidden reports an explicit hide, not
// a panel that is merely out of sight because its parent is.
bool NavigatorPanel::Hidden() const { return m_pZoomNavigator && m_pZoomNavigator->isHidden(); }

void NavigatorPanel::Show()
{
    if (!Hidden())
        return;
    m_pZoomNavigator->setEnabled(true);
    m_pZoomNavigator->show();
    profile_.WriteProfileInt("TAP", "ZOOM_DLG", 0);
    m_pZoomNavigator->update();
}

void NavigatorPanel::PostZoomMark()
{
    PostToView(view_.Widget(), [this] { OnDrawZoomMark(); });
}

void NavigatorPanel::OnDrawZoomMark()
{
    if (!view_.State().navigator || view_.State().settings.m_zoomMark == 0 || !view_.Frames().Shown().navigator)
        return;
    // The new centre in the projection of the frame on the window.
    const ZoomNavigatorState& target = *view_.State().navigator;
    // A large chart's fine aim puts a found object's mark on its exact place,
    // not on the navigator's whole degrees.
    const std::optional<FineAim> aim = ActiveFineAim(view_.State());
    const double azimuth = astro::Rad(target.GetAngle() - 90 + (aim ? aim->angleFraction : 0.0));
    const double altitude = astro::Rad(target.height + (aim ? aim->heightFraction : 0.0));
    const ScreenPoint p = ProjectHorizontal(view_.Frames().Shown(), azimuth, altitude, false);
    zoomMark_ = QPoint(p.x, p.y);
    view_.Widget()->update();
}

// Starting the single-shot timer again restarts its delay, so calls in quick succession lead to
// one search.
void NavigatorPanel::StartSearch() { search_.start(delays_.searchMs); }

void NavigatorPanel::OnSearch()
{
    const std::vector<SearchLine> lines = BuildSearchList(view_.State(), document_);
    QStringList texts;
    // The texts keep the order of the lines, which lets the dialog's selected index pick the
    // matching reference below.
    for (const SearchLine& line : lines)
        texts << line.text;
    CSearchDlg dialog(texts, view_.Widget());
    // A negative selection has to be turned away here, before it is cast to an unsigned index.
    if (dialog.exec() != QDialog::Accepted || dialog.Selected() < 0 || dialog.SelectedText().isEmpty())
        return;
    // The setting skips the question; otherwise anything but yes leaves the view where it is.
    if (!view_.State().settings.m_migoroNoa && !prompts_.AskYesNo(dialog.SelectedText() + " Moving ?"))
        return;
    // The reference is resolved only after the dialog has closed, and a null record ends the
    // search without turning the view.
    const CSkyObject* record = SearchRecord(document_, lines[static_cast<std::size_t>(dialog.Selected())].reference);
    if (record == nullptr)
        return;
    TurnZoomViewTo(view_.State(), *record);
    view_.Refresh();
}

} // namespace nokra
