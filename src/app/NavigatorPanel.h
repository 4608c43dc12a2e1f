#pragma once

#include "app/ViewMessages.h"
#include "dialogs/ZoomNavigatorDlg.h"

#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <optional>

namespace nokra {

class CNokraDoc;
class DocumentPrompts;
class Profile;
class ViewServices;

// The view's zoom navigator panel (created, placed at the right edge,
// updated and destroyed with the view state's navigator), its zoom-target
// marker, and the "You can see ..." search list.
class NavigatorPanel {
public:
    NavigatorPanel(ViewServices& view, CNokraDoc& document, Profile& profile, DocumentPrompts& prompts,
                   const ViewDelays& delays);

    // The panel follows the view state's navigator.
    void Follow();
    // At the right edge of the view.
    void Place();
    // The panel exists but a tap hid it; showing it again.
    bool Hidden() const;
    void Show();
    // A pen down on the chart hides the panel when the option says so.
    void HideForTap();
    CZoomNavigatorDlg* Panel() const { return m_pZoomNavigator; }

    // The zoom-target marker (message 2051): where the navigator's values
    // would centre the next frame, in the shown frame's projection.
    void PostZoomMark();
    void OnDrawZoomMark();
    std::optional<QPoint> ZoomMark() const { return zoomMark_; }
    void ForgetZoomMark() { zoomMark_.reset(); }

    // The search list a moment later (timer 902, message 2053), once the
    // menu that asked for it has closed.
    void StartSearch();
    void OnSearch();

private:
    ViewServices& view_;
    CNokraDoc& document_;
    Profile& profile_;
    DocumentPrompts& prompts_;
    const ViewDelays& delays_;
    QPointer<CZoomNavigatorDlg> m_pZoomNavigator;
    std::optional<QPoint> zoomMark_;
    QTimer search_; // 902
};

} // namespace nokra
