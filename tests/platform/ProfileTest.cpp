/*
 * Exercises Profile on an ini file in a temporary folder. The reading tests write the file first
 * and then build a Profile on it; the storing tests commit from an inner scope and afterwards look
 * at the result through a new Profile or as raw bytes. The last test reads from a second thread
 * while the owner keeps writing.
 */
#include "platform/Profile.h"

#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace nokra {
namespace {

class ProfileTest : public ::testing::Test {
protected:
    // The KOV folder does not exist at first, so a test that skips WriteFile starts its Profile
    // with neither file nor folder.
    QString Path() const { return dir_.path() + "/KOV/Nokra.ini"; }
    void WriteFile(const QByteArray& text)
    {
        // QFile creates a file but no folders, so without this the open below would fail.
        QDir().mkpath(dir_.path() + "/KOV");
        QFile file(Path());
        // A failed ASSERT_TRUE returns from this helper only, which therefore has to return void;
        // the calling test carries on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QTemporaryDir dir_;
};

TEST_F(ProfileTest, MissingValuesYieldTheReadersDefault)
{
    Profile profile(Path());
    EXPECT_EQ(profile.GetProfileInt("SETTING", "JISA", 9), 9);
    EXPECT_EQ(profile.GetProfileString("LOCATION", "NAME", "東京"), QStringLiteral("東京"));
}

TEST_F(ProfileTest, StoredIntsAreReadVerbatim)
{
    // The default of 42 is stored under none of these keys, so a fallback cannot pass for a stored
    // value. Blanks around a number are ignored: " 7 " gives 7.
    WriteFile("[A]\nONE=1\nTWO=2\nMINUS=-1\nBIG=16777215\nTEXT=abc\nEMPTY=\nPADDED= 7 \n");
    Profile profile(Path());
    struct Case {
        const char* key;
        int expected;
    } cases[] = {
        {"ONE", 1},
        {"TWO", 2},
        {"MINUS", -1},
        {"BIG", 16777215},
        // Not a whole number: the default, never a silent 0.
        {"TEXT", 42},
        {"EMPTY", 42},
        {"PADDED", 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(profile.GetProfileInt("A", c.key, 42), c.expected) << c.key;
}

TEST_F(ProfileTest, ValuesSurviveACommitAndANewStart)
{
    {
        // The scope ends this object before the next one is built, so the values checked below
        // have to come from the file.
        Profile profile(Path());
        profile.WriteProfileInt("USR_CLR", "CLR17", 0x00804020);
        profile.WriteProfileString("LOCATION", "NAME", QStringLiteral("三鷹, 東京"));
        // The text is empty but not null; a null QString would delete the key.
        profile.WriteProfileString("NOKRA", "NOKRA_DATA", QString(""));
        ASSERT_TRUE(profile.Commit());
    }
    Profile again(Path());
    EXPECT_EQ(again.GetProfileInt("USR_CLR", "CLR17", 0), 0x00804020);
    EXPECT_EQ(again.GetProfileString("LOCATION", "NAME", {}), QStringLiteral("三鷹, 東京"));
    // An empty text is a stored value, not a missing one.
    EXPECT_EQ(again.GetProfileString("NOKRA", "NOKRA_DATA", "default"), QString(""));
}

TEST_F(ProfileTest, WritingANullStringDeletesTheKey)
{
    {
        Profile profile(Path());
        profile.WriteProfileString("LOCATION", "NAME", "Tokyo");
        profile.WriteProfileInt("LOCATION", "HOKUI", 35);
        profile.WriteProfileString("LOCATION", "NAME", QString());
        // The deletion shows at once, before the Commit.
        EXPECT_EQ(profile.GetProfileString("LOCATION", "NAME", "gone"), QStringLiteral("gone"));
        ASSERT_TRUE(profile.Commit());
    }
    QFile file(Path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The raw bytes tell a removed key from one stored with an empty value, which a getter alone
    // would not prove for the file.
    const QByteArray text = file.readAll();
    EXPECT_FALSE(text.contains("NAME"));
    EXPECT_TRUE(text.contains("HOKUI=35"));
}

TEST_F(ProfileTest, HandEditedTextWithCommasReadsAsOneText)
{
    WriteFile("[LOCATION]\nNAME=a, b, c\n");
    Profile profile(Path());
    // Blanks after the commas are lost in hand-written text, whereas "三鷹, 東京", written through the
    // Profile above, keeps its blank.
    EXPECT_EQ(profile.GetProfileString("LOCATION", "NAME", {}), QStringLiteral("a,b,c"));
}

TEST_F(ProfileTest, ReadsFromAnotherThreadWhileTheOwnerWrites)
{
    Profile profile(Path());
    // Stored before the thread starts, so the key exists for each read and the default of -1
    // counts as a bad one.
    profile.WriteProfileInt("S", "K", 0);
    std::atomic<bool> done{false};
    std::atomic<int> badReads{0};
    std::thread reader([&] {
        while (!done) {
            const int v = profile.GetProfileInt("S", "K", -1);
            if (v < 0 || v > 2000)
                ++badReads;
            // The result is not checked; the call is there to overlap with the owner's writes to
            // the same key.
            profile.GetProfileString("S", "T", {});
        }
    });
    for (int i = 1; i <= 2000; ++i) {
        profile.WriteProfileInt("S", "K", i);
        profile.WriteProfileString("S", "T", QString::number(i));
    }
    done = true;
    // The join has to come before the locals captured by the thread go away, and destroying a
    // thread that is still joinable would end the program.
    reader.join();
    EXPECT_EQ(badReads, 0);
    EXPECT_EQ(profile.GetProfileInt("S", "K", -1), 2000);
}

} // namespace
} // namespace nokra
