/*
 * Drives a real view of the bundled sky with synthesized wheel, mouse and touch events, then
 * checks zoom, screen mode, menus and the sky left under the pointer. The gesture tests share one
 * pattern: make a view, note the sky at a pixel, send events, settle, and convert the same or the
 * dragged-to pixel again. The helpers read the fixture's view_, while the tests send events to the
 * view MakeView() returned. The last three tests store or choose a way of pointing under
 * TOUCH/SCREEN and compare widget heights with FingerPixels(). Profile values that a view should
 * start with are written before MakeView().
 */
#include "BundledSkyWindow.h"
#include "astro/Angles.h"
#include "commands/CommandIds.h"
#include "commands/CommandTable.h"
#include "dialogs/OptionPages.h"
#include "frame/TouchTargets.h"
#include "render/Projection.h"
#include "settings/ViewSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPointingDevice>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <cmath>
#include <gtest/gtest.h>

namespace nokra {
namespace {

// The evening of 2003-03-21 at the default place, 21:00 at +9 h.
class NokraViewMouseTest : public BundledSkyWindowTest {
protected:
    // The time is given in UT: 12:00 plus the place's nine hours is 21:00. The 5 after the month
    // is the weekday, a Friday.
    NokraViewMouseTest() : BundledSkyWindowTest(astro::DateTime{2003, 3, 5, 21, 12, 0, 0, 0}) {}

    // Sends one wheel event straight to the view and settles, so the caller can read the new zoom
    // or sky at once. Delta is in Qt's eighths of a degree; 120 is one notch of a common wheel.
    void Wheel(QPoint at, int delta)
    {
        QWheelEvent wheel(QPointF(at), QPointF(view_->mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view_, &wheel);
        Settle();
    }

    // Azimuth and altitude (degrees) under a point of the frame on the window.
    std::pair<double, double> SkyAt(QPoint at) const
    {
        // Uses the state the shown frame was drawn with, not view_->State(), which can already
        // hold values that no frame shows yet.
        const ViewState& drawn = view_->Frames().Shown();
        const EquatorialPlace place = ScreenToEquatorial(drawn, at.x(), at.y());
        const astro::Horizontal h =
            astro::EquatorialToHorizontal(place.ra, place.dec, drawn.m_latitude, drawn.m_siderealTime);
        return {astro::Deg(h.azimuth), astro::Deg(h.altitude)};
    }

    // The navigator's zoom counts while there is a navigator; the stored setting stands in only
    // without one.
    int Zoom() const
    {
        const ViewState& s = view_->State();
        return s.navigator ? s.navigator->zoom : s.settings.m_zoomFactor;
    }
};

// The remainder takes the short way round north: 359 and 1 differ by 358, which becomes -2 and so
// 2 degrees.
double AzimuthApart(double a, double b) { return std::abs(std::remainder(a - b, 360.0)); }

// Degrees between two (azimuth, altitude) places, right near the zenith too.
double Apart(std::pair<double, double> a, std::pair<double, double> b)
{
    // Cosine of the great-circle angle. At altitude 89, azimuths 0 and 180 are only 2 degrees
    // apart, though their azimuths differ by 180. Rounding can push the value just past 1, where
    // acos gives NaN, hence the clamp below.
    const double c =
        std::sin(astro::Rad(a.second)) * std::sin(astro::Rad(b.second))
        + std::cos(astro::Rad(a.second)) * std::cos(astro::Rad(b.second)) * std::cos(astro::Rad(a.first - b.first));
    return astro::Deg(std::acos(std::clamp(c, -1.0, 1.0)));
}

TEST_F(NokraViewMouseTest, TheWheelZoomsTheZoomViewAtThePointerInTheNavigatorsSteps)
{
    CNokraView& view = MakeView();
    ASSERT_TRUE(CommandTable::Standard().Execute(32860, *frame_)); // the zoom view
    Settle();
    // The same command also leaves the zoom view when it is sent again, so the mode is checked
    // before anything relies on it.
    ASSERT_EQ(view.State().settings.m_screenMode, ScreenMode::Zoom);
    const int before = Zoom();
    // A point well off the middle, because a zoom about the middle of the view would keep the
    // middle still as well and prove nothing.
    const QPoint pointer(view.width() * 3 / 4, view.height() / 3);
    const auto under = SkyAt(pointer);

    Wheel(pointer, 120);
    // Steps are whole numbers: a zoom of 100 becomes 110. The way back takes an eleventh, 110 -
    // 110 / 11 = 100, so one notch out undoes one notch in.
    EXPECT_EQ(Zoom(), before + before / 10);
    const auto after = SkyAt(pointer);
    EXPECT_LT(AzimuthApart(after.first, under.first), 1.5);
    EXPECT_NEAR(after.second, under.second, 1.5);

    // A touchpad's small steps add up to one notch.
    const int zoomed = Zoom();
    // Half a notch must change nothing yet; the second -60 completes -120 and gives a single step.
    Wheel(pointer, -60);
    EXPECT_EQ(Zoom(), zoomed);
    Wheel(pointer, -60);
    EXPECT_EQ(Zoom(), zoomed - zoomed / 11);
}

TEST_F(NokraViewMouseTest, TheWheelOnTheChartOpensTheZoomViewAtThePointer)
{
    CNokraView& view = MakeView();
    ASSERT_EQ(view.State().settings.m_screenMode, ScreenMode::AllSky);
    // The middle of the round chart, whose top edge is at y = 0, so the radius alone gives y.
    const QPoint pointer(view.State().m_chartLeft + view.State().m_chartRadius, view.State().m_chartRadius);
    Wheel(pointer, 120); // at the zenith
    EXPECT_EQ(view.State().settings.m_screenMode, ScreenMode::Zoom);
    // The zenith is at altitude 90; the limit of 80 leaves room for a view that is not centred
    // exactly on it.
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
    const auto grabbed = SkyAt(from);
    QTest::mousePress(&view, Qt::LeftButton, {}, from);
    // A move halfway makes this a drag in two steps; the sky must follow the sum of both.
    QTest::mouseMove(&view, from + QPoint(30, 20));
    QTest::mouseMove(&view, to);
    QTest::mouseRelease(&view, Qt::LeftButton, {}, to);
    Settle();
    // A long press still armed after the drag could open the menu later.
    EXPECT_FALSE(view.Pen().LongPressPending());
    const auto now = SkyAt(to);
    EXPECT_LT(AzimuthApart(now.first, grabbed.first), 1.5);
    EXPECT_NEAR(now.second, grabbed.second, 1.5);
}

TEST_F(NokraViewMouseTest, ARightClickOpensTheLongPressMenuWhateverTheTapMenuOptionSays)
{
    CNokraView& view = MakeView();
    // The option has to be off here, or the menu could be put down to it instead of the right
    // button.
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

// The finger's gestures, with synthesized touch events from a touch screen.
TEST_F(NokraViewMouseTest, OnAFreshTouchProfileALongPressOpensTheTapMenuAndAStoredChoiceStays)
{
    // Created before the view, so that the view starts with a touch screen present; the tap menu's
    // default checked below depends on that.
    QPointingDevice* screen = QTest::createTouchDevice();
    CNokraView& view = MakeView();
    EXPECT_TRUE(view.State().settings.m_popup);
    const QPoint at(view.State().m_chartLeft + view.State().m_chartRadius, view.State().m_chartRadius);
    QTest::touchEvent(&view, screen).press(0, at);
    // The finger stays down during the wait, since lifting it would end the long press.
    ASSERT_TRUE(WaitFor([&] { return frame_->OpenPopup() != nullptr; }, 3000));
    frame_->OpenPopup()->close();
    QTest::touchEvent(&view, screen).release(0, at);

    // A profile that chose no tap menu keeps that.
    profile_.WriteProfileInt("SETTING", "POPUP", 0);
    CNokraView& kept = MakeView();
    EXPECT_FALSE(kept.State().settings.m_popup);
    // Pen and mouse chosen in the options: no tap menu on its own either.
    profile_.WriteProfileString("SETTING", "POPUP", QString());
    // The touch device made above is still there, so it is the stored 2 that keeps the menu off.
    profile_.WriteProfileInt("TOUCH", "SCREEN", 2);
    EXPECT_FALSE(MakeView().State().settings.m_popup);
}

TEST_F(NokraViewMouseTest, APinchZoomsTheZoomViewAboutItsCentreAndOpensItElsewhere)
{
    QPointingDevice* screen = QTest::createTouchDevice();
    CNokraView& view = MakeView();
    ASSERT_EQ(view.State().settings.m_screenMode, ScreenMode::AllSky);
    const QPoint centre(view.State().m_chartLeft + view.State().m_chartRadius, view.State().m_chartRadius);
    // Spreading two fingers on the chart: "Zoom In" at their centre.
    QTest::touchEvent(&view, screen).press(0, centre - QPoint(20, 0)).press(1, centre + QPoint(20, 0));
    // The fingers go from 40 to 60 to 120 pixels apart, their centre staying on the zenith.
    QTest::touchEvent(&view, screen).move(0, centre - QPoint(30, 0)).move(1, centre + QPoint(30, 0));
    QTest::touchEvent(&view, screen).move(0, centre - QPoint(60, 0)).move(1, centre + QPoint(60, 0));
    QTest::touchEvent(&view, screen).release(0, centre - QPoint(60, 0)).release(1, centre + QPoint(60, 0));
    Settle();
    ASSERT_EQ(view.State().settings.m_screenMode, ScreenMode::Zoom);

    // In the zoom view (as the wheel's test opens it, away from the zenith)
    // the sky under the fingers' centre stays there.
    CNokraView& zoom = MakeView();
    ASSERT_TRUE(CommandTable::Standard().Execute(32860, *frame_));
    Settle();
    const QPoint middle(zoom.width() * 3 / 4, zoom.height() / 3);
    const auto under = SkyAt(middle);
    const int before = Zoom();
    QTest::touchEvent(&zoom, screen).press(0, middle - QPoint(0, 20)).press(1, middle + QPoint(0, 20));
    // Half the distance grows 21, 24 and so on to 39, and the release is at 40: from 40 to 80
    // pixels apart, a doubling. Settling after each move lets the view follow step by step.
    for (int half = 21; half <= 40; half += 3) {
        QTest::touchEvent(&zoom, screen).move(0, middle - QPoint(0, half)).move(1, middle + QPoint(0, half));
        Settle();
    }
    QTest::touchEvent(&zoom, screen).release(0, middle - QPoint(0, 40)).release(1, middle + QPoint(0, 40));
    Settle();
    // Three notches as the wheel's, each keeping the point within its 1.5°.
    EXPECT_GE(Zoom(), before * 13 / 10);
    // The limit is 6 degrees: 4.5 for three notches and 1.5 to spare. It is a distance on the
    // sphere, as azimuth alone exaggerates small shifts high in the sky.
    EXPECT_LT(Apart(SkyAt(middle), under), 3 * 1.5 + 1.5);

    // Closing them zooms out again.
    const int zoomed = Zoom();
    // The reverse pinch: from 120 to 60 pixels apart, with a first small move of one pixel per
    // finger.
    QTest::touchEvent(&zoom, screen).press(0, middle - QPoint(0, 60)).press(1, middle + QPoint(0, 60));
    QTest::touchEvent(&zoom, screen).move(0, middle - QPoint(0, 59)).move(1, middle + QPoint(0, 59));
    QTest::touchEvent(&zoom, screen).move(0, middle - QPoint(0, 30)).move(1, middle + QPoint(0, 30));
    QTest::touchEvent(&zoom, screen).release(0, middle - QPoint(0, 30)).release(1, middle + QPoint(0, 30));
    Settle();
    EXPECT_LT(Zoom(), zoomed);
}

TEST_F(NokraViewMouseTest, AFingerDragTurnsTheZoomViewAndADoubleTapZoomsIn)
{
    QPointingDevice* screen = QTest::createTouchDevice();
    CNokraView& view = MakeView();
    ASSERT_TRUE(CommandTable::Standard().Execute(32860, *frame_));
    Settle();
    const QPoint from(view.width() / 2, view.height() / 2);
    const QPoint to = from + QPoint(60, 40);
    const auto grabbed = SkyAt(from);
    QTest::touchEvent(&view, screen).press(0, from);
    QTest::touchEvent(&view, screen).move(0, from + QPoint(30, 20));
    QTest::touchEvent(&view, screen).move(0, to);
    QTest::touchEvent(&view, screen).release(0, to);
    // The view glides on a little after the finger has gone.
    const auto released = SkyAt(to);
    // Waits for a finished frame whose sky at the release point has turned by more than 0.01
    // degrees since the finger left. A view that stops dead fails here after three seconds.
    ASSERT_TRUE(WaitFor(
        [&] {
            return view.Frames().Shown().settings.m_zoomHeight != 0 && !view.Frames().InProgress()
                   && AzimuthApart(SkyAt(to).first, released.first) > 0.01;
        },
        3000));
    Settle();
    EXPECT_FALSE(view.Pen().LongPressPending());
    // Only the offset is halved, giving a point (15, 10) beyond the release, in the drag's
    // direction. The glide's length is not fixed exactly, hence the wide 6 degrees.
    const auto now = SkyAt(to + QPoint(30, 20) / 2);
    EXPECT_LT(AzimuthApart(now.first, grabbed.first), 6.0);

    // One tap shows what is there at once; a second on the same point zooms in.
    const int before = Zoom();
    QTest::touchEvent(&view, screen).press(0, from);
    QTest::touchEvent(&view, screen).release(0, from);
    // Checked without settling, so that no wait comes between the two taps and they can still
    // count as a double tap.
    EXPECT_EQ(Zoom(), before);
    QTest::touchEvent(&view, screen).press(0, from);
    QTest::touchEvent(&view, screen).release(0, from);
    Settle();
    EXPECT_GT(Zoom(), before);
}

// Finger-sized targets on a touch screen (the setting for a panel that
// reports none); pen and mouse keep the handheld's sizes.
TEST_F(NokraViewMouseTest, OnATouchScreenToolButtonsMenuRowsAndCheckBoxesAreNineMillimetresHigh)
{
    profile_.WriteProfileInt("TOUCH", "SCREEN", 1);
    MakeView();
    SettleStartUp();
    const int finger = FingerPixels(QGuiApplication::primaryScreen());
    // Guards the comparisons below, which a tiny finger size would let pass trivially.
    EXPECT_GE(finger, 30);
    int buttons = 0;
    for (QToolButton* button : frame_->findChildren<QToolButton*>()) {
        // Hidden buttons are left out, as their height need not be the one a user would meet.
        if (!button->isVisible())
            continue;
        ++buttons;
        EXPECT_GE(button->height(), finger) << button->text().toStdString();
    }
    // Makes sure the loop really measured some buttons.
    EXPECT_GT(buttons, 3);
    QCheckBox box(QStringLiteral("square"));
    // The box is never shown, so the style has to be applied by hand before its size hint is read.
    box.ensurePolished();
    EXPECT_GE(box.sizeHint().height(), finger);
}

TEST_F(NokraViewMouseTest, WithPenAndMouseChosenTheTargetsKeepTheirSize)
{
    profile_.WriteProfileInt("TOUCH", "SCREEN", 2);
    MakeView();
    SettleStartUp();
    const int finger = FingerPixels(QGuiApplication::primaryScreen());
    EXPECT_FALSE(qApp->styleSheet().contains(QStringLiteral("min-height"))) << qApp->styleSheet().toStdString();
    QCheckBox box(QStringLiteral("square"));
    EXPECT_LT(box.sizeHint().height(), finger);
}

// The way of pointing chosen on the options' third page sizes the targets
// at once and is kept in TOUCH/SCREEN.
TEST_F(NokraViewMouseTest, TouchChosenInTheOptionsMakesTheTargetsFingerSizedAtOnce)
{
    // Starting from pen and mouse means that the finger sizes at the end can come only from the
    // choice made in the dialog.
    profile_.WriteProfileInt("TOUCH", "SCREEN", 2);
    MakeView();
    SettleStartUp();
    const int finger = FingerPixels(QGuiApplication::primaryScreen());
    int pages = 0;
    bool offered = false;
    QTimer poll;
    poll.setInterval(20);
    // Dispatch() below does not return while the option pages are open, so this timer works them
    // from inside their modal loop. Each tick handles at most one visible page and accepts it; the
    // final count must match OptionPages().
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* page = qobject_cast<COptionPage*>(QApplication::activeModalWidget());
        if (page == nullptr || !page->isVisible())
            return;
        ++pages;
        if (page->windowTitle() == QStringLiteral("Option 3")) {
            offered = true;
            // The index in the list equals the stored number: 2 is read back as entry 2, and entry
            // 1 is stored as 1.
            EXPECT_EQ(page->Choice(1130)->currentIndex(), 2); // pen and mouse, as stored
            page->Choice(1130)->setCurrentIndex(1);
        }
        // Pages other than the third are accepted unchanged; one left open would keep Dispatch()
        // from returning.
        page->accept();
    });
    poll.start();
    frame_->Dispatch(CommandId::Options);
    poll.stop();
    EXPECT_EQ(pages, static_cast<int>(OptionPages().size()));
    EXPECT_TRUE(offered);
    // The default of 0 differs from the expected 1, so a missing entry cannot pass for a stored
    // choice.
    EXPECT_EQ(profile_.GetProfileInt("TOUCH", "SCREEN", 0), 1);
    QCheckBox box(QStringLiteral("square"));
    box.ensurePolished();
    EXPECT_GE(box.sizeHint().height(), finger);
}

} // namespace
} // namespace nokra
