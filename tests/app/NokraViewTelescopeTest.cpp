// The window drives the practice telescope: "Srew" on a pressed star, the
// controller's go-to with its history line, tracing marks on the chart, and
// what the user is told when the port is missing.
#include "BundledSkyWindow.h"
#include "ScriptedIndiPeer.h"
#include "SilentTerminal.h"
#include "app/NokraView.h"
#include "astro/Angles.h"
#include "catalogue/SkyObject.h"
#include "commands/CommandTable.h"
#include "document/NokraDoc.h"
#include "frame/MainFrame.h"
#include "frame/RemoteControl.h"
#include "platform/Clock.h"
#include "platform/Profile.h"
#include "telescope/MountOwner.h"
#include "telescope/PracticeMount.h"
#include "telescope/ScopeEquinox.h"
#include "telescope/ScopeSimulator.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cmath>
#include <gtest/gtest.h>

namespace nokra {
namespace {

constexpr double kDeg = astro::kPi / 180.0;

class NokraViewTelescopeTest : public BundledSkyWindowTest {
protected:
    NokraViewTelescopeTest()
        : BundledSkyWindowTest(astro::DateTime{2003, 3, 5, 21, 12, 0, 0, 0}) /* UTC: 21:00 at +9 h */
    {
        ScopeSimulator::Options options;
        options.slewDegPerSecond = 300.0;
        options.dateLinesDelayMs = 100;
        simulator_ = std::make_unique<ScopeSimulator>(options);
        QString error;
        EXPECT_TRUE(simulator_->OpenPseudoTerminal({}, error)) << error.toStdString();
        simulator_->Start();
        // Telescope control with tracing every half second, the automatic
        // update, and the direction view facing south-west, where Sirius
        // stands at this hour.
        profile_.WriteProfileString("TS", "PORT1", simulator_->PortName());
        profile_.WriteProfileInt("TS", "TRACE", 1);
        profile_.WriteProfileInt("TS", "TRACE_TIME", 0);
        profile_.WriteProfileInt("OPTION3", "TS_CTRL", 1);
        profile_.WriteProfileInt("SETTING", "MOVING", 1);
        profile_.WriteProfileInt("SCREEN", "END", 1);
        profile_.WriteProfileInt("VIEW", "STATUS", ScreenMode::Direction);
        profile_.WriteProfileInt("SETTING", "DIRECT", 3);
        profile_.WriteProfileInt("SCREEN", "HALF", 45);
    }
    ~NokraViewTelescopeTest() override
    {
        frame_.reset();
        simulator_->Stop();
    }

    // The telescope settings name the mount of an INDI server.
    void UseIndiServer(const test::ScriptedIndiPeer& server)
    {
        profile_.WriteProfileInt("TS", "KIND", MountKind::Indi);
        profile_.WriteProfileString("TS", "INDI_HOST", "127.0.0.1");
        profile_.WriteProfileInt("TS", "INDI_PORT", server.Port());
        profile_.WriteProfileString("TS", "INDI_DEVICE", test::kScriptedMount);
    }

    const CSkyObject* Sirius() const
    {
        for (const auto& r : document_.Catalogue())
            if (r->m_type == SkyType::Star && r->m_number == 2491)
                return r.get();
        return nullptr;
    }

    // Sirius's place in the equinox the practice telescope works in.
    astro::Equatorial SiriusOfDate() const
    {
        const CSkyObject* sirius = Sirius();
        astro::DateTime utc{2003, 3, 5, 21, 12, 0, 0, 0};
        return ToScopeEquinox({sirius->m_ra, sirius->m_dec}, utc, kEpochOfDate);
    }

    void ExpectTracingMarksNear(QPoint at)
    {
        ASSERT_TRUE(view_->Scope().TraceTimerRunning());
        ASSERT_TRUE(WaitFor([&] { return view_->Scope().Marker().has_value(); }));
        ASSERT_TRUE(WaitFor([&] { return !simulator_->Slewing(); }));
        // A step after the slew has ended marks where the telescope is, over
        // the frame on the window (the window keeps turning while the step
        // waits on the telescope, so a frame asked for earlier may land
        // meanwhile; the marks come after it).
        view_->Scope().OnTraceStep();
        ASSERT_TRUE(view_->Scope().Marker());
        ASSERT_TRUE(view_->Scope().TargetBox());
        EXPECT_LE((*view_->Scope().Marker() - at).manhattanLength(), 4);
        // The box is the pressed point through the inverse and back, which
        // truncates to whole pixels of the stretched direction view (X =
        // 1.3): up to 3 pixels across and 1 down.
        EXPECT_LE((*view_->Scope().TargetBox() - at).manhattanLength(), 4);
    }

    std::unique_ptr<ScopeSimulator> simulator_;
};

TEST_F(NokraViewTelescopeTest, SrewOnAPressedStarSlewsTheTelescopeThereAndTracesIt)
{
    CNokraView& view = MakeView();
    const std::optional<QPoint> at = DrawnAt(Sirius());
    ASSERT_TRUE(at) << "Sirius is not in the south-west view";
    view.State().m_popupPointX = at->x();
    view.State().m_popupPointY = at->y();
    ASSERT_TRUE(CommandTable::Standard().Execute(32870, *frame_));
    EXPECT_TRUE(prompts_.asked.isEmpty()) << prompts_.asked.join('|').toStdString();

    // The pressed point is turned back into a place to within a pixel.
    const astro::Equatorial target = SiriusOfDate();
    ASSERT_TRUE(WaitFor([&] { return !simulator_->Slewing(); }));
    EXPECT_NEAR(simulator_->RaDeg(), target.ra / kDeg, 0.3);
    EXPECT_NEAR(simulator_->DecDeg(), target.dec / kDeg, 0.3);
    EXPECT_TRUE(simulator_->Log().contains(":MS#"));
    ExpectTracingMarksNear(*at);
}

// "次へ" (Next) of an observing list with the telescope connected: the view
// turns on the object, the slew is offered, and the telescope goes where
// the frame draws it.
TEST_F(NokraViewTelescopeTest, NextInAListOffersTheSlewAndTheTelescopeGoesThere)
{
    CNokraView& view = MakeView();
    const std::optional<QPoint> at = DrawnAt(Sirius());
    ASSERT_TRUE(at);
    view.State().m_popupPointX = at->x();
    view.State().m_popupPointY = at->y();
    ASSERT_TRUE(CommandTable::Standard().Execute(32870, *frame_)); // connects
    ASSERT_TRUE(WaitFor([&] { return !simulator_->Slewing(); }));

    prompts_.answerYes = true;
    prompts_.asked.clear();
    ASSERT_TRUE(view.Lists().TurnTo(QStringLiteral("Procyon")));
    ASSERT_TRUE(prompts_.asked.size() == 1 && prompts_.asked[0].contains("Procyon"))
        << prompts_.asked.join('|').toStdString();
    ASSERT_TRUE(WaitFor([&] { return view.Finder().PendingFound() == nullptr; }, 10000));
    const CSkyObject* procyon = nullptr;
    for (const auto& r : document_.Catalogue())
        if (r->m_type == SkyType::Star && r->m_number == 2943)
            procyon = r.get();
    ASSERT_NE(procyon, nullptr);
    const astro::Equatorial target =
        ToScopeEquinox({procyon->m_ra, procyon->m_dec}, astro::DateTime{2003, 3, 5, 21, 12, 0, 0, 0}, kEpochOfDate);
    ASSERT_TRUE(WaitFor(
        [&] { return std::abs(simulator_->RaDeg() - target.ra / kDeg) < 0.5 && !simulator_->Slewing(); }, 10000));
    EXPECT_NEAR(simulator_->RaDeg(), target.ra / kDeg, 0.5);
    EXPECT_NEAR(simulator_->DecDeg(), target.dec / kDeg, 0.5);
}

TEST_F(NokraViewTelescopeTest, ControllerGotoOfTheTappedStarWritesTheHistoryAndTraces)
{
    CNokraView& view = MakeView();
    const std::optional<QPoint> at = DrawnAt(Sirius());
    ASSERT_TRUE(at);
    view.Tap(*at);
    ASSERT_EQ(view.State().m_tapRecord, Sirius());
    QString shownName;
    view.Scope().SetDialogRunners(
        [&](CTelescopeCtrlDlg& dialog) {
            shownName = dialog.m_name;
            dialog.Button("slew")->click();
            dialog.Button("close")->click();
        },
        {});
    view.Scope().OpenTelescopeController();
    ASSERT_TRUE(WaitFor([&] { return view.Scope().TraceTimerRunning(); }));
    EXPECT_TRUE(shownName.startsWith("Canis Major : ")) << shownName.toStdString();
    ASSERT_EQ(document_.PendingHistory().size(), 1);
    EXPECT_TRUE(document_.PendingHistory()[0].startsWith("Slew 2003/3/21 21:0 Canis Major : "));
    EXPECT_TRUE(document_.PendingHistory()[0].contains("赤経 06:4"));

    const astro::Equatorial target = SiriusOfDate();
    ASSERT_TRUE(WaitFor([&] { return !simulator_->Slewing(); }));
    EXPECT_NEAR(simulator_->RaDeg(), target.ra / kDeg, 0.01);
    EXPECT_NEAR(simulator_->DecDeg(), target.dec / kDeg, 0.01);
    ExpectTracingMarksNear(*at);
}

// A newcomer without a telescope: the practice telescope chosen in the
// settings, the controller opened on Capella slews it there.
TEST_F(NokraViewTelescopeTest, WithThePracticeTelescopeChosenTheControllerSlewsToCapella)
{
    profile_.WriteProfileInt("TS", "KIND", MountKind::Practice);
    profile_.WriteProfileInt("TS", "PRACTICE_RATE", 400);
    CNokraView& view = MakeView();
    const CSkyObject* capella = nullptr;
    for (const auto& r : document_.Catalogue())
        if (r->m_type == SkyType::Star && r->m_number == 1708)
            capella = r.get();
    ASSERT_NE(capella, nullptr);
    view.State().m_tapRecord = capella;
    QString status;
    view.Scope().SetDialogRunners(
        [&](CTelescopeCtrlDlg& dialog) {
            dialog.Button("slew")->click();
            status = dialog.StatusText();
            dialog.Button("close")->click();
        },
        {});
    view.Scope().OpenTelescopeController();
    ASSERT_TRUE(WaitFor([&] { return view.Scope().TraceTimerRunning(); })) << status.toStdString();
    PracticeMount* practice = nullptr;
    view.Scope().Owner()->Run([&](TelescopeMount& mount) { practice = dynamic_cast<PracticeMount*>(&mount); });
    ASSERT_NE(practice, nullptr);
    ASSERT_NE(practice->Simulator(), nullptr);
    astro::DateTime utc{2003, 3, 5, 21, 12, 0, 0, 0};
    const astro::Equatorial target = ToScopeEquinox({capella->m_ra, capella->m_dec}, utc, kEpochOfDate);
    ASSERT_TRUE(WaitFor([&] { return !practice->Simulator()->Slewing(); }));
    EXPECT_NEAR(practice->Simulator()->RaDeg(), target.ra / kDeg, 0.01);
    EXPECT_NEAR(practice->Simulator()->DecDeg(), target.dec / kDeg, 0.01);
    EXPECT_TRUE(simulator_->Log().isEmpty()); // the configured port was never used
}

// The window's remote control shows the shared telescope: a go-to from an
// LX200-style client of the owner shows in the D-Bus State.
TEST_F(NokraViewTelescopeTest, TheRemoteControlsStateShowsTheSharedTelescopeSlew)
{
    profile_.WriteProfileInt("TS", "KIND", MountKind::Practice);
    profile_.WriteProfileInt("TS", "PRACTICE_RATE", 100);
    MakeView();
    const auto telescope = [&] {
        return QJsonDocument::fromJson(CRemoteControl::StateJson(*frame_).toUtf8()).object()["telescope"].toObject();
    };
    EXPECT_FALSE(telescope()["connected"].toBool());
    std::shared_ptr<MountOwner> owner = view_->Scope().Owner();
    ASSERT_TRUE(owner->Acquire());
    ASSERT_TRUE(WaitFor([&] { return telescope()["connected"].toBool() && !telescope()["ra"].isNull(); }));
    ASSERT_TRUE(owner->Goto(79.5 * kDeg, 46.0 * kDeg).ok);
    ASSERT_TRUE(WaitFor([&] { return telescope()["slewing"].toBool(); }));
    ASSERT_TRUE(WaitFor([&] { return !telescope()["slewing"].toBool(); }));
    // J2000 degrees, from the place of date the mount reports.
    EXPECT_NEAR(telescope()["ra"].toDouble(), 79.5, 1.0);
    EXPECT_NEAR(telescope()["dec"].toDouble(), 46.0, 1.0);
    EXPECT_TRUE(telescope()["alt"].isDouble());
    EXPECT_TRUE(telescope()["az"].isDouble());
    owner->Release();
    ASSERT_TRUE(WaitFor([&] { return !telescope()["connected"].toBool(); }));
}

TEST_F(NokraViewTelescopeTest, ThePositionConfirmationIsShownWithoutAnIcon)
{
    CNokraView& view = MakeView();
    view.Scope().SetDialogRunners(
        [&](CTelescopeCtrlDlg& dialog) {
            dialog.Button("confirm")->click();
            dialog.Button("close")->click();
        },
        {});
    view.Scope().OpenTelescopeController();
    ASSERT_TRUE(WaitFor([&] { return !prompts_.asked.isEmpty(); }));
    ASSERT_EQ(prompts_.asked.size(), 1);
    EXPECT_TRUE(prompts_.asked[0].startsWith("tell 赤経：")) << prompts_.asked[0].toStdString();
}

TEST_F(NokraViewTelescopeTest, AMissingPortIsReportedAndNothingIsLeftHalfDone)
{
    profile_.WriteProfileString("TS", "PORT1", dir_.filePath("no-such-port"));
    CNokraView& view = MakeView();
    view.State().m_popupPointX = 200;
    view.State().m_popupPointY = 200;
    ASSERT_TRUE(CommandTable::Standard().Execute(32870, *frame_));
    EXPECT_EQ(prompts_.asked, QStringList({"stop Can't open the COMM port"}));
    EXPECT_FALSE(view.Scope().TraceTimerRunning());
    ASSERT_NE(view.Scope().LinkIfMade(), nullptr);
    EXPECT_FALSE(view.Scope().LinkIfMade()->m_inOperation);

    prompts_.asked.clear();
    ASSERT_TRUE(CommandTable::Standard().Execute(32872, *frame_));
    EXPECT_EQ(prompts_.asked, QStringList({"stop Can't open COMM port"}));
    EXPECT_FALSE(view.Scope().Marker());
}

// A controller that never answers: the window's event loop keeps turning
// while the link waits, so it repaints and answers D-Bus meanwhile.
TEST_F(NokraViewTelescopeTest, AWaitOnASilentControllerKeepsTheWindowAnswering)
{
    test::SilentTerminal controller;
    ASSERT_FALSE(controller.Path().isEmpty());
    profile_.WriteProfileString("TS", "PORT1", controller.Path());
    CNokraView& view = MakeView();

    bool commandRunning = false;
    bool turnedDuringTheWait = false;
    QTimer::singleShot(200, [&] {
        turnedDuringTheWait = commandRunning;
        controller.Close(); // the controller goes: the wait ends
    });
    commandRunning = true;
    ASSERT_TRUE(CommandTable::Standard().Execute(32872, *frame_)); // read where the telescope points
    commandRunning = false;
    EXPECT_TRUE(turnedDuringTheWait);
    EXPECT_TRUE(prompts_.asked.contains("stop No response")) << prompts_.asked.join('|').toStdString();
    EXPECT_FALSE(view.Scope().Marker());
}

TEST_F(NokraViewTelescopeTest, StartingWithTelescopeControlAsksForTheAutomaticUpdate)
{
    profile_.WriteProfileInt("SETTING", "MOVING", 0);
    CNokraView& view = MakeView();
    EXPECT_TRUE(view.Scope().QuestionPending());
    view.Scope().OnTelescopeQuestion(); // both questions answered No: control stays on
    EXPECT_EQ(prompts_.asked, QStringList({"ask Telescope is ON, Set Auto-update ?", "ask Off the telescope ?"}));
    EXPECT_EQ(view.State().settings.m_telescopeControl, 1);
    EXPECT_FALSE(view.State().settings.m_autoUpdate);

    prompts_.asked.clear();
    prompts_.answerYes = true;
    view.Scope().OnTelescopeQuestion();
    EXPECT_TRUE(view.State().settings.m_autoUpdate);
    EXPECT_TRUE(view.Ticks().AutoUpdateRunning());
    prompts_.asked.clear();
    view.Scope().OnTelescopeQuestion();
    EXPECT_EQ(prompts_.asked, QStringList({"inform Telescope controlling is ON"}));
}

TEST_F(NokraViewTelescopeTest, TraceMarksWhereTheTelescopePointsWithoutSlewing)
{
    CNokraView& view = MakeView();
    const std::optional<QPoint> at = DrawnAt(Sirius());
    ASSERT_TRUE(at);
    view.State().m_popupPointX = at->x();
    view.State().m_popupPointY = at->y();
    profile_.WriteProfileInt("TS", "TRACE", 0); // read when the link is made, at the first command
    ASSERT_TRUE(CommandTable::Standard().Execute(32870, *frame_));
    ASSERT_TRUE(WaitFor([&] { return !simulator_->Slewing(); }));
    ASSERT_TRUE(CommandTable::Standard().Execute(32872, *frame_));
    ASSERT_TRUE(view.Scope().Marker());
    EXPECT_LE((*view.Scope().Marker() - *at).manhattanLength(), 4);
}

TEST_F(NokraViewTelescopeTest, SrewSlewsAMountOfAnIndiServerAndTracesIt)
{
    test::ScriptedIndiPeer server({}); // it slews for 300 ms to where it is sent
    UseIndiServer(server);
    CNokraView& view = MakeView();
    const std::optional<QPoint> at = DrawnAt(Sirius());
    ASSERT_TRUE(at);
    view.State().m_popupPointX = at->x();
    view.State().m_popupPointY = at->y();
    ASSERT_TRUE(CommandTable::Standard().Execute(32870, *frame_));
    EXPECT_TRUE(prompts_.asked.isEmpty()) << prompts_.asked.join('|').toStdString();
    ASSERT_TRUE(view.Scope().TraceTimerRunning());

    // The traced mount is asked as the trace steps are: until it stands.
    TelescopeMount* mount = view.Scope().LinkIfMade();
    ASSERT_NE(mount, nullptr);
    bool slewing = true;
    ASSERT_TRUE(WaitFor([&] { return mount->QuerySlewing(slewing) && !slewing; }, 120000));
    view.Scope().OnTraceStep();
    ASSERT_TRUE(view.Scope().Marker());
    ASSERT_TRUE(view.Scope().TargetBox());
    EXPECT_LE((*view.Scope().Marker() - *at).manhattanLength(), 4);
    // Through the inverse and back, as in ExpectTracingMarksNear.
    EXPECT_LE((*view.Scope().TargetBox() - *at).manhattanLength(), 4);
    const astro::Equatorial target = SiriusOfDate();
    QString text;
    ASSERT_TRUE(mount->ReadPosition(text, true));
    EXPECT_NEAR(mount->m_raDeg, target.ra / kDeg, 0.3);
    EXPECT_NEAR(mount->m_decDeg, target.dec / kDeg, 0.3);
}

TEST_F(NokraViewTelescopeTest, AnIndiGotoStillUnderWayWhenTracingEndsIsReported)
{
    // A mount that slews and never arrives.
    test::ScriptedIndiPeer server({.gotoReply = [](test::ScriptedIndiPeer&, const std::string&) {
        return test::ScriptedIndiPeer::SetNumbers("EQUATORIAL_EOD_COORD", "Busy", 6.0, 30.0);
    }});
    UseIndiServer(server);
    CNokraView& view = MakeView();
    const std::optional<QPoint> at = DrawnAt(Sirius());
    ASSERT_TRUE(at);
    view.State().m_popupPointX = at->x();
    view.State().m_popupPointY = at->y();
    ASSERT_TRUE(CommandTable::Standard().Execute(32870, *frame_));
    ASSERT_TRUE(view.Scope().TraceTimerRunning());
    // The minute is over while the mount still slews.
    TelescopeMount* mount = view.Scope().LinkIfMade();
    mount->m_traceRemaining = mount->TraceInterval();
    view.Scope().OnTraceStep();
    EXPECT_EQ(prompts_.asked, QStringList({"stop The telescope did not reach the target within a minute"}));
    view.Scope().OnTraceStep(); // the step after the last ends the trace, without a second message
    EXPECT_FALSE(view.Scope().TraceTimerRunning());
    EXPECT_EQ(prompts_.asked.size(), 1);
}

} // namespace
} // namespace nokra
