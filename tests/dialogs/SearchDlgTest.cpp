/*
 * The search dialog gets a list of lines, shows them sorted, and reports the choice as an index
 * into the list as it was handed in, or -1 when nothing is chosen.
 */
#include "dialogs/SearchDlg.h"

#include <QListWidget>
#include <gtest/gtest.h>

namespace nokra {
namespace {

TEST(SearchDlgTest, LinesAreSortedAndTheChosenLineIsKept)
{
    const QStringList lines{"BrSt:Vega  60deg Lyra", " Orion  30deg", "  Moon  45deg", "M45 ○ Pleiades  1.6mag  40deg",
                            "bright"};
    CSearchDlg dialog(lines);
    EXPECT_EQ(dialog.windowTitle(), "You can see ...");
    QStringList shown;
    for (int i = 0; i < dialog.List()->count(); ++i)
        shown << dialog.List()->item(i)->text();
    // Leading blanks count in the order and letter case does not: "bright" precedes "BrSt" because
    // i comes before s, whatever the capitals.
    EXPECT_EQ(shown, QStringList({"  Moon  45deg", " Orion  30deg", "bright", "BrSt:Vega  60deg Lyra",
                                  "M45 ○ Pleiades  1.6mag  40deg"}));

    dialog.List()->setCurrentRow(1);
    dialog.accept();
    EXPECT_EQ(dialog.Selected(), 1); // the position in the lines handed in
    EXPECT_EQ(dialog.SelectedText(), " Orion  30deg");
}

TEST(SearchDlgTest, OkWithoutAChoiceChoosesNothing)
{
    CSearchDlg dialog({});
    dialog.accept();
    EXPECT_EQ(dialog.Selected(), -1);
    EXPECT_TRUE(dialog.SelectedText().isEmpty());
}

} // namespace
} // namespace nokra
