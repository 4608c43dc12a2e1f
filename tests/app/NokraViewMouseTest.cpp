/*
 * Sends wheel, drag and right-click events to the real view and checks the sky that ends up under
 * the pointer. Most checks follow one pattern: convert a window point to azimuth and altitude
 * through the state of the frame on show, send the input, let the view settle, then convert again
 * and compare. The conversion is only meaningful once the new frame is shown, so settling has to
 * come before the second reading.
 */
#include "BundledSkyWindow.h"
#include "astro/Angles.h"
#include "commands/CommandTable.h"
#include "render/Projection.h"
#include "settings/ViewSettings.h"

#include <QMenu>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <gtest/gtest.h>

namespace nokra {
namespace {

// The evening of 2003-03-21 at the default place, 21:00 at +9 h.
class NokraViewMouseTest : public BundledSkyWindowTest {
protected:
    NokraViewMouseTest() : BundledSkyWindowTest(ClockTime{2003, 3, 5, 21, 12, 0, 0, 0}) {}

    void Wheel(QPoint at, int delta)
    {
        // Only the angle delta is filled in, where 120 is one notch of an ordinary wheel; the
        // pixel delta stays empty.
        QWheelEvent wheel(QPointF(at), QPointF(view_->mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view_, &wheel);
        Settle();
    }

    // Azimuth and altitude (degrees) under a point of the frame on the window.
    std::pair<double, double> SkyAt(QPoint at) const
    {
        const ViewState& drawn = view_->Frames().Shown();
        const EquatorialPlace place = ScreenToEquatorial(drawn, at.x(), at.y());
        const astro::Horizontal h =
            astro::EquatorialToHorizontal(place.ra, place.dec, drawn.m_latitude, drawn.m_siderealTime);
        return {astro::Deg(h.azimuth), astro::Deg(h.altitude)};
    }

    // The navigator's zoom counts while there is a navigator, otherwise the one in the settings.
    int Zoom() const
    {
        const ViewState& s = view_->State();
        return s.navigator ? s.navigator->zoom : s.settings.m_zoomFactor;
    }
};

// The remainder wraps the difference into -180 to 180, so 359 and 1 degrees are 2 apart, not 358.
double AzimuthApart(double a, double b) { return std::abs(std::remainder(a - b, 360.0)); }

TEST_F(NokraViewMouseTest, TheWheelZoomsTheZoomViewAtThePointerInTheNavigatorsSteps)
{
    CNokraView& view = MakeView();
    ASSERT_TRUE(CommandTable::Standard().Execute(32860, *frame_)); // the zoom view
    Settle();
    ASSERT_EQ(view.State().settings.m_screenMode, ScreenMode::Zoom);
    const int before = Zoom();
    const QPoint pointer(view.width() * 3 / 4, view.height() / 3);
    // Read before the wheel turns, since the next frame replaces the state this is computed from.
    const auto under = SkyAt(pointer);

    Wheel(pointer, 120);
    EXPECT_EQ(Zoom(), before + before / 10);
    const auto after = SkyAt(pointer);
    EXPECT_LT(AzimuthApart(after.first, under.first), 1.5);
    EXPECT_NEAR(after.second, under.second, 1.5);

    // A touchpad's small steps add up to one notch.
    const int zoomed = Zoom();
    Wheel(pointer, -60);
    EXPECT_EQ(Zoom(), zoomed);
    Wheel(pointer, -60);
    // Integer steps of a tenth up and an eleventh down undo each other here: 100 goes to 110, and
    // 110 less 10 is 100 again.
    EXPECT_EQ(Zoom(), zoomed - zoomed / 11);
}

TEST_F(NokraViewMouseTest, TheWheelOnTheChartOpensTheZoomViewAtThePointer)
{
    CNokraView& view = MakeView();
    ASSERT_EQ(view.State().settings.m_screenMode, ScreenMode::AllSky);
    // The centre of the chart, whose top edge is at y = 0; in the all-sky view that is the zenith.
    const QPoint pointer(view.State().m_chartLeft + view.State().m_chartRadius, view.State().m_chartRadius);
    Wheel(pointer, 120); // at the zenith
    EXPECT_EQ(view.State().settings.m_screenMode, ScreenMode::Zoom);
    const int height = view.State().navigator ? view.State().navigator->height : view.State().settings.m_zoomHeight;
    EXPECT_GE(height, 80);
}

TEST_F(NokraViewMouseTest, ADragTurnsAndTiltsTheZoomViewWithTheSkyUnderThePointer)
{
    CNokraView& view = MakeView();
    ASSERT_TRUE(CommandTable::Standard().Execute(32860, *frame_));
    Settle();
    const QPoint from(view.width() / 2, view.height() / 2);
    const QPoint to = from + QPoint(60, 40);
    // The sky at the press point has to be found under the release point afterwards, within 1.5
    // degrees.
    const auto grabbed = SkyAt(from);
    QTest::mousePress(&view, Qt::LeftButton, {}, from);
    QTest::mouseMove(&view, from + QPoint(30, 20));
    QTest::mouseMove(&view, to);
    QTest::mouseRelease(&view, Qt::LeftButton, {}, to);
    Settle();
    // A long press still pending after the drag could open the menu later.
    EXPECT_FALSE(view.Pen().LongPressPending());
    const auto now = SkyAt(to);
    EXPECT_LT(AzimuthApart(now.first, grabbed.first), 1.5);
    EXPECT_NEAR(now.second, grabbed.second, 1.5);
}

TEST_F(NokraViewMouseTest, ARightClickOpensTheLongPressMenuWhateverTheTapMenuOptionSays)
{
    CNokraView& view = MakeView();
    // The option must be off to begin with, or the menu opening would prove nothing about the
    // right button ignoring it.
    ASSERT_FALSE(view.State().settings.m_popup);
    const QPoint at(view.State().m_chartLeft + view.State().m_chartRadius, view.State().m_chartRadius);
    QTest::mouseClick(&view, Qt::RightButton, {}, at);
    ASSERT_NE(frame_->OpenPopup(), nullptr);
    QStringList texts;
    for (QAction* a : frame_->OpenPopup()->actions())
        texts << a->text();
    EXPECT_TRUE(texts.contains("Zoom In")) << texts.join('|').toStdString();
    frame_->OpenPopup()->close();
    EXPECT_FALSE(view.State().settings.m_popup); // the option is left as it was
}

} // namespace
} // namespace nokra
