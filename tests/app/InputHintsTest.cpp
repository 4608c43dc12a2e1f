// Text and number fields ask the input method for what they take, so that
// the desktop's on-screen keyboard opens on digits for a number and on Latin
// letters for a name.
#include "BundledSkyWindow.h"
#include "dialogs/DateTimeDlg.h"
#include "dialogs/EquipmentDlg.h"
#include "dialogs/FindDlg.h"
#include "dialogs/LocationDlg.h"
#include "dialogs/OptionPages.h"
#include "settings/Equipment.h"
#include "settings/PlaceTable.h"
#include "telescope/TelescopeDlg.h"

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <memory>

namespace nokra {
namespace {

class InputHintsTest : public BundledSkyWindowTest {
protected:
    // Year, month, weekday, day and hour come first in the instant, so the 5 is a Friday and the
    // 21 the day of the month.
    InputHintsTest() : BundledSkyWindowTest(astro::DateTime{2003, 3, 5, 21, 12, 0, 0, 0}) {}
};

TEST_F(InputHintsTest, EveryFieldAsksForWhatItTakes)
{
    const ViewSettings settings = DefaultViewSettings();
    COptionPage first(OptionPages()[0], settings);
    CLocationDlg location(PlaceFieldsFrom(settings), profile_);
    CDateTimeDlg date(CDateTimeDlg::Values{}, [] { return astro::DateTime{2003, 3, 5, 21, 12, 0, 0, 0}; });
    CFindDlg find(*document_.Names(), [](const NameMatch&) { return QString(); });
    CTelescopeDlg telescope(TelescopeSettings{}, {});
    // The pointers belong to the dialogs above, which outlive the table. None of the dialogs is
    // shown: the hints are read straight from the fields.
    const struct {
        const char* what;
        const QWidget* field;
        Qt::InputMethodHints wanted;
    } cases[] = {
        {"option: a shift below zero", first.Edit(1041), Qt::ImhFormattedNumbersOnly},
        {"option: the width", first.Edit(1042), Qt::ImhDigitsOnly},
        {"location: latitude degrees", location.LatDegrees(), Qt::ImhDigitsOnly},
        {"location: longitude minutes", location.LongMinutes(), Qt::ImhDigitsOnly},
        {"location: the place's name", location.Places()->lineEdit(), Qt::ImhPreferLatin},
        {"date: year", date.YearField(), Qt::ImhDigitsOnly},
        {"date: minute", date.MinuteField(), Qt::ImhDigitsOnly},
        {"find: the name", find.NameField(), Qt::ImhPreferLatin},
        {"telescope: the INDI port", telescope.findChild<QSpinBox*>(), Qt::ImhDigitsOnly},
    };
    // A missing field ends the test before it is dereferenced. The hints are masked with the
    // wanted ones, so a field may carry further flags, but each wanted bit has to be set.
    for (const auto& c : cases) {
        ASSERT_NE(c.field, nullptr) << c.what;
        EXPECT_TRUE((c.field->inputMethodHints() & c.wanted) == c.wanted)
            << c.what << ": " << static_cast<int>(c.field->inputMethodHints());
    }
    // Every editable path of the telescope's ports takes no capitals.
    int paths = 0;
    // A combo box that is not editable has no line edit, so isEditable() has to be asked before
    // the hints are read through lineEdit().
    for (const QComboBox* box : telescope.findChildren<QComboBox*>())
        if (box->isEditable() && box->lineEdit()->inputMethodHints().testFlag(Qt::ImhUrlCharactersOnly))
            ++paths;
    EXPECT_GE(paths, 4);
}

// The equipment's tables: a name in Latin letters, the sizes as numbers.
TEST_F(InputHintsTest, TheEquipmentTablesEditorsAskByColumn)
{
    // The columns' editors do not exist until a cell is edited, so the test has the table's
    // delegate make one for each column, as an edit would.
    CEquipmentDlg dialog(DefaultEquipment(), 0);
    QTableWidget* table = dialog.Table(0);
    // The editors are asked for with indexes in row 0, which are valid only if the default
    // equipment fills at least one row.
    ASSERT_GT(table->rowCount(), 0);
    const struct {
        int column;
        Qt::InputMethodHints wanted;
    } cases[] = {{0, Qt::ImhPreferLatin}, {1, Qt::ImhFormattedNumbersOnly}, {2, Qt::ImhFormattedNumbersOnly}};
    for (const auto& c : cases) {
        // The viewport becomes the editor's parent, yet the unique_ptr owns it: deleted at the end
        // of each turn, the editor leaves its parent's children before the dialog is destroyed, so
        // it is not deleted twice.
        std::unique_ptr<QWidget> editor(table->itemDelegate()->createEditor(table->viewport(), QStyleOptionViewItem(),
                                                                            table->model()->index(0, c.column)));
        ASSERT_NE(editor, nullptr) << c.column;
        EXPECT_TRUE((editor->inputMethodHints() & c.wanted) == c.wanted) << c.column;
    }
}

} // namespace
} // namespace nokra
