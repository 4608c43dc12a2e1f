// The time stepping in the running window: the animation, the automatic
// update, over-write trails and the dialogs opened from their commands.
#include "BundledSkyWindow.h"
#include "app/NokraView.h"
#include "catalogue/SkyObject.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/DateTimeDlg.h"
#include "dialogs/LocationDlg.h"
#include "dialogs/TodayDlg.h"
#include "document/NokraDoc.h"
#include "frame/MainFrame.h"
#include "frame/RemoteControl.h"
#include "platform/Clock.h"
#include "platform/Profile.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

namespace nokra {
namespace {

// Answers each modal dialog that opens, in turn, with the next handler.
class ModalScript {
public:
    // A modal dialog runs its own event loop inside Dispatch, so this timer still fires while the
    // test is blocked there. The script must therefore exist before the command is sent, with one
    // step for each dialog expected: a dialog beyond the last step gets no answer.
    explicit ModalScript(std::vector<std::function<void(QDialog*)>> steps) : steps_(std::move(steps))
    {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // A dialog of a loop may reuse the address of the one before, so
            // the dialogs answered are marked.
            if (!dialog || dialog->property("answered").toBool() || next_ >= steps_.size())
                return;
            // Marked before the handler runs, since a handler may process events and let the timer
            // fire again on the same dialog.
            dialog->setProperty("answered", true);
            seen_.push_back(dialog->windowTitle());
            // The index moves on before the handler is entered, so a dialog opened from within it
            // gets the following step.
            steps_[next_++](dialog);
        });
        poll_.start(20);
    }
    // True once the last step has been started; a script without steps is done from the outset.
    bool Done() const { return next_ == steps_.size(); }
    const QStringList& Seen() const { return seen_; }

private:
    std::vector<std::function<void(QDialog*)>> steps_;
    std::size_t next_ = 0;
    QStringList seen_;
    // Declared last, so it is destroyed first and cannot fire into steps that are already gone.
    QTimer poll_;
};

class NokraViewTimeTest : public BundledSkyWindowTest {
protected:
    // Wednesday (3) 12 March 2003, 12:00. The view is built here, so its constructor has already
    // read the settings when a test body starts; tests change them through State() or commands.
    NokraViewTimeTest() : BundledSkyWindowTest(astro::DateTime{2003, 3, 3, 12, 12, 0, 0, 0}) /* UTC: 21:00 at +9 h */
    {
        MakeView();
    }

    // Reads the instant from the remote control's JSON, so that report is tested along with the
    // view. An absent key would give an empty string.
    QString Local() const
    {
        return QJsonDocument::fromJson(CRemoteControl::StateJson(*frame_).toUtf8()).object()["local"].toString();
    }
};

TEST_F(NokraViewTimeTest, TheAnimationStepsOncePerShownFrameAndStops)
{
    EXPECT_EQ(Local(), "2003-03-12T21:00:00");
    // Taken before the command, so that the frame of the first step counts as new.
    const int frames = view_->Frames().FramesDrawn();
    ASSERT_TRUE(frame_->Dispatch(32875));
    EXPECT_TRUE(view_->State().m_animating);
    // The step here is three minutes: 21:00, then 21:03, then 21:06.
    ASSERT_TRUE(WaitFor([&] { return Local() == "2003-03-12T21:03:00"; }, 2000));
    ASSERT_TRUE(WaitFor([&] { return view_->Frames().FramesDrawn() > frames; }));
    // The next step is armed when that frame is shown, a second later.
    EXPECT_TRUE(view_->Ticks().AnimationTickPending());
    EXPECT_EQ(view_->Ticks().AnimationTickDelayMs(), ViewTimer::AnimationPauseMs);
    // The limit leaves room for the pause between steps as well as for the drawing.
    ASSERT_TRUE(WaitFor([&] { return Local() == "2003-03-12T21:06:00"; }, 3000));
    EXPECT_TRUE(QJsonDocument::fromJson(CRemoteControl::StateJson(*frame_).toUtf8()).object()["animating"].toBool());

    // The command works in two stages: the first use stops the animation and keeps the instant
    // reached, the second, below, returns to the clock.
    ASSERT_TRUE(frame_->Dispatch(32777)); // "Stop Ticking"
    Settle();
    EXPECT_FALSE(view_->State().m_animating);
    EXPECT_FALSE(view_->Ticks().AnimationTickPending());
    const QString stopped = Local();
    // Nothing is armed; a later frame still shows the same instant.
    view_->Refresh();
    Settle();
    // Showing a frame is what arms the next step, so a frame drawn after the stop must not start
    // the animation again.
    EXPECT_FALSE(view_->Ticks().AnimationTickPending());
    EXPECT_EQ(Local(), stopped);
    ASSERT_TRUE(frame_->Dispatch(32777)); // now back to the clock
    // The settable clock was never moved, so its time is still the starting one.
    EXPECT_EQ(Local(), "2003-03-12T21:00:00");
}

TEST_F(NokraViewTimeTest, TheAutomaticUpdateFollowsTheClock)
{
    ASSERT_TRUE(frame_->Dispatch(32778));
    EXPECT_TRUE(view_->Ticks().AutoUpdateRunning());
    // The animation command is unavailable while the automatic update runs.
    EXPECT_FALSE(frame_->IsEnabled(32875));
    clock_.Set(astro::DateTime{2003, 3, 3, 12, 12, 1, 0, 0});
    // The clock has moved from 12:00 to 12:01 UTC; calling the tick by hand saves waiting for the
    // timer.
    view_->Ticks().OnAutoUpdate();
    EXPECT_EQ(Local(), "2003-03-12T21:01:00");
    ASSERT_TRUE(frame_->Dispatch(32778));
    EXPECT_FALSE(view_->Ticks().AutoUpdateRunning());
}

TEST_F(NokraViewTimeTest, OverWriteLeavesTheMoonsTrailUntilItIsSwitchedOff)
{
    const CSkyObject* moon = &document_.GetSpecialObject(7);
    // Steps of a whole day, with the minutes cleared: the Moon moves about 13 degrees a day among
    // the stars, enough to leave its old place.
    view_->State().settings.m_animDay = 1;
    view_->State().settings.m_animMin = 0;
    // Steps once and tells whether the pixel at the given place stayed the same. The place must
    // hold a value.
    auto stepAndLook = [&](std::optional<QPoint> at) {
        const QImage before = view_->FrameImage();
        EXPECT_TRUE(frame_->Dispatch(32839)); // one step: a day later
        Settle();
        const QImage after = view_->FrameImage();
        return before.pixel(*at) == after.pixel(*at);
    };
    const std::optional<QPoint> first = DrawnAt(moon);
    ASSERT_TRUE(first);
    // Without over-write the Moon's old place shows sky again.
    EXPECT_FALSE(stepAndLook(first));
    // The pixel comparison means something only if the Moon has really moved away.
    ASSERT_NE(DrawnAt(moon), first);

    ASSERT_TRUE(frame_->Dispatch(32874)); // over-write on
    Settle();
    const std::optional<QPoint> second = DrawnAt(moon);
    EXPECT_TRUE(stepAndLook(second)); // the trail stays
    ASSERT_NE(DrawnAt(moon), second);

    ASSERT_TRUE(frame_->Dispatch(32874)); // off: the next frame is clean
    Settle();
    const QImage clean = view_->FrameImage();
    // No step was taken since, so both images show one frame: the place of the trail must differ
    // from the Moon's present place.
    EXPECT_NE(clean.pixel(*second), view_->FrameImage().pixel(*DrawnAt(moon)));
}

TEST_F(NokraViewTimeTest, TheDialogsOpenFromTheirCommands)
{
    // Date,Time: the typed instant is shown.
    ModalScript dateTime({[](QDialog* d) {
        // The cast relies on the command opening this dialog and no other. Only the date is typed,
        // so the hour stays 21:00.
        auto* dialog = static_cast<CDateTimeDlg*>(d);
        dialog->YearField()->setText("2004");
        dialog->MonthField()->setText("2");
        dialog->DayField()->setText("29");
        dialog->accept();
    }});
    ASSERT_TRUE(frame_->Dispatch(32776));
    ASSERT_TRUE(dateTime.Done());
    EXPECT_EQ(Local(), "2004-02-29T21:00:00");

    // Today: "Tommorow" lists the next day; the chart keeps its instant.
    QStringList headers;
    // Picks out the date heading by its slash. One such label is expected in each dialog, hence
    // two in all.
    const auto header = [&](QDialog* d) {
        for (QLabel* label : d->findChildren<QLabel*>())
            if (label->text().contains('/'))
                headers << label->text();
    };
    // The button ends the first dialog and the command opens another for the next day, which takes
    // the second step.
    ModalScript today({[&](QDialog* d) {
                           header(d);
                           static_cast<CTodayDlg*>(d)->TomorrowButton()->click();
                       },
                       [&](QDialog* d) {
                           header(d);
                           d->accept();
                       }});
    ASSERT_TRUE(frame_->Dispatch(32826));
    ASSERT_TRUE(today.Done());
    ASSERT_EQ(headers.size(), 2);
    EXPECT_TRUE(headers[0].startsWith("2004/2/29")) << headers[0].toStdString();
    // 2004 is a leap year, so the day after 29 February is 1 March.
    EXPECT_TRUE(headers[1].startsWith("2004/3/1")) << headers[1].toStdString();
    EXPECT_EQ(Local(), "2004-02-29T21:00:00");

    ModalScript about({[](QDialog* d) { d->accept(); }});
    ASSERT_TRUE(frame_->Dispatch(57664));
    EXPECT_EQ(about.Seen(), QStringList({"About Nokra"}));
}

TEST_F(NokraViewTimeTest, TheSettingsDialogsOpenFromTheirCommands)
{
    ModalScript area({[](QDialog* d) {
        auto* dialog = static_cast<CLocationDlg*>(d);
        const int index = dialog->Places()->findText(QStringLiteral("東京都八丈町"));
        dialog->Places()->setCurrentIndex(index);
        // QComboBox sends its activated signal only for a user's choice, not for setCurrentIndex,
        // so the handler is called by hand.
        dialog->OnPlaceChosen(index);
        dialog->accept();
    }});
    ASSERT_TRUE(frame_->Dispatch(32774));
    ASSERT_TRUE(area.Done());
    EXPECT_EQ(view_->State().settings.m_locationName, QStringLiteral("東京都八丈町"));
    // The default of 0 would show that accepting the dialog had not reached the profile.
    EXPECT_EQ(profile_.GetProfileInt("LOCATION", "TOUKEIF", 0), 47);

    // One command opens five dialogs in turn. Cancelling the first three shows that a cancel does
    // not end the series.
    ModalScript options({[](QDialog* d) { d->reject(); }, [](QDialog* d) { d->reject(); },
                         [](QDialog* d) { d->reject(); }, [](QDialog* d) { d->accept(); },
                         [](QDialog* d) { d->accept(); }});
    ASSERT_TRUE(frame_->Dispatch(32775));
    EXPECT_EQ(options.Seen(), QStringList({"Option 1", "Option 2", "Option 3", "Option 4", "Option 5"}));

    ModalScript colours({[](QDialog* d) { d->accept(); }});
    ASSERT_TRUE(frame_->Dispatch(32823));
    // The earlier scripts are still polling, but with no steps left they ignore this dialog.
    ModalScript constellations({[](QDialog* d) { d->accept(); }});
    ASSERT_TRUE(frame_->Dispatch(32838));
    EXPECT_EQ(colours.Seen(), QStringList({"Color Selection"}));
    EXPECT_EQ(constellations.Seen(), QStringList({"select constellations"}));
}

} // namespace
} // namespace nokra
