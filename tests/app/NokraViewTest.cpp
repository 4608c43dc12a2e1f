/*
 * Drives a bare CNokraView, in one test inside a CMainFrame, over a profile in a temporary
 * directory, scripted prompts and a clock that stands still. Tests write the profile before
 * building the view, because its constructor reads the settings. Frames arrive through the Qt
 * event loop, so the tests pump it with WaitFor and Settle before they read counters or pixels.
 * One test holds a frame at a gate to see how requests made meanwhile are merged. The rest check
 * the prompts for an absent catalogue and what the view stores when it is built and destroyed.
 */
#include "app/NokraView.h"
#include "document/NokraDoc.h"
#include "frame/MainFrame.h"
#include "platform/Clock.h"
#include "platform/Profile.h"
#include "render/ShownInstant.h"
#include "settings/ColourTable.h"
#include "support/FakePrompts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <future>
#include <gtest/gtest.h>

namespace nokra {
namespace {

// Pumps events in short rounds for up to 15 seconds. The condition is tested once more at the end,
// so a change in the last round still counts; it runs at least twice and must have no side
// effects.
bool WaitFor(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 15000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return condition();
}

class NokraViewTest : public ::testing::Test {
protected:
    // The fields run year, month, weekday, day, hour, minute, second, millisecond: Friday (5) 21
    // March 2003, 12:30.
    NokraViewTest()
        : profile_(dir_.filePath("profile.ini")), document_(profile_, prompts_),
          clock_(astro::DateTime{2003, 3, 5, 21, 12, 30, 0, 0}) // UTC: 21:30 at +9 h
    {
    }

    // Shows the view but leaves OnInitialUpdate to the test, so some tests can look at a view that
    // has not been through it.
    std::unique_ptr<CNokraView> MakeView(int width, int height)
    {
        auto view = std::make_unique<CNokraView>(document_, profile_, prompts_, clock_);
        view->resize(width, height);
        view->show();
        return view;
    }

    // Lets the window draw until nothing is pending.
    void Settle(CNokraView& view)
    {
        // No frame count is -1, so at least one round runs. The loop ends when a whole round
        // passes without a new frame, or after 20 rounds.
        int last = -1;
        for (int i = 0; i < 20 && last != view.Frames().FramesDrawn(); ++i) {
            last = view.Frames().FramesDrawn();
            // A failed ASSERT here leaves only Settle; the calling test goes on.
            ASSERT_TRUE(WaitFor([&] { return !view.Frames().InProgress(); }));
            // A request still queued may start another frame just after the last one ended; these
            // rounds give it the chance before the count is compared.
            for (int j = 0; j < 10; ++j)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
    }

    // The order of these members matters: the profile path needs the directory, and the document
    // is built from the profile and the prompts.
    QTemporaryDir dir_;
    Profile profile_;
    FakePrompts prompts_;
    CNokraDoc document_;
    SettableClock clock_;
};

TEST_F(NokraViewTest, MainWindowIsTitledNokraAndTheViewFillsIt)
{
    CMainFrame frame(profile_, clock_, prompts_);
    auto* view = new CNokraView(document_, profile_, prompts_, clock_);
    frame.AttachView(view);
    frame.show();
    view->OnInitialUpdate();
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Nokra"));
    EXPECT_EQ(view->geometry(), frame.centralWidget()->geometry());
}

TEST_F(NokraViewTest, ConstructionReadsTheSettingsAndWritesThemBack)
{
    profile_.WriteProfileInt("SETTING", "MAGNIT", 6);
    auto view = MakeView(320, 240);
    EXPECT_EQ(view->State().settings.m_magLimit, 6);
    EXPECT_EQ(ShownLocalTime(view->State()).hour, 21);
    // Nothing in the test wrote this key, so a value other than the default -1 comes from the
    // view.
    EXPECT_EQ(profile_.GetProfileInt("LOCATION", "TOUKEI", -1), 139); // written at construction
}

TEST_F(NokraViewTest, DrawsAFrameOfTheAllSkyChart)
{
    auto view = MakeView(320, 240);
    view->OnInitialUpdate();
    ASSERT_TRUE(WaitFor([&] { return view->Frames().FramesDrawn() > 0; }));
    Settle(*view);
    // The disc takes the shorter side, 240, and is centred across the width: (320 - 240) / 2 = 40,
    // so it spans x from 40 to 280.
    EXPECT_EQ(view->State().m_chartDiameter, 240);
    EXPECT_EQ(view->State().m_chartRadius, 120);
    EXPECT_EQ(view->State().m_chartLeft, 40);
    const QImage frame = view->FrameImage();
    // 60 pixels above the centre (160, 120), well within the radius of 120. The mask drops the
    // alpha byte.
    ASSERT_EQ(frame.size(), QSize(320, 240));
    // Inside the disc the sky colour (gradation1), outside it the wall.
    EXPECT_EQ(frame.pixel(160, 60) & 0xFFFFFF, 0x00001Eu);
    EXPECT_EQ(frame.pixel(5, 5) & 0xFFFFFF, 0x000040u);
    // 155 pixels right of the centre, beyond the radius.
    EXPECT_EQ(frame.pixel(315, 120) & 0xFFFFFF, 0x000040u);
    // The sidereal time of the displayed instant came back from the frame.
    EXPECT_NE(view->State().m_siderealTime, 0.0);
}

TEST_F(NokraViewTest, EveryRefreshGivesAFrame)
{
    auto view = MakeView(200, 200);
    view->OnInitialUpdate();
    ASSERT_TRUE(WaitFor([&] { return view->Frames().FramesDrawn() > 0; }));
    Settle(*view);
    const int before = view->Frames().FramesDrawn();
    view->Refresh();
    view->Refresh();
    // The wait accepts two frames or more; the exact comparison after Settle catches a third.
    ASSERT_TRUE(WaitFor([&] { return view->Frames().FramesDrawn() >= before + 2; }));
    Settle(*view);
    EXPECT_EQ(view->Frames().FramesDrawn(), before + 2);
}

TEST_F(NokraViewTest, BackgroundFramesShowTheLatestStateAndDropDuplicateRequests)
{
    profile_.WriteProfileInt("PROC", "SANDCLOCK", 1);
    auto view = MakeView(300, 300);
    view->OnInitialUpdate();
    ASSERT_TRUE(WaitFor([&] { return view->Frames().FramesDrawn() > 0; }));
    Settle(*view);
    // A frame held in progress: the seven requests made meanwhile give one
    // frame more, of the state as it is by then.
    std::promise<void> open;
    const std::shared_future<void> gate = open.get_future().share();
    std::atomic<int> entered{0};
    // The gate blocks the thread that draws. That must not be the test's own thread, which has to
    // keep pumping events for the timer that opens the gate.
    view->Frames().SetGate([&] {
        ++entered;
        gate.wait();
    });
    const int before = view->Frames().FramesDrawn();
    view->Refresh();
    // The first frame must be inside the gate before more requests are made, or they could be
    // merged with it.
    ASSERT_TRUE(WaitFor([&] { return entered.load() == 1; }));
    for (int i = 0; i < 6; ++i)
        view->Refresh();
    view->State().settings.m_screenMode = 21; // the last state a frame must show
    view->Refresh();
    // Fires while WaitFor below pumps events. The shared future stays ready once set, so the
    // second frame passes the gate without waiting.
    QTimer::singleShot(100, [&] { open.set_value(); });
    // The held frame and one more arrive; after them nothing else comes.
    ASSERT_TRUE(WaitFor([&] { return view->Frames().FramesDrawn() - before == 2; }));
    Settle(*view);
    EXPECT_EQ(view->Frames().FramesDrawn() - before, 2);
    EXPECT_EQ(entered.load(), 2);
    // The gate refers to locals declared after the view, which are destroyed before it, so it is
    // taken out first.
    view->Frames().SetGate({});
    // Direction view: the graded sky fills the square across the whole width
    // (blue from the gradation colours, no red or green).
    const QImage frame = view->FrameImage();
    const QRgb sky = frame.pixel(3, 100);
    EXPECT_EQ(qRed(sky), 0);
    EXPECT_EQ(qGreen(sky), 0);
    EXPECT_GE(qBlue(sky), 30);
    EXPECT_LE(qBlue(sky), 78);
}

TEST_F(NokraViewTest, StatusNotesOnlyWithTheObservationTextsOff)
{
    auto view = MakeView(200, 200);
    view->ShowStatus("hello");
    EXPECT_TRUE(view->StatusNote().isEmpty());
    // The first note was dropped, not kept for later: only the second text shows once the setting
    // is on.
    view->State().settings.m_noKansoku = 1;
    view->ShowStatus(" 400000:MEMORY");
    EXPECT_EQ(view->StatusNote(), QStringLiteral(" 400000:MEMORY"));
}

TEST_F(NokraViewTest, WithoutACatalogueTheUserIsAskedForTheDataFileLater)
{
    auto view = MakeView(200, 200);
    view->OnInitialUpdate();
    EXPECT_TRUE(view->Resources().DataFileAskPending());
    EXPECT_TRUE(prompts_.asked.isEmpty()); // nothing is said at start
    EXPECT_TRUE(view->ConstellationLinePath().endsWith("/nokraline.dat"));
}

TEST_F(NokraViewTest, AnsweringNoToRetryLeavesAnEmptySky)
{
    auto view = MakeView(200, 200);
    prompts_.answerYes = false;
    view->Resources().AskForDataFile();
    // Each entry starts with the kind of prompt, so the list checks the order too: the notice, the
    // file dialog, then the question.
    EXPECT_EQ(prompts_.asked,
              (QStringList{"inform Select the Data file", "open nokra.dat データ(*.dat)", "ask Retry ?"}));
    EXPECT_FALSE(view->Resources().DataFileAskPending());
    // Compares addresses: without a catalogue, index 3 gives the very object that index 0 gives.
    EXPECT_EQ(&document_.GetSpecialObject(3), &document_.GetSpecialObject(0)); // the dummy
}

TEST_F(NokraViewTest, AnsweringYesAsksAgainLater)
{
    auto view = MakeView(200, 200);
    prompts_.answerYes = true;
    // The prompts go on answering yes, so this call returns only because the next attempt is left
    // pending instead of being made in a loop here.
    view->Resources().AskForDataFile();
    EXPECT_TRUE(view->Resources().DataFileAskPending());
}

TEST_F(NokraViewTest, DestructionStoresTheZoomState)
{
    {
        // The inner scope destroys the view before the profile is read.
        auto view = MakeView(200, 200);
        view->State().settings.m_zoomFactor = 321;
    }
    EXPECT_EQ(profile_.GetProfileInt("SUPERZOOMSAVE", "ZOOMING", 0), 321);
}

} // namespace
} // namespace nokra
