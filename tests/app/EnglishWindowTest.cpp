// The whole window under an English desktop: every text it shows, walked in
// the running window, is English and spelled right. A program of its own,
// since the translation stays installed for the rest of the process.
#include "BundledSkyWindow.h"
#include "RecordingHost.h"
#include "commands/BarTables.h"
#include "commands/CommandTable.h"
#include "commands/TapMenuTables.h"
#include "dialogs/LocationDlg.h"
#include "dialogs/PhoneRemoteDlg.h"
#include "dialogs/SearchDlg.h"
#include "frame/RemoteControl.h"
#include "pipeline/SkyPipeline.h"
#include "platform/RecordingSurface.h"
#include "platform/UiLanguage.h"
#include "render/ShownInstant.h"
#include "settings/PlaceTable.h"
#include "telescope/TelescopeCtrlDlg.h"
#include "telescope/TelescopeDlg.h"
#include "telescope/TelescopeLink.h"
#include "userdata/AddInDlg.h"
#include "userdata/UserTapDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <gtest/gtest.h>

namespace nokra {
namespace {

// Kana, CJK ideographs and punctuation, full- and half-width forms.
const QRegularExpression kJapanese(QStringLiteral("[\\x{3000}-\\x{30ff}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
// The device's misspellings, mended in English.
const char* const kMisspellings[] = {"Jupitor", "Sattern", "Tommorow", "Srew",    "coloer",  "deffernce", "Vinus",
                                     "Marqury", "Macury",  "poler",    "increse", "Decrese", "gorund",    "milkey"};

// What is wrong with a shown text, or nothing.
QString Fault(const QString& text)
{
    // Japanese is looked for first, so a text with both faults is reported as Japanese. An empty
    // text has no fault; tests that need a text to be present must ask for it separately.
    if (text.contains(kJapanese))
        return QStringLiteral("Japanese");
    // The words match anywhere in the text and in either case, so a correct word that contained
    // one of them would be reported too.
    for (const char* word : kMisspellings)
        if (text.contains(QLatin1String(word), Qt::CaseInsensitive))
            return QStringLiteral("misspelt ") + QLatin1String(word);
    return {};
}

// A macro, so that a failure names the line of the caller. On failure the text is evaluated three
// times, so it must be an expression without side effects. The check is not fatal: the walk goes
// on and one run reports all the faults it meets.
#define EXPECT_ENGLISH(text, where)                                                                                    \
    EXPECT_TRUE(Fault(text).isEmpty()) << (where) << ": " << Fault(text).toStdString() << ": " << (text).toStdString()

// Takes the children at any depth, shown or not, so a dialog can be checked without being opened.
// Texts outside the classes cast to below, such as the contents of a line edit or the titles of
// tabs, are not read; a test that cares about them must check them itself.
void ExpectEnglishWidgets(const QWidget& top, const std::string& where)
{
    EXPECT_ENGLISH(top.windowTitle(), where + " title");
    for (const QWidget* w : top.findChildren<QWidget*>()) {
        QStringList texts{w->toolTip()};
        if (auto* label = qobject_cast<const QLabel*>(w))
            texts << label->text();
        if (auto* button = qobject_cast<const QAbstractButton*>(w))
            texts << button->text();
        if (auto* group = qobject_cast<const QGroupBox*>(w))
            texts << group->title();
        // All the entries of a choice list are read, not just the current one, since the others
        // appear when it is opened.
        if (auto* combo = qobject_cast<const QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        if (auto* list = qobject_cast<const QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i)
                texts << list->item(i)->text();
        for (const QString& text : texts)
            EXPECT_ENGLISH(text, where);
    }
}

// Walks the menu table rather than a built menu. An entry holds its source text, so it is
// translated here in the "Menu" context before the check; an entry without children ends the
// recursion.
void ExpectEnglishMenu(const std::vector<MenuEntry>& entries, const std::string& where)
{
    for (const MenuEntry& entry : entries) {
        EXPECT_ENGLISH(TranslatedText("Menu", entry.text), where);
        ExpectEnglishMenu(entry.children, where);
    }
}

class EnglishWindowTest : public BundledSkyWindowTest {
protected:
    // Hides the base class's function of the same name, so the base must be called by hand or the
    // data files are not copied. The environment is set first because the language has to be
    // settled before the translations are installed; the last argument 1 overwrites what the
    // desktop had set. LANGUAGE is emptied because a list in it can outrank the other two.
    static void SetUpTestSuite()
    {
        setenv("LANG", "en_US.UTF-8", 1);
        setenv("LC_ALL", "en_US.UTF-8", 1);
        setenv("LANGUAGE", "", 1);
        ASSERT_EQ(InstallTranslations(*qApp), UiLanguage::English);
        BundledSkyWindowTest::SetUpTestSuite();
    }

    // 2003-03-05 21:12 at the default place: Sirius, Jupiter and the Orion
    // Nebula above the horizon.
    EnglishWindowTest() : BundledSkyWindowTest(astro::DateTime{2003, 3, 5, 21, 12, 0, 0, 0}) {}

    // Runs a command that opens dialogs; each dialog or message box that
    // shows is checked and closed.
    void CheckDialogsOf(int id)
    {
        // The timer can fire only while Execute runs an event loop, as a modal dialog does, so the
        // dialog is checked and closed from inside the call that opened it. A window left open
        // after Execute has returned would not be looked at, since the timer stops there.
        int seen = 0;
        QTimer closer;
        closer.setInterval(20);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QDialog*>(top);
                if (dialog == nullptr || !dialog->isVisible())
                    continue;
                // Counts visits, not different dialogs: one still visible at the next tick is
                // counted again. Only zero or more than zero matters below.
                ++seen;
                ExpectEnglishWidgets(*dialog, "dialog of command " + std::to_string(id));
                // Rejecting confirms nothing and lets the blocked command go on, perhaps to a
                // further dialog, which a later tick then finds.
                dialog->reject();
            }
        });
        closer.start();
        CommandTable::Standard().Execute(id, *frame_);
        closer.stop();
        // Without this a command that opened nothing would pass, as no text would have been
        // checked.
        EXPECT_GT(seen, 0) << "command " << id << " showed no dialog";
    }
};

TEST_F(EnglishWindowTest, EveryCommandTextLabelMenuAndToolTipIsEnglish)
{
    MakeView();
    const QJsonObject state = QJsonDocument::fromJson(CRemoteControl::StateJson(*frame_).toUtf8()).object();
    EXPECT_EQ(state.value("language").toString(), QStringLiteral("en"));

    const QJsonObject texts = QJsonDocument::fromJson(CRemoteControl::CommandTextsJson(*frame_).toUtf8()).object();
    // One entry for each row of the command table; a command left out of the JSON would otherwise
    // escape the loop below.
    EXPECT_EQ(texts.size(), static_cast<qsizetype>(CommandTable::Standard().Rows().size()));
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        const QJsonObject entry = it.value().toObject();
        EXPECT_ENGLISH(entry.value("text").toString(), "command " + it.key().toStdString());
        EXPECT_ENGLISH(entry.value("label").toString(), "label of command " + it.key().toStdString());
    }
    // The loop accepts an empty text, so a few commands are pinned to their exact words. A missing
    // number gives an empty string here and fails.
    EXPECT_EQ(texts.value("32823").toObject().value("text").toString(), QStringLiteral("Colour selection"));
    // Words, not the handheld's abbreviations.
    EXPECT_EQ(texts.value("32873").toObject().value("text").toString(), QStringLiteral("Telescope control"));
    EXPECT_EQ(texts.value("32868").toObject().value("text").toString(), QStringLiteral("Telescope controller"));
    EXPECT_EQ(texts.value("32777").toObject().value("label").toString(), QStringLiteral("Current time"));

    // The actions are read from the window itself, which catches a text that was set on an action
    // without going through the command table.
    for (const QAction* action : frame_->findChildren<QAction*>()) {
        EXPECT_ENGLISH(action->text(), "action");
        EXPECT_ENGLISH(action->toolTip(), "tool tip");
    }
    for (const QMenu* menu : frame_->findChildren<QMenu*>())
        EXPECT_ENGLISH(menu->title(), "menu title");
    // The tables are walked as well, so that their entries are checked whether or not the window
    // has built a menu from them yet.
    ExpectEnglishMenu(MainMenu(), "main menu");
    ExpectEnglishMenu(BarMenu(), "bar menu");
    ExpectEnglishMenu(ActionKeyMenu(), "action-key menu");
    ExpectEnglishMenu(TapViewMenu(), "tap view menu");
    ExpectEnglishMenu(TapUserMenu(), "tap user menu");
    ExpectEnglishMenu(TapTelescopeMenu(), "tap telescope menu");
}

// The tool bar images carry glyphs; where one is Japanese the English
// window has a Latin one of its own.
TEST_F(EnglishWindowTest, EveryToolBarImageHasAnEnglishGlyph)
{
    MakeView(); // the images are registered with the window's actions
    // Lists only the folder itself; the English images in its "en" subfolder are not among the
    // names.
    const QStringList images = QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("*.svg")});
    // If the images were not registered the list would be empty and the loop would pass without
    // checking anything.
    ASSERT_GT(images.size(), 90);
    for (const QString& name : images) {
        QFile image(QStringLiteral(":/icons/") + name);
        ASSERT_TRUE(image.open(QIODevice::ReadOnly)) << name.toStdString();
        // The SVG source is searched as text, so this finds glyphs written as characters, not ones
        // drawn as paths. An image without Japanese needs no English counterpart.
        if (!QString::fromUtf8(image.readAll()).contains(kJapanese))
            continue;
        // The counterpart has the same file name under "en", and it is checked too, so a copy of
        // the Japanese image does not pass.
        QFile english(QStringLiteral(":/icons/en/") + name);
        ASSERT_TRUE(english.open(QIODevice::ReadOnly)) << "no English image for " << name.toStdString();
        EXPECT_ENGLISH(QString::fromUtf8(english.readAll()), "English image " + name.toStdString());
    }
}

TEST_F(EnglishWindowTest, EveryDialogIsEnglish)
{
    // The commands run on the main window, so it must exist before the first of them.
    MakeView();
    // Area, date and time, constellation selection, colours, the four
    // option pages, the about box, today, the interval list, find.
    for (int id : {32774, 32776, 32838, 32823, 32775, 57664, 32826, 32876, 32970})
        CheckDialogsOf(id);
}

// The dialogs opened from a tap or the telescope's tool bar, and the
// telescope controller's status lines and messages after its buttons.
TEST_F(EnglishWindowTest, TheTelescopeAndUserDataDialogsAreEnglish)
{
    MakeView();
    // These dialogs are built and walked without being shown; each temporary lives until its check
    // returns. The user tap's prompts may be empty because its constructor only stores them and no
    // button is pressed here.
    ExpectEnglishWidgets(CTelescopeDlg(TelescopeSettings{}, {QStringLiteral("/dev/ttyUSB0")}), "telescope settings");
    ExpectEnglishWidgets(CUserTapDlg(UserTapFields{}, true, CUserTapDlg::Prompts{}), "user tap");
    ExpectEnglishWidgets(CAddInDlg(profile_, true, {}), "add-ins");
    ExpectEnglishWidgets(CSearchDlg({QStringLiteral("  Jupiter  40deg")}), "search list");

    test::RecordingHost host;
    CTelescopeLink link(host, test::QuickLimits()); // no controller: every command fails
    QString history;
    QStringList statuses;
    // The second-to-last step of the run is ours: the callback receives the dialog and presses its
    // buttons. The status is read right after each click, before the next one can replace it, and
    // the collected texts are checked once the run is over.
    RunTelescopeController(
        link, host, QStringLiteral("Sirius"), 1.7678, -0.29, history, [] { return SiteAndTime{}; },
        [] { return astro::DateTime{2003, 3, 5, 21, 12, 0, 0, 0}; }, nullptr,
        [&](CTelescopeCtrlDlg& dialog) {
            ExpectEnglishWidgets(dialog, "telescope controller");
            for (const char* button : {"high", "middle", "slow", "up", "left", "right", "down", "stop"}) {
                dialog.Button(QString::fromLatin1(button))->click();
                statuses << dialog.StatusText();
            }
            // Checked a second time because the failed commands may have changed what the dialog
            // shows.
            ExpectEnglishWidgets(dialog, "telescope controller after its buttons");
            dialog.Button(QStringLiteral("close"))->click();
        });
    for (const QString& status : statuses)
        EXPECT_ENGLISH(status, "telescope status");
    for (const QString& message : host.messages)
        EXPECT_ENGLISH(message, "telescope message");
    // Each click adds one status, even an empty one, so an empty list means that the callback did
    // not run and nothing was tested.
    EXPECT_FALSE(statuses.isEmpty());
}

// The phone remote's dialog with its telescope servers' page, tabs included.
TEST_F(EnglishWindowTest, ThePhoneRemoteAndTelescopeServersDialogIsEnglish)
{
    MakeView();
    // The view must exist by now, as both objects take its scope's owner. They are declared before
    // the dialog that refers to them, so that it is destroyed first.
    PhoneRemoteSession phones(document_, profile_, view_->Scope().Owner());
    TelescopeServing servers(*frame_, profile_, clock_, view_->Scope().Owner());
    CPhoneRemoteDlg dialog(phones, nullptr, &servers);
    ExpectEnglishWidgets(dialog, "phone remote");
    // Tab titles belong to none of the classes ExpectEnglishWidgets reads, so they are walked
    // here.
    for (QTabWidget* tabs : dialog.findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i)
            EXPECT_ENGLISH(tabs->tabText(i), "phone remote tab");
    // Also shows that the loop above had tabs to look at.
    EXPECT_EQ(dialog.findChildren<QTabWidget*>().size(), 1);
}

// The built-in places are listed in English and stored by their own names:
// choosing one and OK leaves the setting as a Japanese window would.
TEST_F(EnglishWindowTest, ABuiltInPlaceChosenInEnglishIsStoredByItsOwnName)
{
    // Needs no main window: the dialog works from the default settings and the test's own profile,
    // and accept() stands for OK without the dialog being shown.
    CLocationDlg dialog(PlaceFieldsFrom(DefaultViewSettings()), profile_);
    QStringList told;
    // Collects the dialog's messages in a list, which lets the end of the test see that none came.
    dialog.SetMessageHandler([&](const QString& text) { told << text; });
    EXPECT_EQ(dialog.Places()->currentText(), QStringLiteral("Sagamihara, Kanagawa"));
    // The search is by the English name, since that is what the list shows; -1 means it is not
    // there and ends the test before it is used as an index.
    const int kyoto = dialog.Places()->findText(QStringLiteral("Kyoto, Kyoto"));
    ASSERT_GE(kyoto, 0);
    dialog.Places()->setCurrentIndex(kyoto);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The name handed back is the Japanese one although the English one was chosen, so the stored
    // setting does not depend on the language of the window.
    EXPECT_EQ(dialog.Result().name, QStringLiteral("京都府京都市"));
    EXPECT_TRUE(told.isEmpty()) << told.join('|').toStdString(); // not registered as a place of the user's
}

TEST_F(EnglishWindowTest, TappedObjectsOfEachKindAreToldInEnglish)
{
    CNokraView& view = MakeView();
    SettleStartUp(); // a later redraw would take the information away
    const struct {
        const char* find;
        const char* says;
    } cases[] = {
        {"Sirius", "Sirius"}, // a star, by its English name
        {"Jupiter", "Jupiter"}, // a planet
        {"M42", "M42"}, // a deep-sky object
        {"Orion", "Orion"}, // a constellation
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(view.FindAndShow(QString::fromLatin1(c.find))) << c.find;
        // The find is not finished when FindAndShow returns: the test waits up to ten seconds
        // until nothing is pending, then for the frames, and only then reads the information.
        ASSERT_TRUE(WaitFor([&] { return view.Finder().PendingFound() == nullptr; }, 10000)) << c.find;
        Settle();
        const QString info = view.InformationText();
        EXPECT_TRUE(info.contains(QLatin1String(c.says))) << c.find << ": " << info.toStdString();
        EXPECT_ENGLISH(info, std::string("information of ") + c.find);
    }
    // The loop ended on Orion, so Sirius is found again. Its information must also name its
    // constellation in English, which the search for "Sirius" in the loop would not notice.
    ASSERT_TRUE(view.FindAndShow(QStringLiteral("Sirius")));
    ASSERT_TRUE(WaitFor([&] { return view.Finder().PendingFound() == nullptr; }, 10000));
    Settle();
    EXPECT_TRUE(view.InformationText().contains(QStringLiteral("Canis Major"))) << view.InformationText().toStdString();
    // Covers what was asked during the whole test; no prompt at all is fine.
    for (const QString& asked : prompts_.asked)
        EXPECT_ENGLISH(asked, "prompt");
}

TEST_F(EnglishWindowTest, TheChartsOwnTextsAreEnglishInEveryScreen)
{
    CNokraView& view = MakeView();
    for (int mode : {ScreenMode::AllSky, ScreenMode::Zoom, ScreenMode::PlanetScreen, ScreenMode::Direction,
                     ScreenMode::PolarAlignment, ScreenMode::TopOfSky}) {
        // A copy, so the view keeps its own screen mode and settings. The names and the grid are
        // switched on to bring as many kinds of text as possible into the frame.
        ViewState state = view.State();
        state.settings.m_screenMode = mode;
        state.settings.m_constellationNames = 1;
        state.settings.m_planetNames = 1;
        state.settings.m_brightStarNames = 1;
        state.settings.m_equatorGrid = 1;
        // The frame is drawn onto a surface that records its calls as strings, so the texts can be
        // read back without looking at pixels.
        RecordingSurface dc(state.m_clientRect.Width(), state.m_clientRect.bottom - state.m_clientRect.top);
        DrawnObjectList drawn;
        DrawFrame(dc, state, document_, drawn);
        int texts = 0;
        QStringList shown;
        // rfind with position 0 tests for a prefix: only calls that begin with "TextOut " count.
        // The whole recorded call is checked, text and arguments together.
        for (const std::string& call : dc.Calls()) {
            if (call.rfind("TextOut ", 0) != 0)
                continue;
            ++texts;
            shown << QString::fromStdString(call);
            EXPECT_ENGLISH(QString::fromStdString(call), "screen mode " + std::to_string(mode));
        }
        // A screen that drew no text would otherwise pass unchecked.
        EXPECT_GT(texts, 0) << "screen mode " << mode;
        if (mode == ScreenMode::AllSky) {
            // The corner's place and time in their English forms.
            const QString all = shown.join('\n');
            // The joined calls are searched as one string, so the order in which the corner's
            // lines are drawn does not matter. The place is the default one, 139°22′ east and
            // 35°34′ north.
            EXPECT_TRUE(all.contains(QStringLiteral(" E 139°22′")) && all.contains(QStringLiteral(" N 35°34′")))
                << all.toStdString();
            // The expected time is worked out from the same state that was drawn, with two digits
            // each: five past nine is looked for as " 09:05".
            EXPECT_TRUE(
                all.contains(QString::asprintf(" %02d:%02d", ShownLocalTime(state).hour, ShownLocalTime(state).minute)))
                << all.toStdString();
        }
    }
}

} // namespace
} // namespace nokra
