// The equipment dialog's OK: a row out of its instrument's range keeps the
// dialog open on that field and says the range; what exists is in range,
// from a 10 mm camera lens to a 10 m mirror.
#include "dialogs/EquipmentDlg.h"

#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace nokra {
namespace {

class EquipmentDlgTest : public ::testing::Test {
protected:
    EquipmentDlgTest() : dialog_(DefaultEquipment(), 0)
    {
        dialog_.SetComplaintHandler([this](const QString& text) { complaints_ << text; });
    }
    // A new row at the end of a table, filled as the user types it.
    void AddRow(int kind, const QString& name, const QString& a, const QString& b)
    {
        QTableWidget* table = dialog_.Table(kind);
        const int row = table->rowCount();
        table->insertRow(row);
        table->setItem(row, 0, new QTableWidgetItem(name));
        table->setItem(row, 1, new QTableWidgetItem(a));
        table->setItem(row, 2, new QTableWidgetItem(b));
    }
    CEquipmentDlg dialog_;
    QStringList complaints_;
};

TEST_F(EquipmentDlgTest, ARowOutOfRangeKeepsTheDialogOpenOnItsFieldWithTheRange)
{
    struct Case {
        int kind;
        const char* name;
        const char* a;
        const char* b;
        int column; // the field refused, or -1
        const char* complaint;
    };
    const Case cases[] = {
        {CEquipmentDlg::kTelescopes, "24mm f/1.4 lens", "17.1", "24", -1, ""},
        {CEquipmentDlg::kTelescopes, "2.54 m Hooker", "2540", "12700", -1, ""},
        {CEquipmentDlg::kTelescopes, "10 m Keck", "10000", "17500", -1, ""},
        {CEquipmentDlg::kTelescopes, "10mm lens", "3.6", "10", -1, ""},
        {CEquipmentDlg::kTelescopes, "11 m", "11000", "20000", 1, "口径 mm は 1 から 10000 までの数で入れてください。"},
        {CEquipmentDlg::kTelescopes, "fisheye", "2", "8", 2,
         "焦点距離 mm は 10 から 100000 までの数で入れてください。"},
        {CEquipmentDlg::kTelescopes, "typo", "2OO", "1000", 1, "口径 mm は 1 から 10000 までの数で入れてください。"},
        {CEquipmentDlg::kTelescopes, "", "200", "1000", 0, "名前を入れてください。"},
        {CEquipmentDlg::kEyepieces, "wide", "20", "150", 2, "見かけ視界 ° は 10 から 130 までの数で入れてください。"},
        {CEquipmentDlg::kFinders, "huge", "8", "nan", 2, "実視界 ° は 0.1 から 30 までの数で入れてください。"},
        {CEquipmentDlg::kCameras, "sensor", "0.5", "15", 1, "センサー幅 mm は 1 から 200 までの数で入れてください。"},
    };
    for (const Case& c : cases) {
        CEquipmentDlg dialog(DefaultEquipment(), 0);
        QStringList complaints;
        dialog.SetComplaintHandler([&](const QString& text) { complaints << text; });
        QTableWidget* table = dialog.Table(c.kind);
        const int row = table->rowCount();
        table->insertRow(row);
        table->setItem(row, 0, new QTableWidgetItem(QString::fromUtf8(c.name)));
        table->setItem(row, 1, new QTableWidgetItem(QString::fromUtf8(c.a)));
        table->setItem(row, 2, new QTableWidgetItem(QString::fromUtf8(c.b)));
        // Another tab is showing when OK is pressed.
        dialog.findChild<QTabWidget*>()->setCurrentIndex(c.kind == 0 ? 1 : 0);
        dialog.setResult(0);
        dialog.accept();
        if (c.column < 0) {
            EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.name;
            EXPECT_TRUE(complaints.isEmpty()) << c.name << complaints.join("|").toStdString();
            const Equipment e = dialog.Result();
            EXPECT_EQ(e.telescopes.back().name, QString::fromUtf8(c.name));
            continue;
        }
        EXPECT_NE(dialog.result(), QDialog::Accepted) << c.name;
        EXPECT_EQ(complaints, QStringList{QString::fromUtf8(c.complaint)}) << c.name;
        EXPECT_EQ(dialog.findChild<QTabWidget*>()->currentIndex(), c.kind) << c.name;
        EXPECT_EQ(table->currentRow(), row) << c.name;
        EXPECT_EQ(table->currentColumn(), c.column) << c.name;
    }
}

TEST_F(EquipmentDlgTest, ARowLeftEmptyIsDroppedAndTheRestKept)
{
    QTableWidget* table = dialog_.Table(CEquipmentDlg::kEyepieces);
    table->insertRow(table->rowCount()); // "追加" pressed, nothing typed
    AddRow(CEquipmentDlg::kEyepieces, "6mm 82°", "6", "82");
    dialog_.accept();
    EXPECT_EQ(dialog_.result(), QDialog::Accepted);
    EXPECT_TRUE(complaints_.isEmpty());
    const Equipment e = dialog_.Result();
    ASSERT_EQ(e.eyepieces.size(), 4u);
    EXPECT_EQ(e.eyepieces.back().name, "6mm 82°");
}

// What exists is kept by the profile too: a camera lens as the telescope,
// a 10 m mirror.
TEST(EquipmentRanges, TheProfileKeepsWhatExists)
{
    EXPECT_TRUE(IsUsable(Telescope{"24mm f/1.4", 24 / 1.4, 24}));
    EXPECT_TRUE(IsUsable(Telescope{"10mm f/2.8", 10 / 2.8, 10}));
    EXPECT_TRUE(IsUsable(Telescope{"Keck", 10000, 17500}));
    EXPECT_FALSE(IsUsable(Telescope{"too big", 10001, 17500}));
    EXPECT_FALSE(IsUsable(Telescope{"too short", 3, 9.9}));
}

} // namespace
} // namespace nokra
