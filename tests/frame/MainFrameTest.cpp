/*
 * Runs a real CMainFrame against a fake view, fake prompts and a settable clock, and checks its
 * commands, bars, menus, keys, remote control and remembered window place. The fixture owns the
 * profile, kept in a temporary folder, and the clock; MakeFrame hands them to a new frame,
 * attaches a FakeView and shows the window. A test then acts through actions, Dispatch, key events
 * or CRemoteControl and reads the outcome from the frame, the profile, or the state and counters
 * of the view. Profile values meant for a starting frame are written before MakeFrame, and tests
 * that need start-up finished call PassStartUp next.
 */
#include "frame/MainFrame.h"
#include "catalogue/SkyObject.h"
#include "commands/BarTables.h"
#include "frame/FramedView.h"
#include "frame/RemoteControl.h"
#include "frame/RemoteView.h"
#include "platform/Clock.h"
#include "platform/Profile.h"
#include "render/ShownInstant.h"
#include "render/ViewState.h"
#include "settings/ViewSettings.h"
#include "support/FakeCommandHost.h"
#include "support/FakePrompts.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace nokra {
namespace {

// A view that only keeps the state and counts what it was asked to do.
class FakeView : public QWidget, public FramedView, public RemoteView {
public:
    // The state holds the default settings before the frame is given the view.
    FakeView()
    {
        state.settings = DefaultViewSettings();
        // A plain QWidget takes no focus by Tab or click; the view must, since the key tests type
        // into it.
        setFocusPolicy(Qt::StrongFocus);
    }
    QWidget* Widget() override { return this; }
    ViewState& State() override { return state; }
    void Refresh() override { ++refreshes; }
    void SaveSettings() override { ++saves; }
    void ShowStatus(const QString& text) override { notes << text; }
    void RestartFrames() override {}
    void LayoutChanged() override { ++layoutChanges; }
    QImage FrameImage() override
    {
        QImage image(20, 10, QImage::Format_RGB32);
        image.fill(Qt::blue);
        return image;
    }
    QString InformationText() const override { return "Sirius"; }
    void Tap(QPoint p) override { taps << p; }
    void Hold(QPoint) override {}
    QJsonObject TappedObject() const override { return {}; }
    bool NavigatorHidden() const override { return navigatorHidden; }
    void ShowNavigator() override { navigatorHidden = false; }
    void FindByName() override { ++finds; }
    // Every name asked for is recorded, but only "M31" counts as found, so a caller can meet both
    // outcomes.
    bool FindAndShow(const QString& name) override
    {
        found << name;
        return name == "M31";
    }
    int finds = 0;
    QStringList found;
    // at() throws for an index outside 0 to 4. A negative index becomes a huge std::size_t in the
    // cast and throws as well.
    CSkyObject& Mark(int i) override { return marks.at(static_cast<std::size_t>(i)); }
    void SetFrameLinks(FrameLinks l) override { links = std::move(l); }
    RemoteView& Remote() override { return *this; }
    // Only the wish is recorded, here and for the automatic update; no timer runs, so the view
    // never ticks by itself during a test.
    void SetAnimationTimer(bool run) override { animationTimer = run; }
    void SetAutoUpdateTimer(bool run) override { autoUpdateTimer = run; }
    TelescopeActions& Telescope() override { return telescope; }
    UserDataActions& UserData() override { return userData; }
    FakeUserData userData;
    ObservingActions& Observing() override { return observing; }
    FakeObserving observing;

    FakeTelescope telescope;
    ViewState state;
    bool navigatorHidden = false;
    bool animationTimer = false, autoUpdateTimer = false;
    std::array<CSkyObject, 5> marks;
    FrameLinks links;
    int refreshes = 0, saves = 0, layoutChanges = 0;
    QStringList notes;
    QList<QPoint> taps;
};

class MainFrameTest : public ::testing::Test {
protected:
    // The third number is the day of the week with Sunday as 0: 21 March 2003 was a Friday, so 5.
    MainFrameTest()
        : profile_(dir_.filePath("profile.ini")),
          clock_(astro::DateTime{2003, 3, 5, 21, 12, 30, 0, 0}) /* UTC: 21:30 at +9 h */
    {
    }

    // Each call makes a new view and points view_ at it, so view_ belongs to the latest frame
    // only. The frame may still be in its start-up when this returns.
    std::unique_ptr<CMainFrame> MakeFrame()
    {
        auto frame = std::make_unique<CMainFrame>(profile_, clock_, prompts_);
        view_ = new FakeView;
        frame->AttachView(view_);
        frame->show();
        return frame;
    }
    // Lets timer 186 fire, and waits until it has.
    static void PassStartUp(const CMainFrame& frame)
    {
        // The wait handles events for up to 30 seconds. ASSERT_TRUE needs a function returning
        // void, and a failure leaves only this helper: the calling test is marked failed but goes
        // on.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !frame.StartUpPending(); }, 30000));
    }

    // Must stay before profile_: members are built in the order of declaration, and the profile's
    // path comes from this folder. They are destroyed in reverse, so the folder outlives the
    // profile.
    QTemporaryDir dir_;
    Profile profile_;
    FakePrompts prompts_;
    SettableClock clock_;
    FakeView* view_ = nullptr;
};

// "Set Now" in the hour the autumn change repeats shows the pass the clock
// is in: 02:30 twice, first with summer time's offset, then with winter's.
TEST_F(MainFrameTest, SetNowInTheRepeatedHourKeepsTheClocksPass)
{
    auto frame = MakeFrame();
    frame->View().settings.m_zone = QStringLiteral("Europe/Berlin");
    // 00:30 UTC plus 120 minutes and 01:30 UTC plus 60 minutes both read 02:30. The local time
    // alone cannot tell the passes apart, so the offset and the universal time are checked too.
    for (const auto& [utcHour, offset] : {std::pair{0, 120}, std::pair{1, 60}}) {
        clock_.Set(astro::DateTime{2025, 10, 0, 26, static_cast<std::uint16_t>(utcHour), 30, 0, 0});
        ASSERT_TRUE(frame->Dispatch(32777));
        EXPECT_EQ(ShownLocalTime(frame->View()).hour, 2) << utcHour;
        EXPECT_EQ(ShownLocalTime(frame->View()).minute, 30) << utcHour;
        EXPECT_EQ(ShownUtcOffsetMinutes(frame->View()), offset) << utcHour;
        EXPECT_EQ(ShownUniversalTime(frame->View()).hour, utcHour);
    }
}

TEST_F(MainFrameTest, FreshWindowShowsToolBar128WithItsButtonsAndImages)
{
    auto frame = MakeFrame();
    PassStartUp(*frame);
    // A fresh profile selects category 0, and the added bar stays empty and hidden.
    EXPECT_EQ(frame->CommandBarButtons(), BarCategories()[0].commandBarButtons);
    EXPECT_TRUE(frame->AddedBarButtons().empty());
    EXPECT_FALSE(frame->AddedBar()->isVisible());
    // The loop covers the buttons of all categories, not just the one on show, so an image missing
    // from a bar opened later fails here.
    for (const BarCategory& c : BarCategories()) {
        for (int id : c.commandBarButtons)
            EXPECT_FALSE(frame->Action(id)->icon().isNull()) << id;
        for (int id : c.addedBarButtons)
            EXPECT_FALSE(frame->Action(id)->icon().isNull()) << id;
    }
    // The image is drawn for 200 % screens too.
    const QPixmap large = frame->Action(32801)->icon().pixmap(QSize(32, 32));
    // QIcon does not enlarge pixmaps: an icon holding only smaller images would give back less
    // than the 32 x 32 asked for.
    EXPECT_EQ(large.size(), QSize(32, 32));
    EXPECT_FALSE(frame->Action(32908)->isEnabled()); // no handler anywhere
}

TEST_F(MainFrameTest, MenuModeShowsTheSixMenusAndTheTwoButtonsAndTheMenusCarryTheTexts)
{
    auto frame = MakeFrame();
    frame->Action(32830)->trigger();
    // Each menu on the bar is listed as 0, having no command number: six zeros, then the two real
    // buttons.
    EXPECT_EQ(frame->CommandBarButtons(), (std::vector<int>{0, 0, 0, 0, 0, 0, 32830, 32878}));
    QStringList titles;
    // The search also returns the buttons of plain commands; those have no menu and are passed
    // over.
    for (QToolButton* button : frame->CommandBar()->findChildren<QToolButton*>())
        if (button->menu())
            titles << button->menu()->title();
    EXPECT_EQ(titles, (QStringList{"tool", "scr", "dir", "set", "vew", "clr"}));
    // The fallback of -1 keeps a missing key from passing for a stored value.
    EXPECT_EQ(profile_.GetProfileInt("CMD_BAR", "STS", -1), 1);
    EXPECT_EQ(frame->Action(32806)->text(), QStringLiteral("poler screen"));
    EXPECT_EQ(frame->Action(32811)->text(), QStringLiteral("赤道座標表示"));
}

TEST_F(MainFrameTest, ButtonsMenusAndKeysRunTheSameCommandAndChecksFollowTheRules)
{
    auto frame = MakeFrame();
    PassStartUp(*frame);
    view_->state.settings.m_screenMode = ScreenMode::Direction;
    view_->state.settings.m_viewHeight = 1;
    frame->Action(32789)->trigger(); // constellation names, on tool bar 128
    EXPECT_TRUE(view_->state.settings.m_constellationNames);
    EXPECT_TRUE(frame->Action(32789)->isChecked());
    // The tool button of the same command looks pressed.
    QToolButton* button = qobject_cast<QToolButton*>(frame->CommandBar()->widgetForAction(frame->Action(32789)));
    // Fatal on purpose, as the next lines use the pointer.
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isChecked());
    frame->Action(32789)->trigger();
    EXPECT_FALSE(button->isChecked());

    // The commands above may have refreshed the view already, so the key press is measured as a
    // difference.
    const int before = view_->refreshes;
    // sendEvent hands the key straight to the view and returns once it is handled, so the window
    // need not be active here.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(view_, &down); // turns left by default
    EXPECT_EQ(view_->state.settings.m_direction, 2);
    EXPECT_EQ(view_->refreshes, before + 1);

    // Text rules reach the action.
    view_->state.m_animating = true;
    // Writing to the state directly tells the frame nothing; this call applies the text and check
    // rules to the actions at once.
    frame->UpdateCommandUi();
    EXPECT_EQ(frame->Action(32777)->text(), QStringLiteral("Stop Ticking"));
}

TEST_F(MainFrameTest, SwitchButtonOpensTheBarMenuWithItsCheckMarks)
{
    auto frame = MakeFrame();
    PassStartUp(*frame);
    frame->Action(32878)->trigger();
    // The trigger returns while the popup is still open, which lets the test read its entries and
    // choose one.
    QMenu* menu = frame->OpenPopup();
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    for (QAction* a : menu->actions())
        texts << a->text();
    EXPECT_EQ(texts,
              (QStringList{"normal", "Adjust size", "tool", "Screen", "Direction", "setting", "tap", "show", "color",
                           "operation", "telescope(see)", "telescope(ope)", "enable this menu", "add tool bar"}));
    EXPECT_TRUE(menu->actions()[0]->isChecked());
    EXPECT_TRUE(menu->actions()[12]->isChecked()); // MENU is 1
    EXPECT_FALSE(menu->actions()[13]->isChecked());
    // The place in the menu is not the category number: entry 4 selects category 3, and 3 is what
    // the profile stores under TYPE.
    menu->actions()[4]->trigger(); // "Direction"
    EXPECT_EQ(frame->CommandBarButtons(), BarCategories()[3].commandBarButtons);
    EXPECT_EQ(profile_.GetProfileInt("CMD_BAR", "TYPE", -1), 3);
}

TEST_F(MainFrameTest, AddedToolBarAppearsInItsOwnRowAndTellsTheView)
{
    // The stored category is the one the added bar opens with: 32909 shows category 9, 32910 moves
    // on to 10, and 32909 again hides the bar.
    profile_.WriteProfileInt("CMD_BAR", "TYPEA", 9);
    auto frame = MakeFrame();
    PassStartUp(*frame);
    // Start-up may have reported layout changes too, so only the one caused by showing the bar is
    // counted.
    const int layoutChanges = view_->layoutChanges;
    frame->Dispatch(32909);
    EXPECT_EQ(frame->AddedBarButtons(), BarCategories()[9].addedBarButtons);
    EXPECT_TRUE(frame->AddedBar()->isVisible());
    EXPECT_EQ(view_->layoutChanges, layoutChanges + 1);
    frame->Action(32910)->trigger();
    EXPECT_EQ(frame->AddedBarButtons(), BarCategories()[10].addedBarButtons);
    frame->Dispatch(32909);
    EXPECT_TRUE(frame->AddedBarButtons().empty());
    EXPECT_FALSE(frame->AddedBar()->isVisible());
}

TEST_F(MainFrameTest, ActionKeyMenuOpensOnEnterWhenTheOptionIsOn)
{
    auto frame = MakeFrame();
    view_->state.settings.m_actionMenu = true;
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(view_, &enter);
    QMenu* menu = frame->OpenPopup();
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    // Separators are dropped and a submenu gives its title, so positions in texts need not match
    // those in actions().
    for (QAction* a : menu->actions())
        if (!a->isSeparator())
            texts << (a->menu() ? a->menu()->title() : a->text());
    // "Zoom navigator" is left out while there is no navigator window.
    EXPECT_EQ(texts, (QStringList{"Close", "Action key => Up/Down", "Search", "Full Screen", "Set Now", "ZOOM", "Tool",
                                  "Screen", "Direction", "Setting", "View", "Color", "Find..."}));
    // actions() counts separators as well, so index 3 is "Full Screen" only while no separator
    // stands before it.
    EXPECT_FALSE(menu->actions()[3]->isEnabled()); // "Full Screen"
}

TEST_F(MainFrameTest, CtrlQClosesTheWindow)
{
    auto frame = MakeFrame();
    // A window shortcut works only in the active window, so the frame has to be on screen and
    // activated before the key is sent.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    frame->activateWindow();
    QTest::keyClick(view_, Qt::Key_Q, Qt::ControlModifier);
    // The frame can still be asked after closing because the unique_ptr owns it; closing must hide
    // it, not delete it.
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(MainFrameTest, CtrlFAndTheToolMenuOpenFind)
{
    auto frame = MakeFrame();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    frame->activateWindow();
    QTest::keyClick(view_, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(view_->finds, 1);
    // The "tool" menu holds it after its first items, and the eyepiece
    // tools and the import of orbits after it.
    const MenuEntry& tool = MainMenu().front();
    ASSERT_EQ(tool.text, QStringLiteral("tool"));
    std::vector<int> ids;
    for (const MenuEntry& item : tool.children)
        ids.push_back(item.id);
    const auto find = std::find(ids.begin(), ids.end(), 32970);
    // Fatal because the next line starts at find + 1, which would lie past the end if the entry
    // were missing.
    ASSERT_NE(find, ids.end());
    // Everything after "Find..." is compared up to the end of the menu, so an item added there has
    // to be added here too.
    EXPECT_EQ(std::vector<int>(find + 1, ids.end()), (std::vector<int>{0, 32971, 32972, 32973, 32974, 32975, 32977}));
    QAction* findAction = frame->Action(32970);
    ASSERT_NE(findAction, nullptr);
    EXPECT_EQ(findAction->text(), QStringLiteral("Find..."));
    EXPECT_EQ(findAction->toolTip(), QStringLiteral("名前で探す"));
    findAction->trigger();
    // The menu action reaches the same FindByName as the key, which makes this the second call.
    EXPECT_EQ(view_->finds, 2);
    // The phone remote's item opens what the application gave the frame.
    int phoneDialogs = 0;
    // Setting the callback must not run it: the count is 1 after one trigger.
    frame->SetPhoneRemote([&] { ++phoneDialogs; });
    QAction* phone = frame->Action(32977);
    ASSERT_NE(phone, nullptr);
    EXPECT_EQ(phone->text(), QStringLiteral("スマートフォンから操作..."));
    phone->trigger();
    EXPECT_EQ(phoneDialogs, 1);
}

TEST_F(MainFrameTest, RemoteStateAndPlaceAndTime)
{
    auto frame = MakeFrame();
    PassStartUp(*frame);
    frame->Dispatch(32806);
    // The state is read back through its JSON text, as a remote caller would receive it.
    const QJsonObject state = QJsonDocument::fromJson(CRemoteControl::StateJson(*frame).toUtf8()).object();
    EXPECT_EQ(state["mode"].toInt(), 1);
    EXPECT_EQ(state["lon"].toString(), "139:22");
    EXPECT_EQ(state["lat"].toString(), "35:34");
    EXPECT_EQ(state["tz"].toInt(), 9);
    EXPECT_EQ(state["info"].toString(), "Sirius");
    EXPECT_EQ(state["toolbar"].toInt(), 0);
    EXPECT_FALSE(state["menuMode"].toBool());
    EXPECT_FALSE(state["animating"].toBool());
    EXPECT_TRUE(state["checked"].toArray().contains(32806));
    EXPECT_TRUE(state["checked"].toArray().contains(32896));

    struct Bad {
        QString local;
        const char* message;
    } badTimes[] = {{"2003-02-30T00:00:00", "no such date"},
                    {"2003-03-21 21:00", "malformed"},
                    {"1900-12-31T23:59:59", "1901..2099"},
                    {"2100-01-01T00:00:00", "1901..2099"}};
    // Each refused time must leave the shown time as it was. The last two entries lie one second
    // before and one second after the accepted years.
    const astro::DateTime shown = ShownLocalTime(view_->state);
    for (const Bad& b : badTimes) {
        EXPECT_TRUE(CRemoteControl::ApplyLocalTime(*frame, b.local).contains(b.message)) << b.local.toStdString();
        EXPECT_EQ(ShownLocalTime(view_->state), shown);
    }
    // An empty string means success. The second call goes back from 2031 to 2003, and its 21:00
    // differs from the clock's 21:30, so the state cannot match by chance.
    EXPECT_EQ(CRemoteControl::ApplyLocalTime(*frame, "2031-03-21T21:00:00"), QString());
    EXPECT_EQ(CRemoteControl::ApplyLocalTime(*frame, "2003-03-21T21:00:00"), QString());
    const QJsonObject after = QJsonDocument::fromJson(CRemoteControl::StateJson(*frame).toUtf8()).object();
    EXPECT_EQ(after["local"].toString(), "2003-03-21T21:00:00");

    EXPECT_TRUE(CRemoteControl::ApplyPlace(*frame, "181:00", "35:00", 9).contains("longitude"));
    EXPECT_TRUE(CRemoteControl::ApplyPlace(*frame, "135:00", "35:75", 9).contains("latitude"));
    EXPECT_TRUE(CRemoteControl::ApplyPlace(*frame, "135:00", "35:00", 13).contains("-12..12"));
    // Still the old longitude: the three refusals above, for a longitude past 180, minutes past 59
    // and a difference past 12, changed nothing.
    EXPECT_EQ(view_->state.settings.m_longDeg, 139);
    EXPECT_EQ(CRemoteControl::ApplyPlace(*frame, "-75:-30", "-33:-52", -5), QString());
    EXPECT_EQ(view_->state.settings.m_longDeg, -75);
    EXPECT_EQ(view_->state.settings.m_longMin, -30);
    EXPECT_EQ(view_->state.settings.m_latDeg, -33);
    EXPECT_EQ(view_->state.settings.m_timeZone, -5);
    // The clock's 12:30 UTC is 07:30 on the 21st at -5 h. The time shown before ended in :00, so
    // minute 30 shows that the clock was read again.
    EXPECT_EQ(ShownLocalTime(view_->state).day, 21); // set to now, as the location dialog does
    EXPECT_EQ(ShownLocalTime(view_->state).minute, 30);
}

} // namespace
} // namespace nokra

namespace nokra {
namespace {

// The window opens handheld-sized, no larger than the screen; on a desktop
// it opens where the last run left it, unless that place is absurd or off
// every screen.
TEST_F(MainFrameTest, TheWindowOpensWhereItWasClosedOrHandheldSized)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    {
        const auto frame = MakeFrame();
        // boundedTo takes the smaller value for each side, so a screen with 800 x 600 available
        // would give 480 x 600.
        EXPECT_EQ(frame->size(), QSize(480, 640).boundedTo(screen.size()));
        frame->resize(400, 360);
        frame->move(screen.topLeft() + QPoint(30, 20));
        frame->close();
    }
    // By now the frame is closed and destroyed, so its size must have reached the profile.
    EXPECT_EQ(profile_.GetProfileInt("WINDOW", "WIDTH", 0), 400);
    EXPECT_EQ(profile_.GetProfileInt("WINDOW", "HEIGHT", 0), 360);
    {
        const auto frame = MakeFrame();
        EXPECT_EQ(frame->size(), QSize(400, 360));
        // Places are taken relative to the available area, which need not begin at 0, 0 when a
        // panel takes up an edge.
        EXPECT_EQ(frame->pos(), screen.topLeft() + QPoint(30, 20));
    }
    // At the integer limits, adding the width to the left edge would overflow an int: 2147483647 +
    // 400 does not fit. The smallest int is written as a subtraction because 2147483648 is no int
    // literal.
    const struct {
        int left, top, width, height;
        const char* why;
    } absurd[] = {
        {0, 0, 100000, 100000, "larger than any screen"},
        {0, 0, 10, 10, "too small to use"},
        {-50000, -50000, 400, 300, "off every screen"},
        {2147483647, 2147483647, 400, 300, "at the largest integer, which once wrapped onto the screen"},
        {-2147483647 - 1, -2147483647 - 1, 400, 300, "at the smallest integer"},
        {2147483647, 0, 400, 300, "right of every screen at the integer limit"},
    };
    for (const auto& a : absurd) {
        profile_.WriteProfileInt("WINDOW", "LEFT", a.left);
        profile_.WriteProfileInt("WINDOW", "TOP", a.top);
        profile_.WriteProfileInt("WINDOW", "WIDTH", a.width);
        profile_.WriteProfileInt("WINDOW", "HEIGHT", a.height);
        const auto frame = MakeFrame();
        // A bad place discards the stored size too: the 400 x 300 entries also come back at the
        // default size.
        EXPECT_EQ(frame->size(), QSize(480, 640).boundedTo(screen.size())) << a.why;
        // Only the top left corner is required to lie in the available area.
        EXPECT_TRUE(screen.contains(frame->pos())) << a.why;
    }
}

} // namespace
} // namespace nokra
