// Fitting the zoom view to an eyepiece's field: a short eyepiece's field of
// a few arcminutes fits a chart larger than the handheld's, whose zoom goes
// past 900; the handheld's chart stops at 900.
#include "overlays/FieldOfViewLayer.h"
#include "render/Projection.h"
#include "render/ZoomDepth.h"
#include "settings/SettingsStore.h"

#include <gtest/gtest.h>

namespace nokra {
namespace {

ViewState ZoomViewOf(int width, int height)
{
    ViewState view;
    view.settings = DefaultViewSettings();
    view.settings.m_screenMode = ScreenMode::Zoom;
    view.m_clientRect = {0, 0, width, height};
    view.m_chartDiameter = std::min(width, height);
    view.m_chartRadius = view.m_chartDiameter / 2;
    view.navigator = ZoomNavigatorState{};
    return view;
}

TEST(FieldFitTest, EveryEyepiecesFieldFitsALargeChart)
{
    // A 10 mm eyepiece of 52 degrees in a 1200 mm telescope: 120x, 0.43 degrees.
    const Telescope telescope{"200/1200", 200, 1200};
    const Eyepiece eyepiece{"10mm", 10, 52};
    const double trueField = TrueFieldDeg(telescope, eyepiece);
    FieldOfView field;
    field.name = "10mm";
    field.circleDiametersDeg = {trueField};
    for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{800, 480}}) {
        ViewState view = ZoomViewOf(width, height);
        SetShownZoom(view, ZoomFittingField(view, field));
        EXPECT_GT(ShownZoom(view), 900) << width;
        // The circle fills the chart's height.
        EXPECT_NEAR(FieldCircleRadii(view, trueField).y, view.m_chartRadius, 2) << width;
    }
    ViewState handheld = ZoomViewOf(240, 320);
    EXPECT_EQ(ZoomFittingField(handheld, field), 900);
}

} // namespace
} // namespace nokra
