/*
 * The search for the star catalogue is tested with the XDG variables pointed into a temporary
 * folder, so the real data folders stay out of it. Tests create catalogues in the user's or the
 * installed place and ask again after each change. The user's catalogue wins whenever it exists,
 * both in the free functions and in the document, and the installed one is used otherwise.
 */
#include "document/DataFolder.h"
#include "document/NokraDoc.h"
#include "platform/Profile.h"
#include "support/FakePrompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace nokra {
namespace {

// The user's data folder and an installed one, each empty until a test puts
// a catalogue there.
class DataFolderTest : public ::testing::Test {
protected:
    // The old values are saved in the initialisers, before the body overwrites them, so the
    // destructor can put them back.
    DataFolderTest() : savedHome_(qgetenv("XDG_DATA_HOME")), savedDirs_(qgetenv("XDG_DATA_DIRS"))
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.filePath("home")));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(dir_.filePath("usr/share")));
    }
    ~DataFolderTest() override
    {
        qputenv("XDG_DATA_HOME", savedHome_);
        qputenv("XDG_DATA_DIRS", savedDirs_);
    }
    QString PutCatalogue(const QString& share)
    {
        const QString folder = dir_.filePath(share) + "/nokra";
        QDir().mkpath(folder);
        // A single byte is enough, because the lookups tested here go by the file's presence and
        // not by its content.
        QFile file(folder + "/nokra.dat");
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        return folder + "/nokra.dat";
    }
    QTemporaryDir dir_;
    QByteArray savedHome_, savedDirs_;
};

TEST_F(DataFolderTest, TheUsersCatalogueWinsOverTheInstalledOne)
{
    const QString user = dir_.filePath("home") + "/nokra/nokra.dat";
    EXPECT_EQ(DefaultCataloguePath(), user); // none anywhere: the user's path is named
    EXPECT_TRUE(InstalledDataFolder().isEmpty());

    const QString installed = PutCatalogue("usr/share");
    EXPECT_EQ(DefaultCataloguePath(), installed);
    // Folders are returned with a closing slash, so a file name can be added directly.
    EXPECT_EQ(InstalledDataFolder(), dir_.filePath("usr/share") + "/nokra/");
    EXPECT_EQ(FolderOfPath(DefaultCataloguePath()), dir_.filePath("usr/share") + "/nokra/");

    PutCatalogue("home");
    EXPECT_EQ(DefaultCataloguePath(), user);
    EXPECT_EQ(UserDataFolder(), dir_.filePath("home") + "/nokra/");
}

TEST_F(DataFolderTest, TheDocumentTakesTheUsersCatalogueOnceThereIsOne)
{
    Profile profile(dir_.filePath("profile.ini"));
    FakePrompts prompts;
    // The document is made while no catalogue exists, so its later answers depend on looking when
    // asked.
    CNokraDoc document(profile, prompts);
    const QString installed = PutCatalogue("usr/share");
    profile.WriteProfileString("NOKRA", "NOKRA_DATA", installed); // stored by an earlier start
    EXPECT_EQ(document.GetDataFolder(), dir_.filePath("usr/share") + "/nokra/");
    PutCatalogue("home");
    // The profile still names the installed file, yet the user's new one is preferred, in the same
    // document and without a restart.
    EXPECT_EQ(document.GetDataFolder(), UserDataFolder());
}

} // namespace
} // namespace nokra
