/*
 * Drives the colour and constellation dialogs through their own widgets and checks what they hand
 * back. The colour dialog works on the caller's array: choosing a slot loads its bars, and only
 * Update writes them back. The constellation dialog starts from a flag and a list of codes, and
 * accept settles both into the result. Entries and Codes translate between plain codes and that
 * list, and ExpectFits checks the layout of either dialog.
 */
#include "dialogs/ColourSelectDlg.h"
#include "dialogs/ConstSelectDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <cstring>
#include <gtest/gtest.h>

namespace nokra {
namespace {

void ExpectFits(QDialog& dialog)
{
    // The dialog takes its preferred size, cut to 480 by 640, and must be shown first, since
    // children of a hidden dialog count as invisible and would be skipped.
    dialog.resize(dialog.sizeHint().boundedTo(QSize(480, 640)));
    dialog.show();
    EXPECT_LE(dialog.minimumSizeHint().height(), 640);
    EXPECT_LE(dialog.minimumSizeHint().width(), 480);
    for (QWidget* child : dialog.findChildren<QWidget*>()) {
        // Children that are windows of their own, such as popups, aren't laid out inside the
        // dialog.
        if (!child->isVisible() || child->isWindow())
            continue;
        EXPECT_TRUE(dialog.rect().contains(QRect(child->mapTo(&dialog, QPoint(0, 0)), child->size())));
    }
}

TEST(ColourSelectDlgTest, SlotsAreShownOnTheSeventeenStepScale)
{
    std::array<Colour, 48> colours{};
    colours[0] = Rgb(255, 0, 0);
    colours[1] = Rgb(64, 128, 8);
    CColorSelectDlg dialog(colours);
    EXPECT_EQ(dialog.windowTitle(), "Color Selection");
    ASSERT_EQ(dialog.Slots()->count(), 32);
    EXPECT_EQ(dialog.Slots()->itemText(17), "basic wall");
    EXPECT_EQ(dialog.Slots()->itemText(31), "NGC,IC");
    EXPECT_EQ(dialog.Bar(0)->value(), 16);
    EXPECT_EQ(dialog.Bar(1)->value(), 0);
    // Full red survives the trip through the scale: 255 is step 16, and step 16 gives 255.
    dialog.Update(); // unchanged
    EXPECT_EQ(colours[0], Rgb(255, 0, 0));

    dialog.Slots()->setCurrentIndex(1);
    // Setting the index from code doesn't emit the combo box's activated signal, so the slot is
    // selected by an explicit call.
    dialog.SelectSlot(1);
    EXPECT_EQ(dialog.Bar(0)->value(), 4);
    EXPECT_EQ(dialog.Bar(1)->value(), 8);
    EXPECT_EQ(dialog.Bar(2)->value(), 0);
    dialog.Update();
    // 64, 128 and 8 became steps 4, 8 and 0, which stand for 63, 127 and 0.
    EXPECT_EQ(colours[1], Rgb(63, 127, 0)); // brought onto the scale

    // Moving a bar changes nothing until "Update".
    dialog.Bar(2)->setValue(16);
    EXPECT_EQ(colours[1], Rgb(63, 127, 0));
    // The sample shows the slot's colour on the left, the bars' on the right.
    const QImage sample = dialog.SampleField()->grab().toImage();
    EXPECT_EQ(QColor(sample.pixel(2, sample.height() / 2)), QColor(63, 127, 0));
    EXPECT_EQ(QColor(sample.pixel(sample.width() - 3, sample.height() / 2)), QColor(63, 127, 255));
    dialog.Update();
    EXPECT_EQ(colours[1], Rgb(63, 127, 255));
    ExpectFits(dialog);
    dialog.InitializeButton()->click();
    EXPECT_EQ(dialog.result(), CColorSelectDlg::kInitialize);
}

CConstSelectDlg::Selection Entries(std::initializer_list<const char*> codes)
{
    // Zeroed so that unused entries read as empty and each three-letter code is followed by the
    // terminator Codes needs. The codes must be at least three characters long and no more than
    // the selection has room for.
    CConstSelectDlg::Selection s{};
    std::size_t i = 0;
    for (const char* c : codes)
        std::memcpy(s[i++].data(), c, 3);
    return s;
}

std::vector<std::string> Codes(const CConstSelectDlg::Selection& s)
{
    std::vector<std::string> codes;
    // Empty entries are passed over and the order of the rest is kept.
    for (const auto& e : s)
        if (e[0] != '\0')
            codes.emplace_back(e.data());
    return codes;
}

TEST(ConstSelectDlgTest, OpensWithEveryNameAndThePreviousSelection)
{
    CConstSelectDlg off(false, {});
    EXPECT_EQ(off.windowTitle(), "select constellations");
    EXPECT_EQ(off.List()->count(), 89);
    EXPECT_EQ(off.List()->selectedItems().size(), 0);
    EXPECT_FALSE(off.List()->isEnabled());
    EXPECT_FALSE(off.ZodiacButton()->isEnabled());
    EXPECT_EQ(off.List()->item(0)->text(), "Andromeda");

    CConstSelectDlg again(true, Entries({"Ori", "Lyr"}));
    QStringList selected;
    for (QListWidgetItem* item : again.List()->selectedItems())
        selected << item->text();
    // Sorted because the order of selectedItems isn't something to rely on.
    selected.sort();
    EXPECT_EQ(selected, QStringList({"Lyra", "Orion"}));
    EXPECT_TRUE(again.List()->isEnabled());
    ExpectFits(again);
}

TEST(ConstSelectDlgTest, TheZodiacIsTakenInTheOrderOfTheNames)
{
    CConstSelectDlg dialog(false, {});
    dialog.SelectBox()->click();
    EXPECT_TRUE(dialog.ZodiacButton()->isEnabled());
    // Works only after the select box is ticked: a click on a disabled button does nothing.
    dialog.ZodiacButton()->click();
    dialog.accept();
    EXPECT_TRUE(dialog.Select());
    // The full names decide the order, not the codes: Cancer precedes Capricornus, so "Cnc" comes
    // before "Cap", and "Sgr" before "Sco".
    EXPECT_EQ(Codes(dialog.Selected()), (std::vector<std::string>{"Aqr", "Ari", "Cnc", "Cap", "Gem", "Leo", "Lib",
                                                                  "Psc", "Sgr", "Sco", "Tau", "Vir"}));
}

TEST(ConstSelectDlgTest, SelectWithoutItemsOrItemsWithoutSelectGiveNoSelection)
{
    CConstSelectDlg none(false, {});
    none.SelectBox()->click();
    none.accept();
    EXPECT_FALSE(none.Select());
    // With nothing picked, accept also clears the tick, so box and result agree.
    EXPECT_FALSE(none.SelectBox()->isChecked());
    EXPECT_TRUE(Codes(none.Selected()).empty());

    CConstSelectDlg off(false, Entries({"Ori"}));
    off.accept();
    EXPECT_FALSE(off.Select());
    EXPECT_TRUE(Codes(off.Selected()).empty());
}

} // namespace
} // namespace nokra
