#include "catalogue/SkyNames.h"

#include "platform/OemText.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace nokra {
namespace {

SkyObjectList Records(int count)
{
    SkyObjectList records;
    for (int i = 0; i < count; ++i) {
        records.push_back(std::make_unique<CSkyObject>());
        // Each record gets a text of its own, such as 星0 and 星1, so a test can tell a replaced
        // name from one left alone.
        records.back()->SetText(WideToOem(QStringLiteral("星%1").arg(i)).toStdString());
    }
    return records;
}

TEST(SkyNamesTest, NamesWrittenAreReadBackAndGivenToTheirRecords)
{
    SkyNames names;
    names.records = 4;
    names.names = {{0, QStringLiteral("Sirius")}, {1, QStringLiteral("Boötes")}, {2, QStringLiteral("Canis\tMajor\n")}};
    QString error;
    const std::optional<SkyNames> read = ParseSkyNames(WriteSkyNames(names), error);
    ASSERT_TRUE(read.has_value()) << error.toStdString();
    ASSERT_EQ(read->names.size(), 3u);
    EXPECT_EQ(read->names[1].second, QStringLiteral("Boötes"));
    // A tab or line break inside a name cannot break the file's lines.
    EXPECT_EQ(read->names[2].second, QStringLiteral("Canis Major "));

    SkyObjectList records = Records(4);
    ASSERT_TRUE(ApplySkyNames(*read, records));
    EXPECT_EQ(OemToWide(records[3]->Text()), QStringLiteral("星3")); // not named: its own
    EXPECT_EQ(OemToWide(records[0]->Text()), QStringLiteral("Sirius"));
    // Shift-JIS has no accents: the record keeps the letter without its
    // accent, and the name the window shows keeps it.
    EXPECT_EQ(OemToWide(records[1]->Text()), QStringLiteral("Bootes"));
    EXPECT_EQ(NameText(*records[1]), QStringLiteral("Boötes"));
    EXPECT_EQ(NameText(*records[0]), QStringLiteral("Sirius"));
    EXPECT_FALSE(records[0]->m_unicodeText); // Shift-JIS holds it whole
    EXPECT_EQ(OemToWide(records[2]->Text()), QStringLiteral("Canis Major "));
}

TEST(SkyNamesTest, OnlyLatinLettersLoseTheirAccents)
{
    // Splitting letters from their marks and dropping the marks would also turn が into か and ぱ
    // into は, which are different syllables, so kana must come back unchanged.
    const struct {
        const char* name;
        const char* fallback;
    } cases[] = {
        {"Boötes", "Bootes"},
        {"Açubens", "Acubens"},
        {"Alrescha", "Alrescha"},
        {"がか座 ぱ", "がか座 ぱ"}, // voiced and semi-voiced kana stay
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithoutAccents(QString::fromUtf8(c.name)), QString::fromUtf8(c.fallback)) << c.name;
}

TEST(SkyNamesTest, NamesOfAnotherCatalogueChangeNothing)
{
    SkyNames names;
    names.records = 4;
    names.names = {{0, QStringLiteral("Sirius")}};
    // The names are for four records and three are there. Index 0 exists in both, yet the name is
    // held back: in another catalogue it may belong to a different object.
    SkyObjectList records = Records(3);
    EXPECT_FALSE(ApplySkyNames(names, records));
    EXPECT_EQ(OemToWide(records[0]->Text()), QStringLiteral("星0"));
}

TEST(SkyNamesTest, FilesThatAreNotWholeNamesFilesAreRefused)
{
    // With a count of 3 the indexes run from 0 to 2, so both 3 and -1 are refused.
    const struct {
        const char* bytes;
        const char* why;
    } cases[] = {
        {"", "empty"},
        {"NOKRA-NAMES 2 en\n3\n", "another version"},
        {"NOKRA-NAMES 1 en\nmany\n", "no count"},
        {"NOKRA-NAMES 1 en\n-1\n", "negative count"},
        {"NOKRA-NAMES 1 en\n3\n3\tBeyond\n", "index past the catalogue"},
        {"NOKRA-NAMES 1 en\n3\n-1\tBefore\n", "negative index"},
        {"NOKRA-NAMES 1 en\n3\nSirius\n", "no index"},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(ParseSkyNames(QByteArray(c.bytes), error).has_value()) << c.why;
        EXPECT_FALSE(error.isEmpty()) << c.why;
    }
    QString error;
    EXPECT_FALSE(ParseSkyNames(QByteArray(4 * 1024 * 1024 + 1, 'x'), error).has_value());
}

// A file of the largest size made of one line repeated keeps one name: what
// is kept and given to the records is bounded by the records, and a record
// named twice takes its last name.
TEST(SkyNamesTest, ARepeatedLineKeepsOneNameTheLastGiven)
{
    QByteArray file = "NOKRA-NAMES 1 en\n3\n1\tFirst\n";
    while (file.size() < 4 * 1024 * 1024 - 32)
        file += "0\tSirius\n";
    file += "0\tSirius A\n";
    QString error;
    const auto names = ParseSkyNames(file, error);
    ASSERT_TRUE(names.has_value()) << error.toStdString();
    ASSERT_EQ(names->names.size(), 2u);
    EXPECT_EQ(names->names[0], std::make_pair(1, QStringLiteral("First")));
    EXPECT_EQ(names->names[1], std::make_pair(0, QStringLiteral("Sirius A")));
    EXPECT_FALSE(ParseSkyNames("NOKRA-NAMES 1 en\n", error).has_value());
    EXPECT_EQ(error, "the names file has no record count");
}

TEST(SkyNamesTest, TheFileBesideACatalogueIsFoundOrIsNone)
{
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(ReadEnglishSkyNames(dir.filePath("nokranames_en.txt"), error).has_value());
    EXPECT_TRUE(error.isEmpty()); // no file is no fault
    QFile file(dir.filePath("nokranames_en.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("NOKRA-NAMES 1 en\r\n2\r\n1\tVega\r\n"); // written on another system
    file.close();
    const std::optional<SkyNames> names = ReadEnglishSkyNames(dir.filePath("nokranames_en.txt"), error);
    ASSERT_TRUE(names.has_value()) << error.toStdString();
    ASSERT_EQ(names->names.size(), 1u);
    EXPECT_EQ(names->names[0], std::make_pair(1, QStringLiteral("Vega")));
}

} // namespace
} // namespace nokra
