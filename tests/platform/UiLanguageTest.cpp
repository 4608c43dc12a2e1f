/*
 * Checks which interface language follows from the four locale variables, and the code reported
 * for each language. Each case sets or clears all four before asking, and the fixture puts the
 * pinned values back afterwards, because the environment is shared by the whole process.
 */
#include "platform/UiLanguage.h"

#include <QByteArray>
#include <cstdlib>
#include <gtest/gtest.h>

namespace nokra {
namespace {

// A null member leaves the variable unset, while an empty one sets it to an empty text; the cases
// use both.
struct LanguageCase {
    const char* language; // LANGUAGE
    const char* all; // LC_ALL
    const char* messages; // LC_MESSAGES
    const char* lang; // LANG
    UiLanguage expected;
};

class UiLanguageTest : public ::testing::TestWithParam<LanguageCase> {
protected:
    // The destructor runs after a failed expectation too, so a case cannot leak its language into
    // later tests.
    ~UiLanguageTest() override
    {
        // Back to the pinned locale of every test.
        setenv("LANG", "C.UTF-8", 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        setenv("LANGUAGE", "", 1);
        unsetenv("LC_MESSAGES");
    }
};

TEST_P(UiLanguageTest, TheInterfaceLanguageFollowsTheDesktopsOrder)
{
    const LanguageCase& c = GetParam();
    // setenv needs a real string, so null goes to unsetenv. The 1 overwrites a value left from
    // before.
    const auto set = [](const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    };
    set("LANGUAGE", c.language);
    set("LC_ALL", c.all);
    set("LC_MESSAGES", c.messages);
    set("LANG", c.lang);
    EXPECT_EQ(UiLanguageFromEnvironment(), c.expected);
}

// An empty variable is passed over like an unset one: with LC_ALL empty, LC_MESSAGES en_US decides
// against LANG ja_JP. A language other than Japanese, such as de_DE or fr, gives English, and only
// C, POSIX or nothing at all gives C. In "en_GB:ja" the first entry decides, although LC_ALL and
// LANG are both Japanese.
INSTANTIATE_TEST_SUITE_P(
    Environments, UiLanguageTest,
    ::testing::Values(LanguageCase{"", nullptr, nullptr, "en_US.UTF-8", UiLanguage::English},
                      LanguageCase{"", nullptr, nullptr, "ja_JP.UTF-8", UiLanguage::Japanese},
                      LanguageCase{"", nullptr, nullptr, "C.UTF-8", UiLanguage::C},
                      LanguageCase{"", nullptr, nullptr, "C", UiLanguage::C},
                      LanguageCase{"", nullptr, nullptr, "POSIX", UiLanguage::C},
                      LanguageCase{nullptr, nullptr, nullptr, nullptr, UiLanguage::C},
                      LanguageCase{"", nullptr, nullptr, "de_DE.UTF-8", UiLanguage::English},
                      // A non-empty LANGUAGE wins, its first entry speaking.
                      LanguageCase{"ja:en", nullptr, nullptr, "en_US.UTF-8", UiLanguage::Japanese},
                      LanguageCase{"en_GB:ja", "ja_JP.UTF-8", nullptr, "ja_JP.UTF-8", UiLanguage::English},
                      LanguageCase{"fr", nullptr, nullptr, "C.UTF-8", UiLanguage::English},
                      // Then LC_ALL, LC_MESSAGES and LANG.
                      LanguageCase{"", "ja_JP.UTF-8", "en_US.UTF-8", "en_US.UTF-8", UiLanguage::Japanese},
                      LanguageCase{"", "", "en_US.UTF-8", "ja_JP.UTF-8", UiLanguage::English},
                      LanguageCase{"", "C.UTF-8", nullptr, "en_US.UTF-8", UiLanguage::C},
                      LanguageCase{"", nullptr, "ja_JP.eucJP", "C", UiLanguage::Japanese}));

TEST(UiLanguageCodeTest, CodesAsTheRemoteControlReportsThem)
{
    EXPECT_EQ(UiLanguageCode(UiLanguage::Japanese), QStringLiteral("ja"));
    EXPECT_EQ(UiLanguageCode(UiLanguage::English), QStringLiteral("en"));
    // C is reported as itself and not as English, so the two stay distinguishable.
    EXPECT_EQ(UiLanguageCode(UiLanguage::C), QStringLiteral("C"));
}

} // namespace
} // namespace nokra
