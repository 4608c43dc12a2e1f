// The formatted texts a newcomer reads, as the window shows them: in words
// under English, and as the system's own texts under Japanese and the C
// locale. The program runs once per language (NOKRA_TEST_LANGUAGE: "en",
// "ja" or "C"), as the translation stays installed for the process.
#include "RecordingHost.h"
#include "ScriptedController.h"
#include "catalogue/CatalogueFile.h"
#include "catalogue/SkyObject.h"
#include "commands/CommandIds.h"
#include "commands/TapMenu.h"
#include "dialogs/LocationDlg.h"
#include "dialogs/OptionPages.h"
#include "document/NokraDoc.h"
#include "interaction/RecordTexts.h"
#include "interaction/SearchList.h"
#include "platform/Profile.h"
#include "platform/UiLanguage.h"
#include "settings/PlaceTable.h"
#include "support/FakePrompts.h"
#include "telescope/TelescopeCtrlDlg.h"
#include "telescope/TelescopeDlg.h"
#include "telescope/TelescopeLink.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>
#include <numbers>

namespace nokra {
namespace {

// Radians in a degree: declinations are written in degrees here and kept in radians in the
// records.
constexpr double kDeg = std::numbers::pi / 180;

// Gives each test a document of its own over a profile in a temporary directory, while the
// language is set once for the whole suite. Expectations hold two texts and English() picks the
// one to compare, so the same tests serve all three runs.
class NewcomerTextsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Without the variable the suite runs as "C", and so it does for a value other than "en"
        // or "ja", as both choices below fall through to their last branch.
        const QString language = qEnvironmentVariable("NOKRA_TEST_LANGUAGE", QStringLiteral("C"));
        const QByteArray locale = language == QLatin1String("en")   ? "en_GB.UTF-8"
                                  : language == QLatin1String("ja") ? "ja_JP.UTF-8"
                                                                    : "C.UTF-8";
        // The environment has to be changed before InstallTranslations() looks at the language.
        // LC_ALL outranks LANG, and LANGUAGE is emptied so that a preference list from the
        // caller's shell cannot take over.
        setenv("LANG", locale.constData(), 1);
        setenv("LC_ALL", locale.constData(), 1);
        setenv("LANGUAGE", "", 1);
        const UiLanguage expected = language == QLatin1String("en")   ? UiLanguage::English
                                    : language == QLatin1String("ja") ? UiLanguage::Japanese
                                                                      : UiLanguage::C;
        // Checked here because English() follows the installed language: were another one picked,
        // the tests would compare with the wrong column of texts.
        ASSERT_EQ(InstallTranslations(*qApp), expected);
    }

    static bool English() { return CurrentUiLanguage() == UiLanguage::English; }

    NewcomerTextsTest() : profile_(dir_.filePath("p.ini")), document_(profile_, prompts_) {}

    // The order matters: the profile's path comes from the directory and the document takes the
    // profile and the prompts, so each is built before its user and destroyed after it.
    QTemporaryDir dir_;
    Profile profile_;
    FakePrompts prompts_;
    CNokraDoc document_;
};

struct Texts {
    const char* own; // Japanese and the C locale
    const char* english;
};

// A macro, so that a failure is reported at the line of the caller. A Texts written in place needs
// parentheses of its own, or the preprocessor would split it at the comma between its two strings.
#define EXPECT_SHOWN(shown, texts)                                                                                     \
    EXPECT_EQ((shown).toStdString(), std::string(English() ? (texts).english : (texts).own))

// Builds a record with a declination in degrees. The designation starts with three characters for
// a number, blank if there is none, and the letters follow: " 19Bet", "   Alp". A null text leaves
// the record unnamed, which the target's name below depends on.
std::unique_ptr<CSkyObject> Record(int type, double decDeg, double mag, const char* text, const char* designation,
                                   const char* constellation)
{
    auto r = std::make_unique<CSkyObject>();
    r->m_type = static_cast<std::int16_t>(type);
    r->m_ra = 1.0;
    r->m_dec = decDeg * kDeg;
    r->m_mag = mag;
    if (text != nullptr)
        r->SetText(text);
    r->SetDesignation(designation);
    r->SetConstellation(constellation);
    return r;
}

// At the north pole each record's altitude is its declination.
TEST_F(NewcomerTextsTest, TheSearchListWritesALowHeightAsLowInEnglish)
{
    SkyObjectList records;
    // The half degrees show that heights are cut, not rounded: 13.5 is listed as 13 and 40.5 as
    // 40. They also keep tiny calculation errors from tipping a height over to the next whole
    // degree.
    records.push_back(Record(SkyType::Label, 13.5, 0, "Orion", "", ""));
    records.push_back(Record(SkyType::Label, 40.5, 0, "Lyra", "", ""));
    records.push_back(Record(SkyType::Star, 10.5, 1.9, "Rigel", " 19Bet", "Ori"));
    records.push_back(Record(SkyType::DiffuseNebula, 50.5, 4.0, "Orion Nebula", "   M42", "Ori"));
    for (int i = 0; i < 100; ++i) // below the horizon: the solar-system entries exist
        records.push_back(Record(SkyType::Star, -30, 4.0, "below", "", ""));
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    ASSERT_TRUE(WriteRecordFile(buffer, 0, records));
    // Writing leaves the buffer's position at its end; the catalogue is to be read from the start.
    buffer.seek(0);
    document_.LoadCatalogue(buffer);
    ViewState view;
    view.settings = DefaultViewSettings();
    view.settings.m_latDeg = 90;
    // The minutes are cleared too, as minutes left from the default place would be added to the 90
    // degrees.
    view.settings.m_latMin = 0;
    QStringList lines;
    for (const SearchLine& line : BuildSearchList(view, document_))
        lines << line.text;
    // Guards the indexing below, which compares the first four lines; further lines may follow.
    ASSERT_GE(lines.size(), 4);
    const Texts expected[] = {
        {" Orion m13deg", " Orion low 13°"},
        {" Lyra  40deg", " Lyra  40°"},
        {"BrSt:Rigel m10deg Orion", "Bright star: Rigel low 10° Orion"},
        {"M42 \u25ce Orion Nebula  4.0mag  50deg", "M42 \u25ce Orion Nebula  mag 4.0  50°"},
    };
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_SHOWN(lines[static_cast<qsizetype>(i)], expected[i]);
}

TEST_F(NewcomerTextsTest, TheTapMenusMagnitudeItemAndTheOptionsMagnitudesAreWords)
{
    ViewState view;
    view.settings = DefaultViewSettings();
    view.settings.m_popup = true;
    const auto items = PrepareTapMenu(view, false, 10, 10, false, 4);
    ASSERT_TRUE(items.has_value());
    // Stays empty if the menu has no such entry, and the comparison then fails.
    QString magnitude;
    for (const MenuEntry& entry : *items)
        if (entry.id == CommandId::StarsToMagnitude)
            magnitude = entry.text;
    EXPECT_SHOWN(magnitude, (Texts{"4 Mag.", "Magnitude 4"}));

    COptionPage page(OptionPages()[0], DefaultViewSettings());
    ASSERT_NE(page.MagnitudeList(), nullptr);
    // The rows count from 0, so row 3 is magnitude 4; row 6 is the entry without a limit.
    EXPECT_SHOWN(page.MagnitudeList()->itemText(3), (Texts{"Mag.4", "Magnitude 4"}));
    EXPECT_SHOWN(page.MagnitudeList()->itemText(6), (Texts{"All", "All stars"}));
}

TEST_F(NewcomerTextsTest, TheLocationDialogHeadsItsColumnsWithDegreesAndMinutes)
{
    CLocationDlg dialog(PlaceFieldsFrom(DefaultViewSettings()), profile_);
    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        labels << label->text();
    // In the system's own texts the minutes are headed by a double quote, in English by a prime.
    const Texts headings[] = {{"deg", "°"}, {"\"", "′"}};
    for (const Texts& heading : headings)
        EXPECT_TRUE(labels.contains(QString::fromUtf8(English() ? heading.english : heading.own)))
            << heading.own << " in " << labels.join('|').toStdString();
    // Only English can rule the double quote out: elsewhere it is the expected heading.
    if (English()) {
        EXPECT_FALSE(labels.contains(QStringLiteral("\"")));
    }
}

TEST_F(NewcomerTextsTest, TheTelescopeControllerShowsItsTargetInWords)
{
    test::RecordingHost host;
    CTelescopeLink link(host, test::QuickLimits());
    QString history;
    QString shown;
    // 46 degrees, 1 minute and 33.4 seconds, about 46.026 degrees. The 60.0 keeps 1 / 60 from
    // being an integer division, which would lose the minute. The odd 0.4 second is not shown.
    const double dec = (46 + 1 / 60.0 + 33.4 / 3600) * kDeg;
    RunTelescopeController(
        link, host, QStringLiteral("Capella"), 1.38, dec, history, [] { return SiteAndTime{}; },
        [] { return astro::DateTime{2003, 3, 5, 21, 12, 0, 0, 0}; }, nullptr,
        [&](CTelescopeCtrlDlg& dialog) {
            // The callback plays the user: it copies the shown coordinates while the dialog
            // exists, then closes it by its button.
            shown = dialog.m_shownCoords;
            dialog.Button(QStringLiteral("close"))->click();
        });
    EXPECT_TRUE(shown.contains(QString::fromUtf8(English() ? "+46°01′33″" : "+46*01*33"))) << shown.toStdString();
    EXPECT_EQ(link.m_decText, QStringLiteral("+46*01*33")); // what the telescope is sent keeps its form

    const auto capella = Record(SkyType::Star, 46, 0.1, "Capella", "   Alp", "Aur");
    const QString name = TelescopeTargetName(*capella);
    if (English()) {
        EXPECT_EQ(name, QStringLiteral("Capella"));
    } else {
        // Only the end is compared: the Greek letter made from "Alp" with the name right behind
        // it.
        EXPECT_TRUE(name.endsWith(QString::fromUtf8("αCapella"))) << name.toStdString();
    }
    const auto unnamed = Record(SkyType::Star, 46, 2.7, nullptr, "   Bet", "Aur");
    // With no name of its own, the star is called by its constellation and Greek letter.
    EXPECT_SHOWN(TelescopeTargetName(*unnamed), (Texts{"Auriga : β", "Auriga β"}));
}

TEST_F(NewcomerTextsTest, ThePortChoicesShowTheirDevicePathBesideTheNumber)
{
    TelescopeSettings settings;
    settings.paths = {QStringLiteral("/dev/ttyUSB0"), QStringLiteral("/dev/ttyUSB1"), QStringLiteral("/dev/ttyACM0"),
                      QStringLiteral("/dev/ttyS0")};
    CTelescopeDlg dialog(settings, {});
    // The test relies on the first four radio buttons being the ports in slot order, the order of
    // the paths above.
    const QList<QRadioButton*> radios = dialog.findChildren<QRadioButton*>();
    ASSERT_GE(radios.size(), 4);
    // The digits of the own texts are not alike: the 1 is an ASCII digit, while 2 to 4 are
    // full-width ones. The comparison is exact, so they must stay so.
    const Texts ports[] = {{"COM1", "Port 1"}, {"COM２", "Port 2"}, {"COM３", "Port 3"}, {"COM４", "Port 4"}};
    for (int slot = 0; slot < 4; ++slot) {
        QRadioButton* radio = radios[slot];
        EXPECT_EQ(radio->text().toStdString(), English() ? ports[slot].english : ports[slot].own);
        // The port's device path stands in the field beside it.
        const auto* grid = qobject_cast<QGridLayout*>(radio->parentWidget()->layout());
        ASSERT_NE(grid, nullptr);
        const int at = grid->indexOf(radio);
        int row = 0, column = 0, rows = 0, columns = 0;
        // Finds the button's cell in the grid, then takes the widget one column to the right in
        // the same row, so a path beside the wrong port fails the test.
        grid->getItemPosition(at, &row, &column, &rows, &columns);
        auto* path = qobject_cast<QComboBox*>(grid->itemAtPosition(row, column + 1)->widget());
        ASSERT_NE(path, nullptr);
        EXPECT_EQ(path->currentText(), settings.paths[static_cast<std::size_t>(slot)]);
    }
}

// "Confirm" shows where the controller says it points: its degree sign
// (0xDF) as received, or in English the degree, minute and second signs.
TEST_F(NewcomerTextsTest, TheControllersDeclinationReplyIsShownWithDegreeSignsInEnglish)
{
    // U+FF9F is what the byte 0xDF stands for in Shift JIS, the half-width semi-voiced mark that
    // looks like a degree sign.
    const Texts replies[] = {{"-05\uff9f30", "-05°30′"}, {"+46\uff9f01:33", "+46°01′33″"}};
    // Each literal is split after \xDF because a hexadecimal escape takes in all the hex digits
    // that follow: unsplit, the 3 and 0 of "30#" would become part of it.
    const QByteArray sent[] = {"-05\xDF"
                               "30#",
                               "+46\xDF"
                               "01:33#"};
    for (std::size_t i = 0; i < std::size(sent); ++i) {
        // Declared before the link, so the controller outlives it; the link opens the path this
        // controller offers.
        test::ScriptedController controller(test::Agreeable{"05:55.2#", sent[i]});
        test::RecordingHost host;
        CTelescopeLink link(host, test::QuickLimits());
        link.m_portPath = controller.Path();
        ASSERT_TRUE(link.Connect());
        QString text;
        ASSERT_TRUE(link.ReadPosition(text, true)) << host.messages.join('|').toStdString();
        const QString wanted = QString::fromUtf8(English() ? replies[i].english : replies[i].own);
        // The declination is the last part of the text, so its end is enough to compare.
        EXPECT_TRUE(text.endsWith(wanted)) << text.toStdString();
        link.Disconnect();
    }
}

} // namespace
} // namespace nokra
