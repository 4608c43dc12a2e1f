// Observing lists in the window: the found object added from the tap
// menu's command, the list dialog marking seen, turning to the next object,
// exporting the log and showing tonight's plan.
#include "BundledSkyWindow.h"
#include "app/ObjectFinder.h"
#include "catalogue/NameIndex.h"
#include "commands/CommandTable.h"
#include "dialogs/ObservingListDlg.h"
#include "observing/ListEditing.h"
#include "observing/ListStore.h"

#include "observing/ListImport.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace nokra {
namespace {

// 2026-12-14 21:00 at the default place (+9 h): Orion up in the east.
class NokraViewListsTest : public BundledSkyWindowTest {
protected:
    NokraViewListsTest() : BundledSkyWindowTest(astro::DateTime{2026, 12, 0, 14, 12, 0, 0, 0}) {}

    std::optional<ObservingList> Stored(const QString& name)
    {
        QString error;
        return LoadList(ListsFolder(document_.GetDataFolder()), name, error);
    }
};

TEST_F(NokraViewListsTest, TheFoundObjectGoesIntoTheListAndTheDialogLogsIt)
{
    CNokraView& view = MakeView(480, 640);
    SettleStartUp();
    // "観測リストに追加" on the object found (as on one tapped).
    for (const char* name : {"M42", "Betelgeuse"}) {
        ASSERT_TRUE(view.Finder().FindAndShow(QString::fromLatin1(name))) << name;
        ASSERT_TRUE(WaitFor([&] { return view.Finder().PendingFound() == nullptr; }, 10000));
        ASSERT_TRUE(CommandTable::Standard().Execute(32976, *frame_));
    }
    const std::optional<ObservingList> list = Stored(QStringLiteral("観測リスト"));
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->entries.size(), 2u);
    EXPECT_EQ(list->entries[0].name, QStringLiteral("M42"));
    EXPECT_EQ(list->entries[1].kind, QStringLiteral("star"));

    // The dialog: M42 seen with a note, "Next" turns to Betelgeuse, the log
    // exported as OAL, tonight's plan shown.
    const QString exported = dir_.filePath("log.xml");
    prompts_.savePath = exported;
    QString plan;
    // The first log asks for the observer (offering the account's name) and keeps it.
    QStringList questions;
    view.Lists().SetTextAnswer([&](const QString& question, const QString&) {
        questions << question;
        return questions.size() == 1 ? QStringLiteral("the Trapezium") : QStringLiteral(" Ada  King Lovelace ");
    });
    view.Lists().SetDialogRunner([&](QDialog& dialog) {
        auto& lists = static_cast<CObservingListDlg&>(dialog);
        EXPECT_EQ(lists.Entries()->count(), 2);
        lists.Entries()->setCurrentRow(0);
        lists.MarkSelectedSeen();
        EXPECT_TRUE(lists.Entries()->item(0)->text().startsWith(QStringLiteral("✓ M42")))
            << lists.Entries()->item(0)->text().toStdString();
        lists.Next();
        EXPECT_EQ(lists.Entries()->currentRow(), 1);
        lists.Export();
        lists.Export();
        lists.SetPlanRunner([&](QDialog& shown) {
            plan = shown.findChild<QLabel*>(QStringLiteral("plan"))->text();
            return 0;
        });
        lists.Plan();
        return 0;
    });
    ASSERT_TRUE(CommandTable::Standard().Execute(32975, *frame_));

    const std::optional<ObservingList> logged = Stored(QStringLiteral("観測リスト"));
    ASSERT_TRUE(logged && logged->entries[0].seen);
    EXPECT_EQ(logged->entries[0].seen->note, QStringLiteral("the Trapezium"));
    EXPECT_TRUE(logged->entries[0].seen->localTime.startsWith(QStringLiteral("2026-12-14T21:00")))
        << logged->entries[0].seen->localTime.toStdString();
    ASSERT_TRUE(WaitFor([&] { return view.Finder().PendingFound() == nullptr; }, 10000));
    ASSERT_NE(view.State().m_tapRecord, nullptr);
    EXPECT_TRUE(view.InformationText().contains(QStringLiteral("ベテルギウス")))
        << view.InformationText().toStdString();
    QFile oal(exported);
    ASSERT_TRUE(oal.open(QIODevice::ReadOnly));
    const QByteArray xml = oal.readAll();
    EXPECT_TRUE(xml.contains("openastronomylog"));
    EXPECT_EQ(xml.count("<observation "), 1);
    EXPECT_TRUE(xml.contains("<name>Ada King</name>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<surname>Lovelace</surname>")) << xml.toStdString();
    EXPECT_FALSE(xml.contains("<name>Nokra</name>"));
    EXPECT_EQ(questions.size(), 2); // the note, then the observer once: the second export asks nothing
    EXPECT_EQ(profile_.GetProfileString("OBSERVER", "NAME", QString()), QStringLiteral("Ada  King Lovelace"));
    EXPECT_TRUE(plan.contains(QStringLiteral("M42"))) << plan.toStdString();
}

// Changes made elsewhere while the dialog is open (nokra-cli, the remote
// control: here the same edits on the same files) show in it as they land,
// and a change in the dialog is one edit of what is stored then.
TEST_F(NokraViewListsTest, TheDialogShowsChangesMadeElsewhereAndKeepsThem)
{
    CNokraView& view = MakeView(480, 640);
    SettleStartUp();
    const std::shared_ptr<const NameIndex> lookUp = document_.Names();
    const NameIndex& index = *lookUp;
    const QString folder = ListsFolder(document_.GetDataFolder());
    QString error;
    ASSERT_TRUE(AddToList(folder, "Shared", index, "M42", "", error)) << error.toStdString();
    ASSERT_TRUE(AddToList(folder, "Shared", index, "M45", "", error)) << error.toStdString();
    view.Lists().SetDialogRunner([&](QDialog& dialog) {
        auto& lists = static_cast<CObservingListDlg&>(dialog);
        lists.Lists()->setCurrentText("Shared");
        EXPECT_EQ(lists.Entries()->count(), 2);
        // Added by another writer: shown without a button pressed.
        EXPECT_TRUE(AddToList(folder, "Shared", index, "M31", "", error)) << error.toStdString();
        EXPECT_TRUE(WaitFor([&] { return lists.Entries()->count() == 3; }, 10000));
        // Added again, and the dialog's removal comes before it is shown:
        // the removal is applied to the file as it is, M33 stays.
        EXPECT_TRUE(AddToList(folder, "Shared", index, "M33", "", error)) << error.toStdString();
        lists.Entries()->setCurrentRow(0);
        lists.RemoveSelected();
        return 0;
    });
    ASSERT_TRUE(CommandTable::Standard().Execute(32975, *frame_));
    const std::optional<ObservingList> list = Stored("Shared");
    ASSERT_TRUE(list.has_value());
    QStringList names;
    for (const ListEntry& e : list->entries)
        names << e.name;
    EXPECT_EQ(names, (QStringList{"M45", "M31", "M33"}));
}

// A list whose file cannot be read is said with its path and reason, and
// stays as it is until the user chooses to replace it (asked, No unless
// said).
TEST_F(NokraViewListsTest, AnUnreadableListIsSaidAndNeverWrittenUnlessReplaced)
{
    CNokraView& view = MakeView(480, 640);
    SettleStartUp();
    const QString folder = ListsFolder(document_.GetDataFolder());
    QDir().mkpath(folder);
    const QByteArray damaged = R"({"format":"nokra-observing-list","name":"Broken","entries":[{"name":"M42","ra":)";
    {
        QFile file(folder + "Broken.json");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    const QString import = dir_.filePath("import.txt");
    {
        QFile file(import);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("M13\n");
    }
    prompts_.chosenPath = import;
    const auto stored = [&] {
        QFile file(folder + "Broken.json");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    for (const bool replace : {false, true}) {
        prompts_.answerYes = replace;
        prompts_.asked.clear();
        view.Lists().SetDialogRunner([&](QDialog& dialog) {
            auto& lists = static_cast<CObservingListDlg&>(dialog);
            lists.Lists()->setCurrentText("Broken");
            EXPECT_TRUE(lists.Unreadable().contains(folder + "Broken.json")) << lists.Unreadable().toStdString();
            EXPECT_EQ(lists.Entries()->count(), 0);
            lists.Import();
            return 0;
        });
        ASSERT_TRUE(CommandTable::Standard().Execute(32975, *frame_));
        EXPECT_TRUE(prompts_.asked.join('\n').contains("ask (No)")) << prompts_.asked.join('\n').toStdString();
        if (!replace) {
            EXPECT_EQ(stored(), damaged);
        }
    }
    const std::optional<ObservingList> replaced = Stored("Broken");
    ASSERT_TRUE(replaced.has_value());
    ASSERT_EQ(replaced->entries.size(), 1u);
    EXPECT_EQ(replaced->entries[0].name, "M13");
    QFile kept(folder + "Broken.json.unreadable");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), damaged);
}

// The dialog's Import takes only a regular file within the import's limit,
// checked before it is opened: a FIFO cannot hold the window, a device is
// not read.
TEST_F(NokraViewListsTest, TheDialogsImportTakesOnlyARegularFileWithinItsLimit)
{
    CNokraView& view = MakeView(480, 640);
    SettleStartUp();
    const QString fifo = dir_.filePath("pipe.csv");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString large = dir_.filePath("large.txt");
    {
        QFile file(large);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(kLargestListImport + 1)); // sparse
    }
    for (const QString& path : {fifo, QStringLiteral("/dev/zero"), large, dir_.path()}) {
        prompts_.chosenPath = path;
        prompts_.asked.clear();
        view.Lists().SetDialogRunner([&](QDialog& dialog) {
            auto& lists = static_cast<CObservingListDlg&>(dialog);
            lists.Lists()->setCurrentText("Imports");
            lists.Import();
            return 0;
        });
        ASSERT_TRUE(CommandTable::Standard().Execute(32975, *frame_));
        EXPECT_TRUE(prompts_.asked.join('\n').contains(path)) << prompts_.asked.join('\n').toStdString();
        EXPECT_FALSE(Stored("Imports").has_value()) << path.toStdString();
    }
}

} // namespace
} // namespace nokra
