// The view's zoom navigator panel, its zoom-target marker and the
// "You can see ..." search list.
#include "app/NokraView.h"

#include "astro/Angles.h"
#include "dialogs/SearchDlg.h"
#include "dialogs/ZoomNavigatorDlg.h"
#include "document/DocumentPrompts.h"
#include "document/NokraDoc.h"
#include "interaction/SearchList.h"
#include "platform/Profile.h"
#include "render/Projection.h"

#include <QCoreApplication>

namespace nokra {

// Keeps the zoom navigator panel in step with m_state.navigator: an empty state means no panel, a
// set one means a panel whose fields mirror it. Edits in the panel flow back into that state and
// post an event that moves the zoom-target marker, while a draw request also refreshes the chart.
// The search list runs apart from this, from a timer through a modal dialog to a turn of the zoom
// view.
void CNokraView::FollowNavigator()
{
    if (!m_state.navigator) {
        if (m_pZoomNavigator) {
            // Deleted once control is back in the event loop: the panel may
            // be the one asking for this redraw.
            setFocus();
            m_pZoomNavigator->hide();
            m_pZoomNavigator->deleteLater();
            // Cleared at once although the object lives on until the event loop runs, so methods
            // that test this pointer already see no panel.
            m_pZoomNavigator = nullptr;
            setFocus();
        }
        zoomMark_.reset();
        return;
    }
    if (!m_pZoomNavigator) {
        auto* panel = new CZoomNavigatorDlg(this);
        m_pZoomNavigator = panel;
        // The values go in before the signals are connected, so this first filling cannot reach
        // the handlers below.
        panel->SetValues(*m_state.navigator);
        panel->SetAutoEnter(m_state.settings.m_autoEnter != 0);
        connect(panel, &CZoomNavigatorDlg::ValuesEdited, this, [this, panel] {
            if (m_state.navigator)
                *m_state.navigator = panel->Values();
            PostZoomMark();
        });
        connect(panel, &CZoomNavigatorDlg::DrawRequested, this, [this, panel] {
            if (m_state.navigator)
                *m_state.navigator = panel->Values();
            Refresh();
        });
        PlaceNavigator();
        // The profile remembers that a tap hid the panel, so a panel made anew starts hidden too,
        // but only while the tap option is on.
        const bool hiddenByTap =
            m_state.settings.m_zoomTapFocus && profile_.GetProfileInt("TAP", "ZOOM_DLG", 0) != 0;
        if (hiddenByTap) {
            panel->setEnabled(false);
            panel->hide();
            setFocus();
        } else {
            panel->show();
        }
        return;
    }
    m_pZoomNavigator->SetAutoEnter(m_state.settings.m_autoEnter != 0);
    // Values changed by commands and keys show in the fields, and offer
    // "Draw" as values set from outside do.
    const ZoomNavigatorState shown = m_pZoomNavigator->Values();
    const ZoomNavigatorState wanted = *m_state.navigator;
    if (shown.azimuthFromSouth != wanted.azimuthFromSouth || shown.height != wanted.height || shown.zoom != wanted.zoom)
        m_pZoomNavigator->ShowChangedValues(wanted);
}

void CNokraView::PlaceNavigator()
{
    if (m_pZoomNavigator)
        m_pZoomNavigator->move(width() - m_pZoomNavigator->width(), 0);
}

// A missing panel counts as not hidden: true means there is a panel to bring back.
bool CNokraView::NavigatorHidden() const { return m_pZoomNavigator && m_pZoomNavigator->isHidden(); }

void CNokraView::ShowNavigator()
{
    if (!NavigatorHidden())
        return;
    m_pZoomNavigator->setEnabled(true);
    m_pZoomNavigator->show();
    // Undoes the 1 that OnLButtonDown stores when a tap hides the panel; otherwise the next panel
    // made would start hidden.
    profile_.WriteProfileInt("TAP", "ZOOM_DLG", 0);
    m_pZoomNavigator->update();
}

void CNokraView::PostZoomMark()
{
    QCoreApplication::postEvent(this, new QEvent(EventType(ViewMessage::DrawZoomMark)));
}

void CNokraView::OnDrawZoomMark()
{
    // The shown frame must have a navigator as well, because the marker is placed with that
    // frame's projection and not with the one still to be drawn.
    if (!m_state.navigator || m_state.settings.m_zoomMark == 0 || !shownState_.navigator)
        return;
    // The new centre in the projection of the frame on the window.
    const ZoomNavigatorState& target = *m_state.navigator;
    // Turned back by a quarter circle and put into radians: an angle of 180 gives 90 degrees, or
    // pi/2.
    const double azimuth = (target.GetAngle() - 90) * astro::kPi / 180;
    const double altitude = target.height * astro::kPi / 180;
    const ScreenPoint p = ProjectHorizontal(shownState_, azimuth, altitude, false);
    zoomMark_ = QPoint(p.x, p.y);
    update();
}

std::optional<QPoint> CNokraView::ZoomMark() const { return zoomMark_; }

void CNokraView::StartSearch() { timers_.search.start(delays_.searchMs); }

void CNokraView::OnSearch()
{
    // The texts are made in the order of the lines, so the row chosen in the dialog is also the
    // index into this list.
    const std::vector<SearchLine> lines = BuildSearchList(m_state, document_);
    QStringList texts;
    for (const SearchLine& line : lines)
        texts << line.text;
    CSearchDlg dialog(texts, this);
    if (dialog.exec() != QDialog::Accepted || dialog.Selected() < 0 || dialog.SelectedText().isEmpty())
        return;
    if (!m_state.settings.m_migoroNoa && !prompts_.AskYesNo(dialog.SelectedText() + " Moving ?"))
        return;
    const CSkyObject* record = SearchRecord(document_, lines[static_cast<std::size_t>(dialog.Selected())].reference);
    if (record == nullptr)
        return;
    TurnZoomViewTo(m_state, *record);
    Refresh();
}

} // namespace nokra
