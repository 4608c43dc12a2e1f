/*
 * Builds four dialogs directly and works them through their own fields, lists and buttons.
 * Starting values go in through the constructor; the tests then type, choose or click, and read
 * back the result code, Result() or the settings the dialog changed. Input that the date and time
 * dialog refuses goes to a handler which collects the text, so a test can compare the wording and
 * the number of complaints. A shared helper lays each dialog out within a small screen and looks
 * for controls that fall outside it.
 */
#include "dialogs/AboutDlg.h"
#include "dialogs/DateTimeDlg.h"
#include "dialogs/IntervalDlg.h"
#include "dialogs/TodayDlg.h"
#include "platform/Profile.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace nokra {
namespace {

// Every control of a dialog shown on a 480 x 640 screen lies on it.
void ExpectFitsSmallScreen(QDialog& dialog)
{
    // A dialog that would like more room is held to the screen's size, so controls that no longer
    // fit show up in the loop below.
    dialog.resize(dialog.sizeHint().boundedTo(QSize(480, 640)));
    dialog.show();
    EXPECT_LE(dialog.width(), 480);
    EXPECT_LE(dialog.height(), 640);
    EXPECT_LE(dialog.minimumSizeHint().width(), 480);
    EXPECT_LE(dialog.minimumSizeHint().height(), 640);
    for (QWidget* child : dialog.findChildren<QWidget*>()) {
        // findChildren goes down through all levels and also returns windows of their own, such as
        // a combo box's popup, whose place says nothing about this dialog. Hidden children are not
        // on the screen at all.
        if (!child->isVisible() || child->isWindow())
            continue;
        // A child's own position counts from its direct parent, so nested controls are mapped to
        // the dialog before comparing.
        const QRect inDialog(child->mapTo(&dialog, QPoint(0, 0)), child->size());
        EXPECT_TRUE(dialog.rect().contains(inDialog)) << child->metaObject()->className();
    }
    // Callers go on using the dialog afterwards: click() works on an enabled button even when its
    // dialog is hidden.
    dialog.hide();
}

// Opens the dialog on 21:00:00 of 21 March 2003 with a clock fixed at 21:48:30 on 13 December
// 2026. The hour is 21 in both, so only the other fields can tell which of the two a value came
// from.
class DateTimeDlgTest : public ::testing::Test {
protected:
    // The place's present local time, as the window hands it in.
    DateTimeDlgTest() : dialog_({2003, 3, 21, 21, 0, 0}, [] { return astro::DateTime{2026, 12, 0, 13, 21, 48, 30, 0}; })
    {
        // Set in the constructor's body, when complaints_ already exists for the handler to write
        // to.
        dialog_.SetComplaintHandler([this](const QString& text) { complaints_ << text; });
    }
    CDateTimeDlg dialog_;
    QStringList complaints_;
};

TEST_F(DateTimeDlgTest, YearsOutsideTheRangeAreRefusedWithTheRangeNamed)
{
    EXPECT_EQ(dialog_.windowTitle(), "Date,Time");
    struct Case {
        const char* year;
        bool accepted;
    };
    // Both limits are tried from both sides, 1900 against 1901 and 2099 against 2100, and "19x5"
    // stands for text that is no number.
    for (const Case c : {Case{"1900", false}, Case{"2100", false}, Case{"19x5", false}, Case{"1901", true},
                         Case{"2031", true}, Case{"2099", true}}) {
        complaints_.clear();
        // One dialog serves all the cases, so the result code is cleared before each: a refused
        // accept() must not be judged by an earlier Accepted.
        dialog_.setResult(0);
        dialog_.YearField()->setText(c.year);
        dialog_.accept();
        EXPECT_EQ(dialog_.result() == QDialog::Accepted, c.accepted) << c.year;
        if (!c.accepted) {
            EXPECT_EQ(complaints_, QStringList({"Please enter an integer between 1901 and 2099."})) << c.year;
        }
    }
    // 2099 was the last year typed and accepted.
    EXPECT_EQ(dialog_.Result().year, 2099);
}

TEST_F(DateTimeDlgTest, FieldsAreCheckedDayFirstAndTheBadOneKeepsTheFocus)
{
    // A widget has the keyboard focus only while its window is active, so the focus checks need a
    // shown and activated dialog.
    dialog_.show();
    dialog_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog_));
    // The month is spoilt first and the day second, so the order of typing cannot explain why the
    // day is complained about first. Checking stops at the first bad field: one complaint, not
    // two.
    dialog_.MonthField()->setText("13");
    dialog_.DayField()->setText("0");
    dialog_.accept();
    EXPECT_EQ(complaints_, QStringList({"Please enter an integer between 1 and 31."}));
    EXPECT_TRUE(dialog_.DayField()->hasFocus());
    dialog_.DayField()->setText("31");
    dialog_.accept();
    EXPECT_EQ(complaints_.last(), "Please enter an integer between 1 and 12.");
    EXPECT_TRUE(dialog_.MonthField()->hasFocus());
    EXPECT_FALSE(dialog_.result() == QDialog::Accepted);
    // The day the month does not have passes: the instant carries it on.
    dialog_.MonthField()->setText("4");
    // 31 April is accepted and handed back as typed, since each field is held only to its own
    // range.
    dialog_.accept();
    EXPECT_EQ(dialog_.result(), QDialog::Accepted);
    EXPECT_EQ(dialog_.Result().day, 31);
    EXPECT_EQ(dialog_.Result().month, 4);
}

TEST_F(DateTimeDlgTest, SetNowFillsInTheClocksTime)
{
    EXPECT_EQ(dialog_.HourField()->text(), "21");
    // The button is looked up by its object name; the assertion stops the test before a null
    // pointer is clicked.
    QPushButton* now = dialog_.findChild<QPushButton*>("setNow");
    ASSERT_NE(now, nullptr);
    now->click();
    EXPECT_EQ(dialog_.YearField()->text(), "2026");
    EXPECT_EQ(dialog_.DayField()->text(), "13");
    EXPECT_EQ(dialog_.MinuteField()->text(), "48");
    dialog_.accept();
    // The dialog was opened with second 0, so the 30 can only come from the clock.
    EXPECT_EQ(dialog_.Result().second, 30);
    ExpectFitsSmallScreen(dialog_);
}

TEST(IntervalDlgTest, OpensOnTheStoredStepAndSetTakesTheRowChosen)
{
    // A step lists days first and minutes third: {0, 0, 3, 0} is the row "3min" and {15, 0, 0, 0}
    // the row "15day".
    CIntervalDlg dialog({0, 0, 3, 0});
    EXPECT_EQ(dialog.windowTitle(), "Interval timer");
    ASSERT_EQ(dialog.List()->count(), 19);
    EXPECT_EQ(dialog.List()->currentText(), "3min  ");
    EXPECT_EQ(dialog.List()->itemText(0), "30sec");
    dialog.List()->setCurrentIndex(17);
    EXPECT_EQ(dialog.List()->currentText(), "15day");
    dialog.SetButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Result(), (AnimationStep{15, 0, 0, 0}));
    ExpectFitsSmallScreen(dialog);
}

TEST(IntervalDlgTest, AStepOffTheTableIsKeptByEscapeAndBySet)
{
    CIntervalDlg dialog({0, 0, 7, 0});
    // No row stands for 7 minutes, so nothing is selected. Set must then hand back the step it was
    // given rather than look up row -1.
    EXPECT_EQ(dialog.List()->currentIndex(), -1);
    dialog.SetButton()->click();
    EXPECT_EQ(dialog.Result(), (AnimationStep{0, 0, 7, 0}));
    CIntervalDlg escaped({0, 1, 0, 0});
    escaped.List()->setCurrentIndex(0);
    escaped.show();
    QTest::keyClick(&escaped, Qt::Key_Escape);
    // Rejected is also the code of a dialog not yet ended, so the unchanged step on the next line,
    // with row 0 chosen, is the stronger proof.
    EXPECT_EQ(escaped.result(), QDialog::Rejected);
    EXPECT_EQ(escaped.Result(), (AnimationStep{0, 1, 0, 0}));
}

TEST(TodayDlgTest, ShowsTheFilledLinesSortedAndTomorrowEndsWithSix)
{
    // Sixty slots of which five are filled; the empty ones must not become rows.
    QStringList lines(60);
    lines[0] = "Sun rise 05:42";
    lines[1] = "Sun top 11:46";
    lines[4] = "Moon top 01:46";
    lines[9] = "mars top 06:30";
    lines[10] = "Jupiter top 20:32";
    CTodayDlg dialog("2003/3/21 MoonPhase18", lines);
    EXPECT_EQ(dialog.windowTitle(), "Today");
    QStringList shown;
    for (int i = 0; i < dialog.List()->count(); ++i)
        shown << dialog.List()->item(i)->text();
    // "mars" between "Jupiter" and "Moon" shows that the sorting ignores case; by character codes
    // it would come last.
    EXPECT_EQ(shown, QStringList(
                         {"Jupiter top 20:32", "mars top 06:30", "Moon top 01:46", "Sun rise 05:42", "Sun top 11:46"}));
    EXPECT_EQ(dialog.TomorrowButton()->text(), "Tommorow");
    ExpectFitsSmallScreen(dialog);
    dialog.TomorrowButton()->click();
    EXPECT_EQ(dialog.result(), CTodayDlg::kTomorrow);
}

TEST(AboutDlgTest, ShowsThePathsAndClearPathForgetsThem)
{
    QTemporaryDir dir;
    // The settings live in a file of the temporary folder, so clearing the paths touches no real
    // ones.
    Profile profile(dir.filePath("p.ini"));
    profile.WriteProfileString("NOKRA", "NOKRA_DATA", "/data/nokra.dat");
    profile.WriteProfileString("SEIZAE", "FILE", "/data/nokraconste.dat");
    CAboutDlg dialog(profile);
    EXPECT_EQ(dialog.windowTitle(), "About Nokra");
    // Only two paths were stored, so the third is shown as an empty string.
    EXPECT_EQ(dialog.Paths(), QStringList({"/data/nokra.dat", "/data/nokraconste.dat", ""}));
    // The name with its version and the date of the build.
    QStringList names;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text().startsWith("Nokra "))
            names << label->text();
    ASSERT_EQ(names.size(), 1);
    EXPECT_TRUE(QRegularExpression("^Nokra \\d+\\.\\d+ \\(20\\d\\d-\\d\\d-\\d\\d\\)\n").match(names[0]).hasMatch())
        << names[0].toStdString();
    const QStringList thanks = CAboutDlg::AcknowledgementLines();
    for (const char* credit :
         {"Bright Star Catalogue", "d3-celestial", "Olaf Frohn", "Astronomy Engine", "libjpeg-turbo", "IPA", "Qt"})
        EXPECT_TRUE(thanks.join('\n').contains(credit)) << credit;
    EXPECT_EQ(dialog.Acknowledgements()->count(), thanks.size());
    ExpectFitsSmallScreen(dialog);

    dialog.ClearPathButton()->click();
    // The fallback text coming back shows that the entry is no longer found.
    EXPECT_EQ(profile.GetProfileString("NOKRA", "NOKRA_DATA", "(deleted)"), "(deleted)");
    EXPECT_EQ(profile.GetProfileString("SEIZAE", "FILE", "(deleted)"), "(deleted)");
    EXPECT_EQ(dialog.Paths()[0], "/data/nokra.dat"); // shown until the next opening
}

} // namespace
} // namespace nokra
