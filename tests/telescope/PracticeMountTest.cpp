// The practice telescope built into the program: go-to and sync through the
// LX200 link, chosen in the telescope dialog, and the controller's Sync.
#include "telescope/PracticeMount.h"
#include "RecordingHost.h"
#include "platform/Profile.h"
#include "telescope/MountFactory.h"
#include "telescope/TelescopeCtrlDlg.h"
#include "telescope/TelescopeDlg.h"
#include "telescope/TelescopeSettingsEdit.h"

#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <numbers>

namespace nokra {
namespace {

constexpr double kDeg = std::numbers::pi / 180.0;
using test::RecordingHost;

// Waits (at most ten seconds) for the mount to end its slew.
bool SlewEnds(TelescopeMount& mount)
{
    // Starts as true so that the mount is asked at least once. The loop has no pause of its own;
    // 2000 queries are the bound. A failed query gives false, just as a slew that never ends does.
    bool slewing = true;
    for (int i = 0; i < 2000 && slewing; ++i) {
        if (!mount.QuerySlewing(slewing))
            return false;
    }
    return !slewing;
}

// One mount goes through a go-to, a sync and a new connection, and its position is read back after
// each. The steps build on each other, so their order has to stay.
TEST(PracticeMount, GoesToATargetAndSyncsWhereItIsTold)
{
    RecordingHost host;
    PracticeMount mount(host);
    mount.m_practiceRate = 400.0;
    ASSERT_TRUE(mount.Connect()) << mount.OpenError().toStdString();
    EXPECT_EQ(mount.m_kind, MountKind::Practice);
    // It starts at the pole, as a mount parked there.
    QString text;
    ASSERT_TRUE(mount.ReadPosition(text, true));
    EXPECT_NEAR(mount.m_decDeg, 90.0, 0.02);

    // Capella, of date.
    mount.SetTargetRa(79.5 * kDeg);
    mount.SetTargetDec(46.0 * kDeg);
    ASSERT_TRUE(mount.GotoTarget()) << mount.m_lastError.toStdString();
    ASSERT_TRUE(SlewEnds(mount));
    ASSERT_TRUE(mount.ReadPosition(text, true));
    EXPECT_NEAR(mount.m_raDeg, 79.5, 0.05);
    EXPECT_NEAR(mount.m_decDeg, 46.0, 0.05);

    // Centred by hand a little off: the mount takes the target as its place.
    mount.SetTargetRa(80.0 * kDeg);
    mount.SetTargetDec(45.5 * kDeg);
    ASSERT_TRUE(mount.SyncToTarget()) << mount.m_lastError.toStdString();
    EXPECT_EQ(mount.m_status, LinkStatus::Idle);
    ASSERT_TRUE(mount.ReadPosition(text, true));
    EXPECT_NEAR(mount.m_raDeg, 80.0, 0.05);
    EXPECT_NEAR(mount.m_decDeg, 45.5, 0.05);
    // Has to be an ASSERT, since the next line goes through the pointer. The log then shows that
    // the sync reached the controller as a command and was not just noted in the link.
    ASSERT_NE(mount.Simulator(), nullptr);
    EXPECT_TRUE(mount.Simulator()->Log().contains(":CM#"));

    // It keeps its place from one connection to the next.
    mount.Disconnect();
    // The declination read after this must still be the synced 45.5 and not the pole, where a new
    // mount starts.
    ASSERT_TRUE(mount.Connect());
    ASSERT_TRUE(mount.ReadPosition(text, true));
    EXPECT_NEAR(mount.m_decDeg, 45.5, 0.05);
    EXPECT_TRUE(host.messages.isEmpty()) << host.messages.join('|').toStdString();
}

// Goes the whole way of the setting: chosen in the dialog, written to the profile, and read from
// there by MakeMount, which must then build the practice mount.
TEST(PracticeMount, IsTheDialogsThirdConnectionAndTheSettingsMakeIt)
{
    QTemporaryDir dir;
    Profile profile(dir.filePath("profile.ini"));
    RecordingHost host;
    std::unique_ptr<TelescopeMount> mount = MakeMount(host, profile);
    // The callback stands in for the user: it gets the dialog, picks the third entry (index 2) and
    // returns true to accept.
    EditTelescopeSettings(*mount, profile, nullptr, [](CTelescopeDlg& dialog) {
        EXPECT_EQ(dialog.KindBox()->count(), 3);
        EXPECT_EQ(dialog.KindBox()->itemText(2), "Practice telescope");
        dialog.KindBox()->setCurrentIndex(2);
        return true;
    });
    // The default of -1 is no kind the test expects, so a key that was not written fails the
    // comparison.
    EXPECT_EQ(profile.GetProfileInt("TS", "KIND", -1), MountKind::Practice);
    mount = MakeMount(host, profile);
    EXPECT_NE(dynamic_cast<PracticeMount*>(mount.get()), nullptr);
    EXPECT_EQ(mount->m_kind, MountKind::Practice);

    // Shown again, the choice is kept.
    TelescopeSettings values;
    values.kind = MountKind::Practice;
    // Built straight from the values, without the profile, to show that the dialog selects the
    // entry for the kind and gives the same kind back untouched.
    const CTelescopeDlg dialog(values, {});
    EXPECT_EQ(dialog.KindBox()->currentIndex(), 2);
    EXPECT_EQ(dialog.Result().kind, MountKind::Practice);
}

// Runs the controller twice on one mount: first with a target, where the sync button works, then
// without one, where it must be disabled.
TEST(PracticeMount, TheControllersSyncMatchesTheTargetAndNeedsOne)
{
    RecordingHost host;
    PracticeMount mount(host);
    QString history, status;
    const auto site = [] { return SiteAndTime{}; };
    // A fixed time in place of the clock, so that the run is the same on any day.
    const auto now = [] { return astro::DateTime{2027, 1, 1, 4, 21, 0, 0, 0}; };
    RunTelescopeController(mount, host, "Capella", 79.5 * kDeg, 46.0 * kDeg, history, site, now, nullptr,
                           [&](CTelescopeCtrlDlg& dialog) {
                               EXPECT_TRUE(dialog.Button("sync")->isEnabled());
                               dialog.Button("sync")->click();
                               // The status is copied out before the close button is pressed,
                               // because the dialog belongs to the controller's run and is not
                               // reachable after it.
                               status = dialog.StatusText();
                               dialog.Button("close")->click();
                           });
    EXPECT_EQ(status, "Coordinates matched");
    // The test opens the link itself to read the position, and the place given by the sync must
    // still hold.
    ASSERT_TRUE(mount.Connect());
    QString text;
    ASSERT_TRUE(mount.ReadPosition(text, true));
    EXPECT_NEAR(mount.m_raDeg, 79.5, 0.05);
    EXPECT_NEAR(mount.m_decDeg, 46.0, 0.05);

    // Starts as true, the opposite of what is expected, so that the test also fails when the
    // callback is never called.
    bool syncEnabled = true;
    // An empty name and a right ascension of -1.0 stand for no target.
    RunTelescopeController(mount, host, "", -1.0, 0.0, history, site, now, nullptr, [&](CTelescopeCtrlDlg& dialog) {
        syncEnabled = dialog.Button("sync")->isEnabled();
        dialog.Button("close")->click();
    });
    EXPECT_FALSE(syncEnabled);
}

} // namespace
} // namespace nokra
