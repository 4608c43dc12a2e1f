/*
 * Drives the controller dialog and the settings dialog without a user: a callback receives the
 * open dialog, presses its buttons and reads its state. For the controller dialog, the link mostly
 * talks to a scripted controller on a pseudo-terminal, while a recording host collects messages
 * and supplies prepared answers. Checks inside a callback concern the dialog; those after it
 * concern what outlives it, such as the history, the link, the profile and the controller's log.
 * Settings tests work on a profile in a temporary directory or build the dialog directly with a
 * function in place of the server query.
 */
#include "RecordingHost.h"
#include "ScriptedController.h"
#include "platform/Profile.h"
#include "telescope/TelescopeCtrlDlg.h"
#include "telescope/TelescopeDlg.h"
#include "telescope/TelescopeSettingsEdit.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

namespace nokra {
namespace {

using test::RecordingHost;
using test::ScriptedController;

// The literal is split after \xDF because a hex escape takes in following hex digits, and the 4
// and 1 of the minutes are such digits.
const test::Agreeable Agreeable{"06:43.9#", "-16\xDF"
                                            "41#"};

// Tuesday 5 March 2002, 21:07:00; the place and the offset from universal time keep their
// defaults.
SiteAndTime Site()
{
    SiteAndTime site;
    site.local = astro::DateTime{2002, 3, 2, 5, 21, 7, 0, 0};
    return site;
}

astro::DateTime Now() { return astro::DateTime{2002, 3, 2, 5, 21, 7, 0, 0}; }

// The parts of one dialog run. Members are built in the order declared and destroyed in reverse,
// so the link is gone before the host and the controller it talks to.
struct ControllerRun {
    explicit ControllerRun(ScriptedController::Script script)
        : controller(std::move(script)), link(host, test::QuickLimits())
    {
        link.m_portPath = controller.Path();
    }
    // Returns whether tracing should follow. The declination is fixed at -0.29 rad, and press acts
    // on the open dialog.
    bool Run(double ra, const std::function<void(CTelescopeCtrlDlg&)>& press)
    {
        return RunTelescopeController(link, host, "Sirius", ra, -0.29, history, Site, Now, nullptr, press);
    }
    ScriptedController controller;
    RecordingHost host;
    CTelescopeLink link;
    QString history;
};

TEST(TelescopeController, WithoutATargetSrewIsDisabledAndNothingTraces)
{
    ControllerRun t(Agreeable);
    QString name;
    bool srewEnabled = true;
    // A negative right ascension means no target, so the name given is replaced by the notice
    // checked below.
    const bool trace = t.Run(-1.0, [&](CTelescopeCtrlDlg& dialog) {
        name = dialog.m_name;
        srewEnabled = dialog.Button("slew")->isEnabled();
        EXPECT_EQ(dialog.StatusText(), "未接続状態");
        dialog.Button("close")->click();
    });
    EXPECT_EQ(name, "指定されていません(導入指示不可）");
    EXPECT_FALSE(srewEnabled);
    EXPECT_FALSE(trace);
    EXPECT_TRUE(t.controller.Log().isEmpty());
}

TEST(TelescopeController, SrewConnectsSlewsWritesTheHistoryAndAsksForTracing)
{
    ControllerRun t(Agreeable);
    QString status;
    const bool trace = t.Run(1.7678, [&](CTelescopeCtrlDlg& dialog) {
        // The click returns after the go-to has run, so the status can be read at once.
        dialog.Button("slew")->click();
        status = dialog.StatusText();
        EXPECT_FALSE(dialog.Button("slew")->isEnabled());
        dialog.Button("close")->click();
    });
    EXPECT_TRUE(trace);
    EXPECT_EQ(status, "導入コマンドを送りました");
    // 1.7678 rad is 6.7525 hours, 06:45:09; -0.29 rad is -16.6158 degrees, -16*36*57.
    EXPECT_EQ(t.history.toStdString(), "Slew 2002/3/5 21:7 Sirius 赤経 06:45:09 赤緯 -16*36*57 ");
    // One minute of tracing in milliseconds; the link stays connected for it after the dialog
    // closes.
    EXPECT_EQ(t.link.m_traceRemaining, 60000);
    EXPECT_TRUE(t.link.IsConnected());
}

TEST(TelescopeController, AFailedGotoShowsWhyAndDisconnectsOnClose)
{
    ControllerRun t([](const QByteArray& command) -> QByteArray {
        // Refuses the start of the slew and leaves the other commands to the agreeable script.
        return command == "MS" ? QByteArray("1Object Below Horizon#") : Agreeable(command);
    });
    QString status;
    const bool trace = t.Run(1.7678, [&](CTelescopeCtrlDlg& dialog) {
        dialog.Button("slew")->click();
        status = dialog.StatusText();
        EXPECT_TRUE(dialog.Button("slew")->isEnabled()); // may be tried again
        dialog.Button("close")->click();
    });
    EXPECT_FALSE(trace);
    EXPECT_EQ(status, "地平線下 MS:1Object Below Horizon#");
    EXPECT_TRUE(t.history.isEmpty());
    EXPECT_FALSE(t.link.IsConnected());
}

TEST(TelescopeController, SetNowAsksForTheAlignmentOnlyOnTheEtx70)
{
    struct Case {
        int type;
        QList<bool> answers;
        QStringList asked;
        bool sent;
    };
    // Each entry beginning with "ask" is a question and uses up one answer; a false ends the
    // sequence before anything is sent.
    const Case cases[] = {
        {0, {false}, {"ask Please confirm your AutoStar showing 'alignment'"}, false},
        {0,
         {true, true},
         {"ask Please confirm your AutoStar showing 'alignment'", "ask Will send region and Date/Time to AutoStar.",
          "Please do alignment, continue."},
         true},
        {1, {true}, {"ask Will send region and Date/Time to AutoStar.", "Please do alignment, continue."}, true},
        {1, {false}, {"ask Will send region and Date/Time to AutoStar."}, false},
    };
    for (const Case& c : cases) {
        ControllerRun t(Agreeable);
        t.link.m_type = c.type;
        t.host.answers = c.answers;
        QString status;
        t.Run(1.0, [&](CTelescopeCtrlDlg& dialog) {
            dialog.Button("setNow")->click();
            status = dialog.StatusText();
            dialog.Button("close")->click();
        });
        EXPECT_EQ(t.host.messages, c.asked) << c.type;
        // The local time is the first setting sent, so its command at the start of the log shows
        // that the sending began.
        EXPECT_EQ(t.controller.Log().startsWith(":SL 21:07:00#"), c.sent) << c.type;
        if (c.sent) {
            EXPECT_EQ(status, "設定しました");
        }
    }
}

TEST(TelescopeController, AMissingPortSaysItCannotConnect)
{
    RecordingHost host;
    CTelescopeLink link(host);
    link.m_portPath = "/dev/nokra-no-such-port";
    QString history;
    QString status;
    RunTelescopeController(link, host, "Sirius", 1.0, 0.0, history, Site, Now, nullptr, [&](CTelescopeCtrlDlg& dialog) {
        dialog.Button("confirm")->click();
        status = dialog.StatusText();
        dialog.Button("close")->click();
    });
    EXPECT_EQ(status, "Can't connect");
    EXPECT_EQ(host.messages, QStringList({"Can't connect"}));
}

TEST(TelescopeController, ClosingWhileACommandRunsIsRefused)
{
    ControllerRun t(Agreeable);
    t.Run(1.0, [&](CTelescopeCtrlDlg& dialog) {
        // Set by hand to look like a command in progress.
        t.link.m_status = LinkStatus::Waiting;
        dialog.Button("close")->click();
        EXPECT_EQ(dialog.result(), 0);
        EXPECT_EQ(t.host.messages, QStringList({"connecting Telescope"}));
        // Back to a state that allows closing, or the dialog would refuse again.
        t.link.m_status = LinkStatus::NotConnected;
    });
}

TEST(TelescopeSettings, TheDialogStoresTypePortPathsTracingAndEquinox)
{
    QTemporaryDir dir;
    Profile profile(dir.filePath("profile.ini"));
    RecordingHost host;
    CTelescopeLink link(host);
    link.LoadSettings(profile);
    EXPECT_EQ(link.m_portPath, "/dev/ttyUSB0");
    // The callback's result plays OK or Cancel: true stores the choices, false drops them.
    EditTelescopeSettings(link, profile, nullptr, [](CTelescopeDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Telescope");
        EXPECT_EQ(dialog.PathBox(2)->currentText(), "/dev/ttyACM0");
        dialog.TypeBox()->setCurrentIndex(1);
        // Button ids count from 0 and ports from 1, so id 2 is stored as COMPORT 3 and its path as
        // PORT3.
        dialog.PortGroup()->button(2)->click();
        dialog.PathBox(2)->setEditText("192.168.4.1:4030");
        dialog.TracerBox()->setChecked(true);
        dialog.IntervalGroup()->button(1)->click();
        dialog.EpochBox()->setCurrentIndex(1);
        return true;
    });
    // The default of -1 would show up for a key that was not written.
    EXPECT_EQ(profile.GetProfileInt("TS", "TYPE", -1), 1);
    EXPECT_EQ(profile.GetProfileInt("TS", "COMPORT", -1), 3);
    EXPECT_EQ(profile.GetProfileInt("TS", "TRACE", -1), 1);
    EXPECT_EQ(profile.GetProfileInt("TS", "TRACE_TIME", -1), 1);
    EXPECT_EQ(profile.GetProfileInt("TS", "EPOCH", -1), 1);
    EXPECT_EQ(profile.GetProfileString("TS", "PORT3", ""), "192.168.4.1:4030");
    EXPECT_EQ(link.m_portPath, "192.168.4.1:4030");
    EXPECT_EQ(link.TraceInterval(), 1000);

    // Cancelled, or asked for while an operation runs: nothing changes.
    link.m_inOperation = true;
    bool shown = false;
    // Sets the flag and accepts if called, so shown staying false proves that the dialog was not
    // opened.
    EditTelescopeSettings(link, profile, nullptr, [&](CTelescopeDlg&) { return shown = true; });
    EXPECT_FALSE(shown);
    link.m_inOperation = false;
    EditTelescopeSettings(link, profile, nullptr, [](CTelescopeDlg& dialog) {
        dialog.PortGroup()->button(0)->click();
        return false;
    });
    // Still the third port, though the cancelled dialog had chosen the first.
    EXPECT_EQ(link.m_comPort, 3);
}

TEST(TelescopeSettings, AnIndiServerIsChosenWithOneOfItsTelescopes)
{
    TelescopeSettings values;
    QString askedHost;
    int askedPort = 0;
    CTelescopeDlg dialog(values, {}, [&](const QString& host, int port, QString& error) {
        askedHost = host;
        askedPort = port;
        error.clear();
        return QStringList{"Telescope Simulator", "EQMod Mount"};
    });
    // Children of a window that is not shown report isVisible() as false, so the checks below need
    // this.
    dialog.show();
    EXPECT_TRUE(dialog.PathBox(0)->isVisible());
    EXPECT_FALSE(dialog.IndiHostEdit()->isVisible());
    dialog.KindBox()->setCurrentIndex(1);
    EXPECT_FALSE(dialog.PathBox(0)->isVisible());
    EXPECT_TRUE(dialog.IndiHostEdit()->isVisible());
    dialog.IndiHostEdit()->setText("observatory.local");
    // Differs from the default of 7624, so the search must have read the field.
    dialog.IndiPortBox()->setValue(7625);
    dialog.FindButton()->click();
    EXPECT_EQ(askedHost, "observatory.local");
    EXPECT_EQ(askedPort, 7625);
    EXPECT_EQ(dialog.IndiDeviceBox()->count(), 2);
    dialog.IndiDeviceBox()->setCurrentIndex(1);
    const TelescopeSettings chosen = dialog.Result();
    EXPECT_EQ(chosen.kind, 1);
    EXPECT_EQ(chosen.indiHost, "observatory.local");
    EXPECT_EQ(chosen.indiPort, 7625);
    EXPECT_EQ(chosen.indiDevice, "EQMod Mount");

    // A server that cannot be reached says so under the list.
    CTelescopeDlg unreachable(values, {}, [](const QString&, int, QString& error) {
        error = "No INDI server answers at localhost:7624";
        return QStringList{};
    });
    unreachable.FindButton()->click();
    EXPECT_EQ(unreachable.FindNote()->text(), "No INDI server answers at localhost:7624");
}

TEST(TelescopeSettings, AbsurdStoredValuesReadAsDefaults)
{
    QTemporaryDir dir;
    Profile profile(dir.filePath("profile.ini"));
    // 99999 lies outside the range of each of these keys, the port's upper limit being 65535.
    for (const char* key : {"TYPE", "COMPORT", "TRACE", "TRACE_TIME", "EPOCH", "KIND", "INDI_PORT"})
        profile.WriteProfileInt("TS", key, 99999);
    RecordingHost host;
    CTelescopeLink link(host);
    link.LoadSettings(profile);
    EXPECT_EQ(link.m_type, 0);
    EXPECT_EQ(link.m_comPort, 1);
    EXPECT_EQ(link.m_traceEnabled, 0);
    EXPECT_EQ(link.m_traceTime, 2);
    EXPECT_EQ(link.m_epoch, 0);
    EXPECT_EQ(link.m_kind, MountKind::Lx200);
    EXPECT_EQ(link.m_indiPort, 7624);
}

} // namespace
} // namespace nokra
