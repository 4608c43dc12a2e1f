/*
 * Checks the built-in place table, the conversion between signed settings and the dialog's side
 * and sign fields, and the location dialog itself. Values go from ViewSettings through
 * PlaceFieldsFrom into the dialog, and come back through Result and ApplyPlaceFields once it is
 * accepted. The dialogs of one test share a profile in a temporary directory, so a place that one
 * dialog stores on accept is offered by the next one opened. Messages and questions go into the
 * fixture's lists, where the tests read them. A GPS answer is taken only while events run, so a
 * test has to wait for it before looking at the fields.
 */
#include "dialogs/LocationDlg.h"
#include "FakeGpsd.h"
#include "platform/Profile.h"
#include "settings/SettingsStore.h"
#include "support/UnansweredPort.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace nokra {
namespace {

TEST(PlaceTableTest, NinetyFivePlacesEastAndNorthWithSensibleValues)
{
    const auto& places = BuiltInPlaces();
    EXPECT_STREQ(places[0].name, "北海道札幌市中央区");
    EXPECT_STREQ(places[94].name, "サイパン島");
    // Names are not unique in the table: entries 1 and 5 share one, so a name alone does not tell
    // which entry was chosen.
    EXPECT_STREQ(places[1].name, places[5].name);
    for (const BuiltInPlace& p : places) {
        // No entry lies west or south, so the degrees run from 0 up to 180 and 90, and the minutes
        // stop at 59.
        EXPECT_GE(p.longDeg, 0) << p.name;
        EXPECT_LE(p.longDeg, 180) << p.name;
        EXPECT_GE(p.latDeg, 0) << p.name;
        EXPECT_LE(p.latDeg, 90) << p.name;
        EXPECT_LE(p.longMin, 59) << p.name;
        EXPECT_LE(p.latMin, 59) << p.name;
        // The time difference agrees with the longitude within the zones'
        // usual reach.
        EXPECT_LE(std::abs(p.hours * 15 - p.longDeg), 30) << p.name;
    }
    // Manila lies near 121° east, and 8 hours * 15 = 120 fits that. The index also pins the
    // table's order.
    const BuiltInPlace& manila = places[87];
    EXPECT_STREQ(manila.name, "マニラ");
    EXPECT_EQ(manila.hours, 8);
}

TEST(PlaceTableTest, SidesAndSignsConvertBothWays)
{
    ViewSettings s = DefaultViewSettings();
    s.m_latDeg = 0;
    // Degrees and minutes both carry the sign. At 0 degrees only the minutes can show it, so 0 and
    // -30 mean 30 minutes south; a side taken from the degrees alone would come out north.
    s.m_latMin = -30;
    s.m_longDeg = -75;
    s.m_longMin = -10;
    s.m_timeZone = -5;
    const PlaceFields f = PlaceFieldsFrom(s);
    // The fields hold magnitudes with the sign kept apart: side 1 is south or west and zoneSign 1
    // is minus, so -75 becomes 75 with side 1 and -5 becomes index 5 with sign 1.
    EXPECT_EQ(f.latSide, 1);
    EXPECT_EQ(f.latDegrees, 0);
    EXPECT_EQ(f.latMinutes, 30);
    EXPECT_EQ(f.longSide, 1);
    EXPECT_EQ(f.longDegrees, 75);
    EXPECT_EQ(f.zoneSign, 1);
    EXPECT_EQ(f.zoneIndex, 5);
    // The way back starts from the defaults and not from s, so the values below have to come out
    // of the fields.
    ViewSettings back = DefaultViewSettings();
    ApplyPlaceFields(f, back);
    EXPECT_EQ(back.m_latDeg, 0);
    EXPECT_EQ(back.m_latMin, -30);
    EXPECT_EQ(back.m_longDeg, -75);
    EXPECT_EQ(back.m_longMin, -10);
    EXPECT_EQ(back.m_timeZone, -5);
}

class LocationDlgTest : public ::testing::Test {
protected:
    LocationDlgTest() : profile_(dir_.filePath("p.ini")) {}

    // Opens a dialog on the default settings and the fixture's profile. The handlers capture this,
    // so the dialog must not outlive the fixture. answer_ is read when a question is asked, not
    // when the dialog is opened, so a test can change it between two accepts of the same dialog.
    std::unique_ptr<CLocationDlg> Open()
    {
        auto dialog = std::make_unique<CLocationDlg>(PlaceFieldsFrom(DefaultViewSettings()), profile_);
        dialog->SetMessageHandler([this](const QString& text) { messages_ << text; });
        dialog->SetQuestionHandler([this](const QString& text) {
            questions_ << text;
            return answer_;
        });
        return dialog;
    }
    // Changes only the text of the editable list. OnPlaceChosen is not called, so the coordinates
    // stay those of the place chosen before.
    void Type(CLocationDlg& d, const QString& name) { d.Places()->setEditText(name); }
    // The GPS answer arrives on the window's events; waits until it is taken.
    static void WaitForGps(const CLocationDlg& d)
    {
        // qWaitFor keeps events running for up to 30 seconds. A failed ASSERT leaves only this
        // helper, not the test that called it, so the caller's next checks still run.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !d.AskingGps(); }, 30000));
    }

    // Must stay declared before profile_: members are built in this order and profile_ takes its
    // path from dir_. They are destroyed in reverse, so the directory outlasts the profile.
    QTemporaryDir dir_;
    Profile profile_;
    QStringList messages_;
    QStringList questions_;
    // The reply to every question: No, unless a test sets it to true.
    bool answer_ = false;
};

TEST_F(LocationDlgTest, ChoosingABuiltInPlaceTakesItsValues)
{
    auto d = Open();
    EXPECT_EQ(d->windowTitle(), "観測場所");
    EXPECT_EQ(d->Places()->count(), 95);
    EXPECT_EQ(d->Places()->currentText(), "神奈川県相模原市");
    const int hachijo = d->Places()->findText("東京都八丈町");
    d->Places()->setCurrentIndex(hachijo);
    // Moving the index from code does not emit the combo box's activated signal, which only a
    // user's choice does, so the handler is called by hand.
    d->OnPlaceChosen(hachijo);
    d->accept();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    ViewSettings s = DefaultViewSettings();
    ApplyPlaceFields(d->Result(), s);
    EXPECT_EQ(s.m_longDeg, 139);
    EXPECT_EQ(s.m_longMin, 47);
    EXPECT_EQ(s.m_latDeg, 33);
    EXPECT_EQ(s.m_latMin, 6);
    EXPECT_EQ(s.m_timeZone, 9);
    EXPECT_EQ(s.m_locationName, "東京都八丈町");
    // The fallback text comes back only when the key is absent, which shows that accepting a
    // built-in place wrote nothing to the first user slot.
    EXPECT_EQ(profile_.GetProfileString("USERLOC", "LOC00", "(none)"), "(none)");
}

TEST_F(LocationDlgTest, ABuiltInPlaceSharingItsNameWithAnotherIsStillBuiltIn)
{
    // Entries 1 and 5 are both "北海道赤平市": choosing the second stores no
    // place of the user's own.
    auto d = Open();
    ASSERT_EQ(d->Places()->itemText(5), "北海道赤平市");
    ASSERT_EQ(d->Places()->itemText(1), "北海道赤平市");
    d->Places()->setCurrentIndex(5);
    d->OnPlaceChosen(5);
    d->accept();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    // Registering a place announces itself with a message and fills LOC00. Neither may happen
    // here, although a search by name would stop at entry 1 and not at the chosen 5.
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join('|').toStdString();
    EXPECT_EQ(profile_.GetProfileString("USERLOC", "LOC00", "(none)"), "(none)");
    EXPECT_EQ(d->Result().name, "北海道赤平市");
}

TEST_F(LocationDlgTest, AWorldCityIsFoundByTypingAndKeptWithItsZone)
{
    auto d = Open();
    const QStringList offered = d->OfferWorldCities("Berl");
    ASSERT_FALSE(offered.isEmpty());
    EXPECT_EQ(offered[0], QStringLiteral("Berlin — Berlin, Germany"));
    // Takes the whole offered line, region and country included; the list then shows only the part
    // before the dash.
    d->OnWorldCityChosen(offered[0]);
    EXPECT_EQ(d->Places()->currentText(), "Berlin");
    EXPECT_EQ(d->LatDegrees()->text(), "52");
    EXPECT_EQ(d->LongDegrees()->text(), "13");
    d->accept();
    ASSERT_EQ(d->result(), QDialog::Accepted);
    // Kept like a typed place, named by the city alone, with its zone.
    EXPECT_EQ(profile_.GetProfileString("USERLOC", "LOC00", {}), "Berlin");
    // The keys of one stored place share its two-digit slot number, so LOC_ZONE00 belongs to the
    // name in LOC00.
    EXPECT_EQ(profile_.GetProfileString("USERLOC", "LOC_ZONE00", {}), "Europe/Berlin");
    ViewSettings s = DefaultViewSettings();
    ApplyPlaceFields(d->Result(), s);
    EXPECT_EQ(s.m_zone, "Europe/Berlin");
    EXPECT_EQ(s.m_latDeg, 52);
    EXPECT_EQ(s.m_latMin, 31);
    EXPECT_EQ(s.m_longDeg, 13);
    EXPECT_EQ(s.m_longMin, 25);
    // Berlin is one hour ahead of UTC in winter and two in summer, so the hours depend on the day
    // the test runs.
    EXPECT_TRUE(s.m_timeZone == 1 || s.m_timeZone == 2) << s.m_timeZone;

    // Chosen again from the user's places, it comes with its zone; a built-in
    // place has none.
    auto again = Open();
    const int berlin = again->Places()->findText("Berlin");
    ASSERT_GE(berlin, 0);
    again->Places()->setCurrentIndex(berlin);
    again->OnPlaceChosen(berlin);
    again->accept();
    EXPECT_EQ(again->Result().zone, "Europe/Berlin");
    auto builtIn = Open();
    builtIn->OnPlaceChosen(0);
    // Result is read without an accept: choosing the place is enough to settle its zone.
    EXPECT_TRUE(builtIn->Result().zone.isEmpty());
}

TEST_F(LocationDlgTest, AWesternSouthernCityHasItsSides)
{
    auto d = Open();
    const QStringList offered = d->OfferWorldCities("Santiago");
    // More than one city is called Santiago, so the one wanted is found by the country at the end
    // of its line. indexOf gives -1 when there is none, and the ASSERT stops the test before that
    // is used as an index.
    const int chile = offered.indexOf(QRegularExpression(".*Chile$"));
    ASSERT_GE(chile, 0) << offered.join('|').toStdString();
    d->OnWorldCityChosen(offered[chile]);
    d->accept();
    ViewSettings s = DefaultViewSettings();
    ApplyPlaceFields(d->Result(), s);
    EXPECT_LT(s.m_latDeg, 0);
    EXPECT_LT(s.m_longDeg, 0);
    EXPECT_EQ(s.m_zone, "America/Santiago");
    // Chile's summer time moves the offset between -4 and -3, so only the sign is checked.
    EXPECT_LT(s.m_timeZone, 0);
}

TEST_F(LocationDlgTest, GpsTakesTheReceiversPlaceAndSaysWhenThereIsNone)
{
    test::FakeGpsd gpsd(R"({"class":"TPV","device":"/dev/fake","mode":3,"lat":-33.4489,"lon":-70.6693})");
    // The dialog finds the receiver's daemon through these two keys, so they are in the profile
    // before the button is pressed.
    profile_.WriteProfileString("GPS", "HOST", "127.0.0.1");
    profile_.WriteProfileInt("GPS", "PORT", gpsd.Port());
    auto d = Open();
    QPushButton* gps = d->findChild<QPushButton*>("gps");
    ASSERT_NE(gps, nullptr);
    gps->click();
    // The click returns while the request is still under way, so the fields must not be read
    // before WaitForGps.
    EXPECT_TRUE(d->AskingGps());
    WaitForGps(*d);
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join('|').toStdString();
    // The fraction of a degree becomes rounded minutes: 0.4489 * 60 = 26.9 gives 27 and 0.6693 *
    // 60 = 40.2 gives 40. The minus signs go to the sides.
    EXPECT_EQ(d->LatDegrees()->text(), "33");
    EXPECT_EQ(d->LatMinutes()->text(), "27");
    EXPECT_EQ(d->LongDegrees()->text(), "70");
    EXPECT_EQ(d->LongMinutes()->text(), "40");
    EXPECT_EQ(d->LatSide()->checkedId(), 1); // south
    EXPECT_EQ(d->LongSide()->checkedId(), 1); // west
    // No zone was chosen: the system's is taken.
    EXPECT_EQ(d->Result().zone, QString::fromUtf8(QTimeZone::systemTimeZoneId()));

    profile_.WriteProfileInt("GPS", "PORT", 1); // nothing listens there
    auto none = Open();
    none->findChild<QPushButton*>("gps")->click();
    WaitForGps(*none);
    EXPECT_EQ(messages_, QStringList{"No gpsd answers at 127.0.0.1:1"});
}

// A gpsd host that never completes the handshake leaves the dialog answering:
// Cancel closes it at once, and the late answer says nothing.
TEST_F(LocationDlgTest, CancelWorksWhileTheGpsIsAsked)
{
    const UnansweredPort silent;
    profile_.WriteProfileString("GPS", "HOST", "127.0.0.1");
    profile_.WriteProfileInt("GPS", "PORT", silent.Port());
    auto d = Open();
    // Shown first, so that isVisible turning false below means that the dialog has closed.
    d->show();
    d->findChild<QPushButton*>("gps")->click();
    ASSERT_TRUE(d->AskingGps());
    // Asking must not lock the window: the place list stays usable while the request is pending.
    EXPECT_TRUE(d->Places()->isEnabled());
    // Escape is QDialog's key for reject, the same way out as Cancel. Rejecting also has to end
    // the request, which AskingGps shows below.
    QTest::keyClick(d.get(), Qt::Key_Escape);
    EXPECT_EQ(d->result(), QDialog::Rejected);
    EXPECT_FALSE(d->isVisible());
    EXPECT_FALSE(d->AskingGps());
    EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(LocationDlgTest, ATypedNameIsKeptInTheFirstFreeSlotAndUpdatedLater)
{
    auto d = Open();
    Type(*d, "Mauna Kea");
    d->LatDegrees()->setText("19");
    d->LatMinutes()->setText("49");
    d->LongDegrees()->setText("155");
    d->LongMinutes()->setText("28");
    // Button 1 is west here, and minus for the zone sign below. The zone list's index is the
    // number of hours without its sign.
    d->LongSide()->button(1)->setChecked(true);
    d->Zone()->setCurrentIndex(10);
    d->ZoneSign()->button(1)->setChecked(true);
    d->accept();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    // The message counts the slots in use out of ten.
    EXPECT_EQ(messages_, QStringList({"新しい観測地を登録しました(1/10)"}));
    EXPECT_EQ(profile_.GetProfileString("USERLOC", "LOC00", ""), "Mauna Kea");
    // A slot keeps magnitudes and sides apart: 155 with side 1, and 10 hours with sign 1.
    // ApplyPlaceFields joins them into -155 and -10 below.
    EXPECT_EQ(profile_.GetProfileInt("USERLOC", "LOC_KEIDOH00", 0), 155);
    EXPECT_EQ(profile_.GetProfileInt("USERLOC", "LOC_TOUZAI00", 0), 1);
    EXPECT_EQ(profile_.GetProfileInt("USERLOC", "LOC_JISA00", 0), 10);
    EXPECT_EQ(profile_.GetProfileInt("USERLOC", "LOC_JISAM00", 0), 1);
    ViewSettings s = DefaultViewSettings();
    ApplyPlaceFields(d->Result(), s);
    EXPECT_EQ(s.m_longDeg, -155);
    EXPECT_EQ(s.m_timeZone, -10);

    // It is offered next time; the same name typed again updates its slot.
    messages_.clear();
    auto again = Open();
    const int kea = again->Places()->findText("Mauna Kea");
    // The user's own places follow the 95 built-in ones, which take indexes 0 to 94.
    ASSERT_EQ(kea, 95);
    again->Places()->setCurrentIndex(kea);
    again->OnPlaceChosen(kea);
    EXPECT_EQ(again->LongDegrees()->text(), "155");
    EXPECT_EQ(again->LongSide()->checkedId(), 1);
    again->LongMinutes()->setText("29");
    again->accept();
    EXPECT_TRUE(messages_.isEmpty());
    EXPECT_EQ(profile_.GetProfileInt("USERLOC", "LOC_KEIDOF00", 0), 29);
    // The second slot staying empty shows that the known name was updated in place and not added
    // once more.
    EXPECT_EQ(profile_.GetProfileString("USERLOC", "LOC01", "(none)"), "(none)");
}

// A city typed without its accent is offered as the command line offers it;
// a name typed alone, with the coordinates of the place chosen before, is not
// stored there without a word: the dialog asks, and No keeps it open.
TEST_F(LocationDlgTest, ANameTypedWithoutCoordinatesIsStoredOnlyWhenTheUserAgrees)
{
    auto d = Open();
    const QStringList offered = d->OfferWorldCities("Sao Paulo");
    ASSERT_FALSE(offered.isEmpty());
    EXPECT_TRUE(offered[0].startsWith(QStringLiteral("São Paulo"))) << offered[0].toStdString();
    QCompleter* completer = d->Places()->completer();
    // The completer matches on its own, and a plain prefix match would drop "São Paulo" for "Sao
    // Paulo". The equal counts show that it lets every offered city through.
    completer->setCompletionPrefix("Sao Paulo");
    EXPECT_EQ(completer->completionModel()->rowCount(), offered.size());

    // Asking for offers chose nothing, so the typed name still stands beside the coordinates the
    // dialog opened with.
    Type(*d, "Sao Paulo");
    d->accept();
    EXPECT_NE(d->result(), QDialog::Accepted);
    ASSERT_EQ(questions_.size(), 1);
    EXPECT_TRUE(questions_[0].contains("Sao Paulo")) << questions_[0].toStdString();
    EXPECT_EQ(profile_.GetProfileString("USERLOC", "LOC00", "(none)"), "(none)");

    answer_ = true;
    // The same dialog is accepted again with nothing else changed; only the answer to the question
    // differs.
    d->accept();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(profile_.GetProfileString("USERLOC", "LOC00", "(none)"), "Sao Paulo");

    // Coordinates typed, or a city picked, need no question.
    questions_.clear();
    auto typed = Open();
    Type(*typed, "Backyard");
    // One edited coordinate field is enough to count as coordinates given by the user.
    typed->LatMinutes()->setText("40");
    typed->accept();
    EXPECT_EQ(typed->result(), QDialog::Accepted);
    auto picked = Open();
    picked->OnWorldCityChosen(picked->OfferWorldCities("Sao Paulo")[0]);
    // Renaming after the pick keeps the city's coordinates, so this needs no question either.
    Type(*picked, "São Paulo roof");
    picked->accept();
    EXPECT_EQ(picked->result(), QDialog::Accepted);
    EXPECT_TRUE(questions_.isEmpty()) << questions_.join('|').toStdString();
}

TEST_F(LocationDlgTest, TenPlacesOfOwnAreTheMostAndBadValuesKeepTheDialogOpen)
{
    // Fills all ten slots, LOC00 to LOC09, with names alone.
    for (int n = 0; n < 10; ++n)
        profile_.WriteProfileString("USERLOC", QString::asprintf("LOC%02d", n), QString("Place %1").arg(n));
    auto d = Open();
    // 95 built-in places and 10 of the user's own.
    EXPECT_EQ(d->Places()->count(), 105);
    Type(*d, "Eleventh");
    d->accept();
    EXPECT_NE(d->result(), QDialog::Accepted);
    // No coordinates were typed and the answer would be No, yet the full list is what gets
    // reported.
    EXPECT_EQ(messages_, QStringList({"Can't registered region more. Please delete another region."}));

    messages_.clear();
    // This name already has slot 3, so the limit of ten does not stand in its way; only the
    // minutes, 60 where 59 is the most, keep the dialog open.
    Type(*d, "Place 3");
    d->LatMinutes()->setText("60");
    d->accept();
    EXPECT_EQ(messages_, QStringList({"Please enter an integer between 0 and 59."}));
    EXPECT_NE(d->result(), QDialog::Accepted);
    d->LatMinutes()->setText("15");
    d->accept();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(profile_.GetProfileInt("USERLOC", "LOC_IDOF03", 0), 15);

    auto empty = Open();
    Type(*empty, "");
    empty->accept();
    EXPECT_NE(empty->result(), QDialog::Accepted);
}

TEST_F(LocationDlgTest, FitsASmallScreen)
{
    auto d = Open();
    d->resize(d->sizeHint().boundedTo(QSize(480, 640)));
    d->show();
    // A layout does not let a window shrink below its minimum size hint, so the hint itself has to
    // fit and not just the size asked for above.
    EXPECT_LE(d->minimumSizeHint().width(), 480);
    EXPECT_LE(d->minimumSizeHint().height(), 640);
    for (QWidget* child : d->findChildren<QWidget*>()) {
        // Hidden children take no room, and a child that is a window of its own, such as a combo
        // box's drop-down list, is not laid out inside the dialog.
        if (!child->isVisible() || child->isWindow())
            continue;
        // A widget's own position is relative to its direct parent, so nested children are mapped
        // to the dialog before the comparison.
        const QRect inDialog(child->mapTo(d.get(), QPoint(0, 0)), child->size());
        EXPECT_TRUE(d->rect().contains(inDialog)) << child->metaObject()->className();
    }
}

} // namespace
} // namespace nokra
