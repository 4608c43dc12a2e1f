/*
 * The navigator is tested in two layers: ZoomNavigatorState, which does the arithmetic on azimuth,
 * height and zoom, and the panel that shows these values and changes them. The panel reports
 * through two signals, ValuesEdited for edits that move the marker and DrawRequested for a redraw,
 * and spies count both. Scroll bars and the In and Out buttons redraw at once, while typed values
 * only make the panel offer its Draw button. Many tests therefore click Draw first, to start with
 * nothing on offer.
 */
#include "dialogs/ZoomNavigatorDlg.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace nokra {
namespace {

TEST(ZoomNavigatorStateTest, AnglesConvertBetweenTheViewAndTheNavigator)
{
    struct Case {
        int angle;
        int azimuth;
    };
    for (const Case c : {Case{300, 30}, Case{0, 90}, Case{90, 180}, Case{270, 0}, Case{-10, 80}}) {
        ZoomNavigatorState n;
        // The azimuth is the angle plus 90, wrapped into 0 to 359: 300 gives 390 and so 30, and
        // -10 gives 80. The way back returns a wrapped angle too, so -10 comes back as 350.
        n.SetAngle(c.angle);
        EXPECT_EQ(n.azimuthFromSouth, c.azimuth) << c.angle;
        EXPECT_EQ(n.GetAngle(), (c.angle + 360) % 360);
    }
}

TEST(ZoomNavigatorStateTest, ZoomStepsAndTheTurningStep)
{
    struct Case {
        int from, in, out, step;
    };
    // Zooming in adds a tenth and drops the fraction, 149 to 163.9 to 163, with 900 as the
    // ceiling. Zooming out divides by 1.1 and goes up to a whole number, 50 to 45.45 to 46, with
    // 30 as the floor. The turning step shrinks from 10 to 1 as the zoom grows.
    for (const Case c :
         {Case{50, 55, 46, 10}, Case{850, 900, 773, 1}, Case{900, 900, 819, 1}, Case{32, 35, 30, 10},
          Case{30, 33, 30, 10}, Case{149, 163, 136, 5}, Case{249, 273, 227, 3}, Case{349, 383, 318, 2}}) {
        // Both calls change the state in place, so each gets its own copy of the starting values.
        ZoomNavigatorState in{0, 45, c.from}, out{0, 45, c.from};
        in.ZoomIn();
        out.ZoomOut();
        EXPECT_EQ(in.zoom, c.in) << c.from;
        EXPECT_EQ(out.zoom, c.out) << c.from;
        EXPECT_EQ(ZoomNavigatorState({0, 45, c.from}).Step(), c.step) << c.from;
    }
}

// Shows the panel on an active parent window, since the focus and key tests need one, with azimuth
// 30, height 45 and zoom 60. The spies are declared after the panel because they connect to it
// while being built. Only edited_ is cleared at the end; a test that needs a fresh count of draws
// clears drawn_ itself.
class ZoomNavigatorDlgTest : public ::testing::Test {
protected:
    ZoomNavigatorDlgTest()
        : panel_(&parent_), edited_(&panel_, &CZoomNavigatorDlg::ValuesEdited),
          drawn_(&panel_, &CZoomNavigatorDlg::DrawRequested)
    {
        parent_.resize(320, 240);
        parent_.show();
        parent_.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&parent_));
        panel_.SetValues({30, 45, 60});
        edited_.clear();
    }
    static void Key(QWidget* w, int key)
    {
        // focusWidget() may be null. The assertion then leaves this helper only, and the test
        // itself runs on.
        ASSERT_NE(w, nullptr);
        QTest::keyClick(w, static_cast<Qt::Key>(key));
    }

    QWidget parent_;
    CZoomNavigatorDlg panel_;
    QSignalSpy edited_;
    QSignalSpy drawn_;
};

TEST(NavigatorSpinTest, AHeldArrowStepsByOneThenTwoThenFour)
{
    // The pairs stand on both sides of each change: 1999 ms still steps by 1 and 2000 by 2, 4999
    // by 2 and 5000 by 4.
    const std::pair<qint64, int> schedule[] = {{0, 1}, {1999, 1}, {2000, 2}, {4999, 2}, {5000, 4}, {60000, 4}};
    for (const auto& [heldMs, step] : schedule)
        EXPECT_EQ(NavigatorSpinStep(heldMs), step) << heldMs;
}

TEST_F(ZoomNavigatorDlgTest, TheSpinArrowsSpeedUpOnThePanelsScheduleNotQts)
{
    auto* altitude = static_cast<NavigatorSpin*>(panel_.AltitudeField());
    EXPECT_FALSE(altitude->isAccelerated());
    qint64 held = 0;
    // The clock reads the local variable by reference, so setting held stands in for holding the
    // arrow and no real time passes.
    altitude->SetHoldClock([&] { return held; });
    // From 45 the three steps add 1, add 2 and take off 4, giving 46, 48 and 44.
    altitude->stepBy(1);
    EXPECT_EQ(altitude->value(), 46);
    held = 2500;
    altitude->stepBy(1);
    EXPECT_EQ(altitude->value(), 48);
    held = 6000;
    altitude->stepBy(-1);
    EXPECT_EQ(altitude->value(), 44);
}

TEST_F(ZoomNavigatorDlgTest, ValuesTheViewChangedOfferDrawAndStartingValuesDoNot)
{
    QTest::mouseClick(panel_.DrawButton(), Qt::LeftButton); // the new panel's Draw is taken
    ASSERT_FALSE(panel_.DrawOffered());
    // SetValues() sets a starting point and offers nothing; ShowChangedValues() below fills the
    // same fields but does offer Draw.
    panel_.SetValues({40, 50, 70});
    EXPECT_FALSE(panel_.DrawOffered());
    drawn_.clear();
    panel_.ShowChangedValues({41, 50, 80});
    EXPECT_TRUE(panel_.DrawOffered());
    EXPECT_EQ(panel_.AzimuthField()->value(), 41);
    EXPECT_EQ(panel_.ZoomField()->value(), 80);
    EXPECT_EQ(panel_.Values().azimuthFromSouth, 41);
    EXPECT_EQ(panel_.Values().height, 50);
    EXPECT_EQ(panel_.Values().zoom, 80);
    EXPECT_EQ(drawn_.count(), 0); // offered, not drawn
}

TEST_F(ZoomNavigatorDlgTest, TheScrollBarsStepByTheZoomsStepAndRedraw)
{
    // The bar's low end is the high altitude, so a step towards its minimum raises the height: 45
    // plus the step of 10 at zoom 60 is 55.
    panel_.TiltBar()->triggerAction(QAbstractSlider::SliderSingleStepSub); // up
    EXPECT_EQ(panel_.Values().height, 55);
    EXPECT_EQ(panel_.AltitudeField()->value(), 55);
    EXPECT_EQ(drawn_.count(), 1);
    panel_.SetValues({30, 80, 60});
    panel_.TiltBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
    // 80 plus 10 would be 90, so the limit of 84 takes hold.
    EXPECT_EQ(panel_.Values().height, 84); // never above 84
    panel_.SetValues({30, 8, 400});
    panel_.TiltBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(panel_.Values().height, 7); // step 1 at zoom 400
    panel_.SetValues({30, 5, 60});
    panel_.TiltBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(panel_.Values().height, 4); // never below 4

    panel_.SetValues({5, 45, 60});
    panel_.TurnBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    // 5 less 10 is -5, which wraps to 355; the step back passes 360 and returns to 5.
    EXPECT_EQ(panel_.Values().azimuthFromSouth, 355);
    panel_.TurnBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(panel_.Values().azimuthFromSouth, 5);
    // Four moves of the tilt bar and two of the turn bar make six draws, so the SetValues() calls
    // between them add none.
    EXPECT_EQ(drawn_.count(), 6);
}

TEST_F(ZoomNavigatorDlgTest, InAndOutZoomAndRedraw)
{
    panel_.SetValues({30, 45, 50});
    QTest::mouseClick(panel_.DrawButton(), Qt::LeftButton); // uncovers In and out
    ASSERT_FALSE(panel_.DrawOffered());
    QTest::mouseClick(panel_.InButton(), Qt::LeftButton);
    EXPECT_EQ(panel_.Values().zoom, 55);
    QTest::mouseClick(panel_.OutButton(), Qt::LeftButton);
    EXPECT_EQ(panel_.Values().zoom, 50);
    // The click on Draw counts as well, then In and Out with one draw each.
    EXPECT_EQ(drawn_.count(), 3);
    EXPECT_FALSE(panel_.DrawOffered());
}

TEST_F(ZoomNavigatorDlgTest, TheAzimuthSpinRunsBackwardsAndWraps)
{
    panel_.SetValues({0, 45, 60});
    panel_.AzimuthField()->stepBy(1); // the up arrow lowers the number
    EXPECT_EQ(panel_.Values().azimuthFromSouth, 359);
    panel_.AzimuthField()->stepBy(-1);
    EXPECT_EQ(panel_.Values().azimuthFromSouth, 0);
    // The altitude spin reaches 86, beyond the scroll bar's 84.
    panel_.SetValues({0, 85, 60});
    // Five steps from 85 would reach 90, so the field stops at its own limit.
    panel_.AltitudeField()->stepBy(5);
    EXPECT_EQ(panel_.Values().height, 86);
}

TEST_F(ZoomNavigatorDlgTest, TypingMovesTheMarkerAndOffersDrawWithoutRedrawing)
{
    QTest::mouseClick(panel_.DrawButton(), Qt::LeftButton);
    drawn_.clear();
    ASSERT_FALSE(panel_.DrawOffered());
    QLineEdit* edit = panel_.AltitudeField()->findChild<QLineEdit*>();
    // Selecting the old text makes the typed digits replace it instead of joining it.
    edit->selectAll();
    QTest::keyClicks(edit, "30");
    EXPECT_EQ(panel_.Values().height, 30);
    // Two keys are typed and each may signal a change, so only a lower bound is checked.
    EXPECT_GE(edited_.count(), 1);
    EXPECT_EQ(drawn_.count(), 0);
    EXPECT_TRUE(panel_.DrawOffered());
    QTest::mouseClick(panel_.DrawButton(), Qt::LeftButton);
    EXPECT_EQ(drawn_.count(), 1);
    EXPECT_FALSE(panel_.DrawOffered());
    // Typing the zoom offers Draw but moves no marker.
    edited_.clear();
    QLineEdit* zoom = panel_.ZoomField()->findChild<QLineEdit*>();
    zoom->selectAll();
    QTest::keyClicks(zoom, "120");
    EXPECT_EQ(edited_.count(), 0);
    EXPECT_TRUE(panel_.DrawOffered());
}

TEST_F(ZoomNavigatorDlgTest, EnterWalksTheFieldsAndReachesDraw)
{
    panel_.SetAutoEnter(true);
    // Draw has to be out of the way first, since with it on offer Enter in the zoom field would
    // redraw instead of going round to the azimuth.
    QTest::mouseClick(panel_.DrawButton(), Qt::LeftButton);
    drawn_.clear();
    panel_.AzimuthField()->setFocus();
    Key(QApplication::focusWidget(), Qt::Key_Return);
    // The focus may be on the spin box or on the line edit inside it, so both are accepted.
    EXPECT_TRUE(panel_.AltitudeField()->hasFocus()
                || panel_.AltitudeField()->isAncestorOf(QApplication::focusWidget()));
    Key(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(panel_.ZoomField()->isAncestorOf(QApplication::focusWidget()) || panel_.ZoomField()->hasFocus());
    Key(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(panel_.AzimuthField()->isAncestorOf(QApplication::focusWidget()) || panel_.AzimuthField()->hasFocus());
    EXPECT_EQ(drawn_.count(), 0);

    // With Draw showing, Enter in the zoom field redraws instead.
    panel_.AltitudeField()->stepBy(1);
    // The altitude step has brought Draw back, which changes what Enter does in the zoom field.
    ASSERT_TRUE(panel_.DrawOffered());
    panel_.ZoomField()->setFocus();
    Key(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(drawn_.count(), 1);
    EXPECT_FALSE(panel_.DrawOffered());
    // Escape never closes the panel.
    Key(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(panel_.isVisible());
}

TEST_F(ZoomNavigatorDlgTest, WithoutAutoEnterEnterDoesNothing)
{
    panel_.SetAutoEnter(false);
    panel_.AzimuthField()->setFocus();
    Key(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(panel_.AzimuthField()->isAncestorOf(QApplication::focusWidget()) || panel_.AzimuthField()->hasFocus());
    EXPECT_EQ(drawn_.count(), 0);
}

} // namespace
} // namespace nokra
