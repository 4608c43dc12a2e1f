/*
 * Checks that MakeUserTap packs a name, text and action into a sky object, that UserTapFieldsOf
 * gets them back, and what is stored when a name or text is too long for its bytes.
 */
#include "userdata/UserTap.h"

#include "platform/OemText.h"

#include <gtest/gtest.h>

namespace nokra {
namespace {

TEST(UserTap, ARegisteredTapCarriesItsMarkNameTextAndAction)
{
    const auto tap = MakeUserTap(12, {UserTapName(12), QStringLiteral("M42 綺麗"), 3}, 1.5, -0.1);
    EXPECT_EQ(tap->m_number, 12);
    EXPECT_EQ(tap->Designation(), "T00012");
    EXPECT_TRUE(IsUserTap(*tap));
    EXPECT_EQ(tap->m_mag, -100.0);
    EXPECT_EQ(tap->m_type, 3);
    // Byte 9 is the terminator, which leaves nine bytes for the name itself.
    EXPECT_EQ(tap->m_designation[9], 0);
    EXPECT_EQ(OemToWide(tap->Text()), QStringLiteral("M42 綺麗"));
    const UserTapFields back = UserTapFieldsOf(*tap);
    EXPECT_EQ(back.name, "T00012");
    EXPECT_EQ(back.text, QStringLiteral("M42 綺麗"));
    EXPECT_EQ(back.action, 3);
}

TEST(UserTap, TextsAndNamesThatDoNotFitTheirBytes)
{
    struct Case {
        QString name, text;
        std::string storedName;
        QString storedText;
    };
    const QString kanji30 = QString(30, QChar(0x661F)); // 星, two bytes each: 60 bytes
    // Texts are measured in Shift-JIS bytes: 59 letters or 29 kanji (58 bytes) fit, 60 bytes do
    // not. A text that is too long is replaced whole by the error text, not cut.
    const Case cases[] = {
        {"T00001", QString(59, 'a'), "T00001", QString(59, 'a')},
        {"T00001", QString(60, 'a'), "T00001", QStringLiteral("変換エラー")},
        {"T00001", kanji30, "T00001", QStringLiteral("変換エラー")},
        {"T00001", kanji30.left(29), "T00001", kanji30.left(29)},
        {"ABCDEFGHIJK", "x", "", "x"}, // 11 bytes: stored empty
        {"ABCDEFGHIJ", "x", "ABCDEFGHI", "x"}, // 10 bytes: byte 9 is the terminator
    };
    for (const Case& c : cases) {
        const auto tap = MakeUserTap(1, {c.name, c.text, 0}, 0, 0);
        EXPECT_EQ(tap->Designation(), c.storedName) << c.name.toStdString();
        EXPECT_EQ(OemToWide(tap->Text()), c.storedText) << c.text.size();
    }
}

} // namespace
} // namespace nokra
