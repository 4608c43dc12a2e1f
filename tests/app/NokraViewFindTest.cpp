#include "BundledSkyWindow.h"
#include "astro/Planets.h"
#include "astro/SunMoon.h"
#include "catalogue/SkyObject.h"
#include "commands/CommandIds.h"
#include "commands/CommandTable.h"
#include "dialogs/FindDlg.h"
#include "frame/TouchTargets.h"
#include "overlays/BodyAppearance.h"
#include "render/Projection.h"
#include "render/ShownInstant.h"
#include "settings/ViewSettings.h"
#include "support/BundledData.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <gtest/gtest.h>

namespace nokra {
namespace {

// 2003-03-21 21:00 at the default place (+9 h): the Orion Nebula low in the
// west, Jupiter high in the south, Antares still below the horizon (it
// rises at 23:41), the Southern Cross never above it.
class NokraViewFindTest : public BundledSkyWindowTest {
protected:
    NokraViewFindTest() : BundledSkyWindowTest(astro::DateTime{2003, 3, 5, 21, 12, 0, 0, 0}) {}

    // Runs "Find..." through its command, typing text and pressing Enter;
    // what the dialog showed is kept.
    int TypeAndEnter(const QString& text)
    {
        int result = -1;
        view_->Finder().SetDialogRunner([&](QDialog& dialog) {
            auto& find = static_cast<CFindDlg&>(dialog);
            QTest::keyClicks(find.NameField(), text);
            for (int i = 0; i < find.Matches()->count(); ++i)
                lines_ << find.Matches()->item(i)->text();
            QTest::keyClick(find.NameField(), Qt::Key_Return);
            note_ = find.Note()->text();
            result = find.result();
            return result;
        });
        EXPECT_TRUE(CommandTable::Standard().Execute(32970, *frame_));
        return result;
    }

    QStringList lines_;
    QString note_;
};

TEST_F(NokraViewFindTest, ChoosingAnObjectAboveTheHorizonTurnsTheZoomViewOnItAndTapsIt)
{
    CNokraView& view = MakeView();
    SettleStartUp(); // a later redraw would take the information away
    EXPECT_EQ(TypeAndEnter(QStringLiteral("m 42")), QDialog::Accepted);
    ASSERT_FALSE(lines_.isEmpty());
    EXPECT_TRUE(lines_.first().startsWith(QStringLiteral("M42  星雲・星団"))) << lines_.first().toStdString();
    EXPECT_LE(lines_.size(), CFindDlg::kShownMatches);
    EXPECT_TRUE(note_.isEmpty());
    EXPECT_TRUE(prompts_.asked.isEmpty()); // no "Moving ?" question
    EXPECT_EQ(view.State().settings.m_screenMode, ScreenMode::Zoom);
    ASSERT_NE(view.State().m_tapRecord, nullptr);
    EXPECT_EQ(view.State().m_tapRecord->Designation().substr(3), "M42");

    // Its information shows with the frame that shows it, near the centre.
    ASSERT_TRUE(WaitFor([&] { return view.Finder().PendingFound() == nullptr; }, 10000));
    Settle();
    EXPECT_TRUE(view.InformationText().contains("M42")) << view.InformationText().toStdString();
    const QPoint centre(view.width() / 2, view.height() / 2);
    const QPoint aim(view.State().m_popupPointX, view.State().m_popupPointY);
    EXPECT_LT((aim - centre).manhattanLength(), view.width() / 4);
}

// A found object waiting for its frame, and the tapped object, are let go
// when their records are about to leave the document, and only then.
TEST_F(NokraViewFindTest, AFoundObjectIsLetGoWhenItsRecordsLeaveTheDocument)
{
    CNokraView& view = MakeView();
    SettleStartUp();
    ASSERT_TRUE(view.FindAndShow(QStringLiteral("M42")));
    const CSkyObject* found = view.Finder().PendingFound();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(view.State().m_tapRecord, found);

    document_.ClearUserTaps(); // not among them: kept
    EXPECT_EQ(view.Finder().PendingFound(), found);
    EXPECT_EQ(view.State().m_tapRecord, found);

    ASSERT_TRUE(document_.ClearOrbits()); // every record a view points at
    EXPECT_EQ(view.Finder().PendingFound(), nullptr);
    EXPECT_EQ(view.State().m_tapRecord, nullptr);
    Settle();
    EXPECT_TRUE(view.InformationText().isEmpty()) << view.InformationText().toStdString();
}

// The zoom view turns by whole degrees, which would leave a found object up
// to a degree off the centre: a large chart adds the fractions.
TEST_F(NokraViewFindTest, AFoundObjectStandsAtTheZoomViewsCentre)
{
    CNokraView& view = MakeView(480, 640);
    SettleStartUp();
    ASSERT_EQ(TypeAndEnter(QStringLiteral("alpha Ori")), QDialog::Accepted) << note_.toStdString();
    ASSERT_TRUE(WaitFor([&] { return view.Finder().PendingFound() == nullptr; }, 10000));
    Settle();
    const ViewState& state = view.State();
    ASSERT_TRUE(state.m_fineAim);
    EXPECT_GT(std::abs(state.m_fineAim->angleFraction) + std::abs(state.m_fineAim->heightFraction), 0.05);
    const QPoint centre(state.m_clientRect.Width() / 2, state.m_chartDiameter / 2);
    const QPoint drawn(state.m_popupPointX, state.m_popupPointY);
    EXPECT_LE((drawn - centre).manhattanLength(), 2) << drawn.x() << "," << drawn.y();
}

TEST_F(NokraViewFindTest, AnObjectBelowTheHorizonIsNotJumpedToAndItsRiseIsSaid)
{
    CNokraView& view = MakeView();
    const int mode = view.State().settings.m_screenMode;
    EXPECT_EQ(TypeAndEnter(QStringLiteral("alpha Sco")), QDialog::Rejected);
    // Its rise by the almanac convention (-34'): PyEphem 4.1.4 gives 23:37:19.
    EXPECT_EQ(note_, QStringLiteral("α Sco は地平線の下です。次に昇るのは 3/21 23:38 です。"));
    EXPECT_EQ(view.State().settings.m_screenMode, mode);

    lines_.clear();
    TypeAndEnter(QStringLiteral("alpha1 Cru"));
    EXPECT_EQ(note_, QStringLiteral("α¹ Cru はここでは昇りません。"));
}

// Enter in the shown dialog chooses as a click does: the dialog stays open
// on an object below the horizon and says when it rises.
TEST_F(NokraViewFindTest, EnterOnAnObjectBelowTheHorizonShowsTheSameNoteAsAClick)
{
    MakeView();
    QString afterEnter, afterClick;
    bool openAfterEnter = false, openAfterClick = false;
    view_->Finder().SetDialogRunner([&](QDialog& dialog) {
        auto& find = static_cast<CFindDlg&>(dialog);
        dialog.show();
        dialog.activateWindow();
        find.NameField()->setFocus();
        QTest::keyClicks(find.NameField(), QStringLiteral("alpha Sco"));
        QTest::keyClick(find.NameField(), Qt::Key_Return);
        QCoreApplication::processEvents();
        afterEnter = find.Note()->text();
        openAfterEnter = dialog.isVisible() && dialog.result() != QDialog::Accepted;
        find.Note()->clear();
        QListWidget* list = find.Matches();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        QCoreApplication::processEvents();
        afterClick = find.Note()->text();
        openAfterClick = dialog.isVisible();
        dialog.hide();
        return dialog.result();
    });
    EXPECT_TRUE(CommandTable::Standard().Execute(32970, *frame_));
    EXPECT_EQ(afterClick, QStringLiteral("α Sco は地平線の下です。次に昇るのは 3/21 23:38 です。"));
    EXPECT_EQ(afterEnter, afterClick);
    EXPECT_TRUE(openAfterEnter);
    EXPECT_TRUE(openAfterClick);
}

TEST_F(NokraViewFindTest, TheRemoteFindTurnsToPlanetsAndAnswersFalseForNothing)
{
    CNokraView& view = MakeView();
    EXPECT_TRUE(view.FindAndShow(QStringLiteral("Jupitor")));
    EXPECT_EQ(view.State().m_tapRecord, &document_.GetSpecialObject(3));
    EXPECT_EQ(view.State().settings.m_screenMode, ScreenMode::Zoom);
    EXPECT_FALSE(view.FindAndShow(QStringLiteral("Vulcan")));
    EXPECT_FALSE(view.FindAndShow(QStringLiteral("アンタレス")));
}

TEST_F(NokraViewFindTest, AFrameBegunBeforeTheFindDoesNotShowItsInformation)
{
    // Frames drawn in the background: one of the whole sky is held in
    // progress, Sirius drawn in it, while Sirius is found.
    profile_.WriteProfileInt("PROC", "SANDCLOCK", 1);
    CNokraView& view = MakeView();
    SettleStartUp();
    ASSERT_EQ(view.State().settings.m_screenMode, ScreenMode::AllSky);
    std::promise<void> open;
    const std::shared_future<void> gate = open.get_future().share();
    std::atomic<int> entered{0};
    view.Frames().SetGate([&] {
        ++entered;
        gate.wait();
    });
    // The find and the release come from a timer, as the window may be
    // waiting for the held frame in a loop of its own by then.
    bool found = false;
    QTimer finder;
    QObject::connect(&finder, &QTimer::timeout, [&] {
        if (entered.load() == 0 || found)
            return;
        found = true;
        EXPECT_TRUE(view.FindAndShow(QStringLiteral("alpha CMa")));
        open.set_value();
    });
    const auto release = qScopeGuard([&] {
        if (!found)
            open.set_value();
        view.Frames().SetGate({});
    });
    finder.start(5);
    view.Refresh();
    ASSERT_TRUE(WaitFor([&] { return found; }));
    finder.stop();
    ASSERT_TRUE(WaitFor([&] { return view.Finder().PendingFound() == nullptr; }, 10000));
    Settle();
    // Told from the zoom view turned on it, and still shown once the frames
    // are done: the held frame's all-sky place is not where it is.
    EXPECT_GE(entered.load(), 2);
    EXPECT_EQ(view.Frames().Shown().settings.m_screenMode, ScreenMode::Zoom);
    EXPECT_TRUE(view.InformationText().contains(QStringLiteral("シリウス"))) << view.InformationText().toStdString();
    const QPoint centre(view.width() / 2, view.height() / 2);
    const QPoint aim(view.State().m_popupPointX, view.State().m_popupPointY);
    EXPECT_LT((aim - centre).manhattanLength(), view.width() / 4);
}

// Find and the list actions look names up in the document's index, built
// once and again only when the data it reads change: an orbit imported, a
// user tap added.
TEST_F(NokraViewFindTest, TheNameIndexIsBuiltOncePerDataChange)
{
    CNokraView& view = MakeView();
    SettleStartUp();
    EXPECT_TRUE(view.Finder().FindAndShow(QStringLiteral("M42")));
    const int builds = document_.NameIndexBuilds();
    EXPECT_GE(builds, 1);
    EXPECT_TRUE(view.Finder().FindAndShow(QStringLiteral("Jupiter")));
    QString error;
    EXPECT_TRUE(view.Lists().AddToList(QStringLiteral("Tonight"), QStringLiteral("M42"), error)) << error.toStdString();
    EXPECT_EQ(TypeAndEnter(QStringLiteral("m 42")), QDialog::Accepted);
    EXPECT_EQ(document_.NameIndexBuilds(), builds);

    // A name the data did not have is found once they have it.
    const auto vesta = [&] { return document_.Names()->Find(QStringLiteral("Vesta"), 1, NameIndex::Matching::Whole); };
    EXPECT_TRUE(vesta().empty());
    document_.ImportOrbits(OrbitSampleFile("mpcorb-sample.txt"));
    EXPECT_FALSE(vesta().empty());
    EXPECT_EQ(document_.NameIndexBuilds(), builds + 1);
    EXPECT_TRUE(view.Lists().AddToList(QStringLiteral("Tonight"), QStringLiteral("Vesta"), error))
        << error.toStdString();
    EXPECT_EQ(document_.NameIndexBuilds(), builds + 1);

    // An index held while the data change stays whole.
    const std::shared_ptr<const NameIndex> held = document_.Names();
    auto tap = std::make_unique<CSkyObject>();
    tap->SetSpectral("!TP!");
    tap->SetDesignation("MyPost");
    tap->m_type = 3;
    document_.AddUserTap(std::move(tap));
    EXPECT_FALSE(document_.Names()->Find(QStringLiteral("MyPost"), 1, NameIndex::Matching::Whole).empty());
    EXPECT_EQ(document_.NameIndexBuilds(), builds + 2);
    EXPECT_FALSE(held->Find(QStringLiteral("Vesta"), 1, NameIndex::Matching::Whole).empty());
}

// On a touch screen Find offers its completion from the second letter on, in
// rows a finger can hit, and a tap on one takes that object.
TEST_F(NokraViewFindTest, OnATouchScreenFindCompletesFromTwoLettersInFingerSizedRows)
{
    profile_.WriteProfileInt("TOUCH", "SCREEN", 1);
    CNokraView& view = MakeView();
    SettleStartUp();
    const int finger = FingerPixels(QGuiApplication::primaryScreen());
    bool oneLetterOffered = true;
    QString offered;
    int result = -1;
    view.Finder().SetDialogRunner([&](QDialog& dialog) {
        auto& find = static_cast<CFindDlg&>(dialog);
        dialog.show();
        QAbstractItemView* popup = find.Completion()->popup();
        QTest::keyClicks(find.NameField(), QStringLiteral("S"));
        oneLetterOffered = popup->isVisible();
        QTest::keyClicks(find.NameField(), QStringLiteral("ir"));
        EXPECT_TRUE(popup->isVisible());
        const QModelIndex first = popup->model()->index(0, 0);
        offered = first.data().toString();
        const QRect row = popup->visualRect(first);
        EXPECT_GE(row.height(), finger);
        QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, row.center());
        result = dialog.result();
        return result;
    });
    EXPECT_TRUE(CommandTable::Standard().Execute(32970, *frame_));
    EXPECT_FALSE(oneLetterOffered);
    EXPECT_TRUE(offered.startsWith(QStringLiteral("Sir"), Qt::CaseInsensitive)) << offered.toStdString();
    EXPECT_EQ(result, QDialog::Accepted);
    ASSERT_NE(view.State().m_tapRecord, nullptr);
    EXPECT_EQ(view.State().settings.m_screenMode, ScreenMode::Zoom);
}

} // namespace
} // namespace nokra

namespace nokra {
namespace {

// Out of the zoom view a Find turned to, the mode it left comes back as it
// was (its direction, turn and height), and the menus tick that.
TEST_F(NokraViewFindTest, LeavingTheFoundZoomViewBringsTheOtherModeBackAsItWas)
{
    struct Case {
        const char* what;
        int mode, direction, height;
        int directionCommand, heightCommand; // ticked when back
    };
    const Case cases[] = {
        {"all-sky chart facing south", ScreenMode::AllSky, 3, ViewHeight::Full, CommandId::FaceSouth, 0},
        {"direction view west, high", ScreenMode::Direction, 0, ViewHeight::High, CommandId::FaceWest,
         CommandId::Height60},
    };
    CNokraView& view = MakeView(480, 640);
    SettleStartUp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ViewSettings& s = view.State().settings;
        s.m_screenMode = c.mode;
        s.m_direction = c.direction;
        s.m_halfOffset = 0;
        s.m_viewHeight = c.height;
        Redraw();
        // Arcturus, low in the east: the zoom view faces east.
        ASSERT_TRUE(view.FindAndShow(QStringLiteral("alpha Boo")));
        Settle();
        ASSERT_EQ(s.m_screenMode, ScreenMode::Zoom);
        EXPECT_NE(s.m_direction, c.direction);
        ASSERT_TRUE(frame_->Dispatch(CommandId::Zoom));
        Settle();
        EXPECT_EQ(s.m_screenMode, c.mode);
        EXPECT_EQ(s.m_direction, c.direction);
        EXPECT_EQ(s.m_halfOffset, 0);
        EXPECT_EQ(s.m_viewHeight, c.height);
        EXPECT_TRUE(frame_->Action(c.directionCommand)->isChecked());
        EXPECT_FALSE(frame_->Action(CommandId::FaceEast)->isChecked());
        if (c.heightCommand != 0) {
            EXPECT_TRUE(frame_->Action(c.heightCommand)->isChecked());
        }
        // The frame shown is the mode's, facing its way.
        EXPECT_EQ(view.Frames().Shown().settings.m_direction, c.direction);
    }
}

} // namespace
} // namespace nokra

namespace nokra {
namespace {

// The sky's extent across the shown chart's diameter, in degrees, from the
// places of its top and bottom middle pixels.
double ShownFieldDegrees(const ViewState& shown)
{
    const int x = shown.m_clientRect.Width() / 2;
    const EquatorialPlace top = ScreenToEquatorial(shown, x, 0);
    const EquatorialPlace bottom = ScreenToEquatorial(shown, x, shown.m_chartDiameter);
    const double c = std::sin(top.dec) * std::sin(bottom.dec)
                     + std::cos(top.dec) * std::cos(bottom.dec) * std::cos(top.ra - bottom.ra);
    return std::acos(std::clamp(c, -1.0, 1.0)) * 180 / astro::kPi;
}

// Find on a large chart picks a zoom that shows what it found, whatever the
// zoom was: an object of a size three times across the field, a planet's
// disc a tenth of it.
TEST_F(NokraViewFindTest, FindZoomsToShowWhatItFound)
{
    CNokraView& view = MakeView(640, 480);
    SettleStartUp();
    struct Case {
        const char* name;
        int zoomBefore;
    };
    for (const Case& c : {Case{"M42", 900}, Case{"M81", 30}, Case{"M81", 900}, Case{"Jupitor", 50}}) {
        SCOPED_TRACE(std::string(c.name) + " from zoom " + std::to_string(c.zoomBefore));
        if (view.State().navigator)
            view.State().navigator->zoom = c.zoomBefore;
        else
            view.State().settings.m_zoomFactor = c.zoomBefore;
        ASSERT_TRUE(view.FindAndShow(QString::fromLatin1(c.name)));
        Settle();
        const ViewState& shown = view.Frames().Shown();
        const CSkyObject* found = view.State().m_tapRecord;
        ASSERT_NE(found, nullptr);
        const double field = ShownFieldDegrees(shown);
        if (found == &document_.GetSpecialObject(astro::Jupiter)) {
            BodyAppearance look;
            const astro::DateTime utc = ShownUniversalTime(shown);
            ASSERT_TRUE(
                AppearanceOf(astro::Jupiter, utc, {found->m_ra, found->m_dec}, astro::SunEquatorial(utc), look));
            EXPECT_NEAR(field, 10 * look.diameter * 180 / astro::kPi, 0.1 * field);
        } else {
            ASSERT_GT(found->m_majorArcmin, 0);
            EXPECT_NEAR(field, 3 * found->m_majorArcmin / 60.0, 0.1 * field);
        }
    }
}

} // namespace
} // namespace nokra
