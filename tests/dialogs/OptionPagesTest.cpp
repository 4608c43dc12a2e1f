/*
 * Checks the table of five option pages and COptionPage, the one dialog class that builds a page
 * from a table entry and a ViewSettings. The tests reach most controls by their numeric ids. A
 * page is filled from the settings when it is built, accept checks the typed values and stays open
 * on a bad one, and TakeInto then copies the controls into a ViewSettings. The tests keep to that
 * order: build, edit, accept, TakeInto.
 */
#include "dialogs/OptionPages.h"
#include "settings/SettingsStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace nokra {
namespace {

TEST(OptionPagesTest, FivePagesWithTheirControlsInOrder)
{
    const auto& pages = OptionPages();
    // The number of controls on each page in page order; adding or removing a control in the table
    // means changing its count here.
    const std::size_t counts[] = {14, 11, 13, 4, 7};
    for (std::size_t i = 0; i < 5; ++i) {
        // Captions count from 1 while the pages are indexed from 0, so page 4 of the captions is
        // OptionPages()[3].
        EXPECT_EQ(pages[i].caption, QString("Option %1").arg(i + 1));
        EXPECT_EQ(pages[i].controls.size(), counts[i]);
    }
    EXPECT_EQ(pages[1].controls[0].text, "not show const. in ??? ");
    EXPECT_EQ(pages[2].controls[11].text, "Minuteness");
    EXPECT_EQ(pages[3].heading, "Zoom parameters");
    EXPECT_EQ(pages[4].heading, "表示する星雲・星団");
}

// The deep-sky page shows the filter as the settings hold it and takes every
// kind and the limit's shift back.
TEST(OptionPagesTest, TheDeepSkyPageSetsTheKindsAndTheLimit)
{
    ViewSettings s = DefaultViewSettings();
    COptionPage page(OptionPages()[4], s);
    struct Box {
        int id;
        // A pointer to member lets one loop tie each box's id to the setting it controls.
        bool ViewSettings::*field;
        bool shown; // the settings table's default
    };
    const Box boxes[] = {{1131, &ViewSettings::m_deepGalaxies, true},    {1132, &ViewSettings::m_deepNebulae, true},
                         {1133, &ViewSettings::m_deepPlanetaries, true}, {1134, &ViewSettings::m_deepClusters, true},
                         {1135, &ViewSettings::m_deepDark, false},       {1136, &ViewSettings::m_deepOthers, true}};
    for (const Box& b : boxes) {
        EXPECT_EQ(page.Check(b.id)->isChecked(), b.shown) << b.id;
        // Every box is turned to the opposite of its default, so a kind that TakeInto forgot would
        // keep its old value and fail below.
        page.Check(b.id)->setChecked(!b.shown);
    }
    EXPECT_EQ(page.Edit(1137)->text(), "0");
    // The shift may be negative: it runs from -5 to 5, so -3 is accepted.
    page.Edit(1137)->setText("-3");
    page.accept();
    ASSERT_EQ(page.result(), QDialog::Accepted);
    page.TakeInto(s);
    for (const Box& b : boxes)
        EXPECT_EQ(s.*b.field, !b.shown) << b.id;
    EXPECT_EQ(s.m_deepShift, -3);
}

// Page 4 reads: [over-field] "over ", the magnitude list, "And Shift"
// [shift-field] "grade", and under the heading "Zoom-in " its field.
TEST(OptionPagesTest, TheZoomPageHasItsLabelsAroundTheFields)
{
    COptionPage page(OptionPages()[3], DefaultViewSettings());
    page.resize(page.sizeHint());
    // Positions are settled by the layout once the page is shown; before that the centres below
    // would mean nothing.
    page.show();
    // Finds a label by its exact text, trailing space included, and gives null when there is none;
    // the ASSERT below catches that before any pointer is used.
    const auto label = [&](const QString& text) -> QLabel* {
        for (QLabel* l : page.findChildren<QLabel*>())
            if (l->text() == text)
                return l;
        return nullptr;
    };
    // Centres are compared in the page's own coordinates, since the widgets may have different
    // parents. Labels and fields differ in height, so those on one row are allowed to be 4 pixels
    // apart.
    const auto centre = [&](QWidget* w) { return w->mapTo(&page, w->rect().center()); };
    QLabel* over = label("over ");
    QLabel* shift = label("And Shift");
    QLabel* grade = label("grade");
    QLabel* zoomIn = label("Zoom-in ");
    ASSERT_TRUE(over && shift && grade && zoomIn);
    const QPoint upTo = centre(page.Edit(1121)), shiftField = centre(page.Edit(1119)), point = centre(page.Edit(1122));
    EXPECT_GT(centre(over).x(), upTo.x());
    EXPECT_NEAR(centre(over).y(), upTo.y(), 4);
    EXPECT_LT(centre(shift).x(), shiftField.x());
    EXPECT_GT(centre(grade).x(), shiftField.x());
    EXPECT_NEAR(centre(grade).y(), shiftField.y(), 4);
    EXPECT_LT(centre(zoomIn).y(), point.y());
    // Top to bottom in the page's order.
    EXPECT_LT(upTo.y(), centre(page.MagnitudeList()).y());
    EXPECT_LT(centre(page.MagnitudeList()).y(), shiftField.y());
    EXPECT_LT(shiftField.y(), centre(zoomIn).y());
}

TEST(OptionPagesTest, APageShowsTheViewAndConfirmedTakesEveryControl)
{
    ViewSettings s = DefaultViewSettings();
    s.m_magLimit = 5;
    s.m_directWide = 13;
    s.m_constellationNames = true;
    COptionPage page(OptionPages()[0], s);
    EXPECT_TRUE(page.Check(1006)->isChecked());
    EXPECT_EQ(page.MagnitudeList()->currentText(), "Mag.5");
    EXPECT_EQ(page.Edit(1042)->text(), "13");
    page.Check(1006)->setChecked(false);
    page.Check(1050)->setChecked(true);
    // The limit is stored one above the list's index: index 6 gives 7 in m_magLimit below.
    page.MagnitudeList()->setCurrentIndex(6); // "All"
    page.Edit(1042)->setText("20");
    page.accept();
    ASSERT_EQ(page.result(), QDialog::Accepted);
    // s still holds the values the page was built from, so each change below has come from the
    // controls.
    page.TakeInto(s);
    EXPECT_FALSE(s.m_constellationNames);
    EXPECT_TRUE(s.m_screenEnd);
    EXPECT_EQ(s.m_magLimit, 7);
    EXPECT_EQ(s.m_directWide, 20);
}

TEST(OptionPagesTest, AValueOutOfRangeKeepsThePageOpenOnThatField)
{
    ViewSettings s = DefaultViewSettings();
    struct Case {
        int page, id;
        const char* text;
        const char* message;
    };
    // The numbers lie just past a limit: -51 under -50, 0 under 1, 902 over 901, 29 under 30 and 6
    // over 5. Text that is no number, "x", gets the same range message.
    for (const Case& c : {Case{0, 1041, "-51", "between -50 and 20"}, Case{0, 1042, "0", "between 1 and 20"},
                          Case{0, 1043, "x", "between 30 and 400"}, Case{3, 1121, "902", "between 100 and 901"},
                          Case{3, 1122, "29", "between 30 and 900"}, Case{4, 1137, "6", "between -5 and 5"}}) {
        // Each case gets a fresh page and its own list, so one bad value cannot add to the
        // complaints of the next.
        COptionPage page(OptionPages()[static_cast<std::size_t>(c.page)], s);
        QStringList complaints;
        page.SetComplaintHandler([&](const QString& t) { complaints << t; });
        page.Edit(c.id)->setText(c.text);
        page.accept();
        EXPECT_NE(page.result(), QDialog::Accepted) << c.id;
        // One bad field brings exactly one complaint; the ASSERT also guards the index below.
        ASSERT_EQ(complaints.size(), 1);
        EXPECT_TRUE(complaints[0].contains(c.message)) << complaints[0].toStdString();
    }
}

TEST(OptionPagesTest, TheFullScreenBoxOnlyShowsItsValue)
{
    ViewSettings s = DefaultViewSettings();
    s.m_fullScreen = 1;
    COptionPage page(OptionPages()[2], s);
    // The box cannot be changed here, but it still has to show the stored state.
    EXPECT_FALSE(page.Check(1089)->isEnabled());
    EXPECT_TRUE(page.Check(1089)->isChecked());
    page.accept();
    // The page is copied into a second ViewSettings, so the value checked is the one the page
    // wrote and not the one left in s. A disabled box must be copied like the others.
    ViewSettings taken = DefaultViewSettings();
    page.TakeInto(taken);
    EXPECT_EQ(taken.m_fullScreen, 1);
}

TEST(OptionPagesTest, EveryPageFitsASmallScreen)
{
    const ViewSettings s = DefaultViewSettings();
    for (const OptionPageSpec& spec : OptionPages()) {
        COptionPage page(spec, s);
        // The page gets its preferred size, cut to 480 by 640 where it is larger, so a page that
        // needs less is tested at its natural size.
        page.resize(page.sizeHint().boundedTo(QSize(480, 640)));
        page.show();
        EXPECT_LE(page.minimumSizeHint().height(), 640) << spec.caption.toStdString();
        EXPECT_LE(page.minimumSizeHint().width(), 480) << spec.caption.toStdString();
        for (QWidget* child : page.findChildren<QWidget*>()) {
            // Drop-down lists are windows of their own and may reach past the page, so they are
            // left out.
            if (!child->isVisible() || child->isWindow())
                continue;
            const QRect inPage(child->mapTo(&page, QPoint(0, 0)), child->size());
            EXPECT_TRUE(page.rect().contains(inPage)) << spec.caption.toStdString();
        }
    }
}

// How the user points: 0 as detected, 1 a touch screen, 2 pen and mouse.
TEST(OptionPagesTest, TheThirdPageOffersHowTheUserPointsAndTakesTheChoice)
{
    for (int stored : {0, 1, 2}) {
        ViewSettings s = DefaultViewSettings();
        s.m_touchScreen = stored;
        COptionPage page(OptionPages()[2], s);
        QComboBox* choice = page.Choice(1130);
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(choice->count(), 3);
        EXPECT_EQ(choice->currentIndex(), stored);
        // Moves to the next choice and wraps round: 0 to 1, 1 to 2, 2 to 0. The new value always
        // differs from the stored one, and over the three rounds each value is both shown and
        // taken.
        choice->setCurrentIndex((stored + 1) % 3);
        page.accept();
        ASSERT_EQ(page.result(), QDialog::Accepted);
        page.TakeInto(s);
        EXPECT_EQ(s.m_touchScreen, (stored + 1) % 3);
    }
}

} // namespace
} // namespace nokra
