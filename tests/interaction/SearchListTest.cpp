/*
 * Checks the search list and the turning of the zoom view on a found record. The fixture's tests
 * write hand-made records in the catalogue's file format, load them into a real document, then
 * compare the lines that BuildSearchList returns, text by text and in order. Each line also
 * carries a reference, which SearchRecord resolves back to the record. The last test needs no
 * document: it computes equatorial places from chosen azimuths and altitudes, and reads the
 * resulting direction out of the view that TurnZoomViewTo changed.
 */
#include "interaction/SearchList.h"
#include "astro/Angles.h"
#include "astro/TimeArguments.h"
#include "catalogue/CatalogueFile.h"
#include "document/NokraDoc.h"
#include "platform/Profile.h"
#include "render/ShownInstant.h"
#include "settings/ViewSettings.h"
#include "support/FakePrompts.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace nokra {
namespace {

constexpr double kDeg = astro::kPi / 180;

// The right ascension can be the same for all, since at the pole it has no effect on altitude. A
// null text leaves the record without a name, which is one of the cases tested.
std::unique_ptr<CSkyObject> Record(int type, double decDeg, double mag, const char* text, const char* designation = "",
                                   const char* constellation = "")
{
    auto r = std::make_unique<CSkyObject>();
    r->m_type = static_cast<std::int16_t>(type);
    r->m_ra = 1.0;
    r->m_dec = decDeg * kDeg;
    r->m_mag = mag;
    if (text)
        r->SetText(text);
    r->SetDesignation(designation);
    r->SetConstellation(constellation);
    return r;
}

// At the north pole an object's altitude is its declination, so each
// record's declination sets the altitude the list shows.
class SearchListTest : public ::testing::Test {
protected:
    SearchListTest() : profile_(dir_.filePath("p.ini")), document_(profile_, prompts_)
    {
        // Latitude 90 makes the expected altitudes independent of the time set below.
        view_.settings = DefaultViewSettings();
        view_.settings.m_latDeg = 90;
        view_.settings.m_latMin = 0;
        ShowLocalTime(view_, 2003, 3, 21, 21, 0, 0);
    }

    // The filler goes behind the caller's records, so these keep their indices from 0. A failed
    // ASSERT here leaves only Load, not the test that called it.
    void Load(SkyObjectList records)
    {
        // Filler below the horizon, so that the solar-system entries exist.
        for (int i = 0; i < 100; ++i)
            records.push_back(Record(SkyType::Star, -30, 4.0, "below"));
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        ASSERT_TRUE(WriteRecordFile(buffer, 0, records));
        // Writing leaves the position at the end; reading must start at the first byte.
        buffer.seek(0);
        document_.LoadCatalogue(buffer);
    }

    QStringList Lines()
    {
        QStringList texts;
        for (const SearchLine& line : BuildSearchList(view_, document_))
            texts << line.text;
        return texts;
    }

    // Members are initialised in this order: the profile's path needs the folder, and the document
    // takes the profile and the prompts.
    QTemporaryDir dir_;
    Profile profile_;
    FakePrompts prompts_;
    CNokraDoc document_;
    ViewState view_;
};

// Altitudes are cut to whole degrees before they are shown: 30.5 gives 30, and 5.5 gives 5, which
// is not above the limit.
TEST_F(SearchListTest, ListsNamedObjectsAboveFiveDegreesWithTheirMarks)
{
    SkyObjectList records;
    records.push_back(Record(SkyType::Label, 30.5, 0, "Orion"));
    records.push_back(Record(SkyType::Star, 10.5, 1.9, "Rigel", " 19Bet", "Ori"));
    records.push_back(Record(SkyType::Star, 40.5, 2.0, "Mintaka", " 34Del", "Ori")); // not bright enough
    records.push_back(Record(SkyType::Star, 40.5, 0.5, nullptr, "   Gam", "Ori")); // no name
    records.push_back(Record(SkyType::Star, 5.5, 1.0, "Low", "   Eps", "Ori")); // at 5 degrees
    records.push_back(Record(SkyType::OpenCluster, 50.5, 6.4, "Pleiades", "   M45"));
    records.push_back(Record(SkyType::OpenCluster, 40.5, 6.4, "Beehive", "   M44"));
    records.push_back(Record(SkyType::Galaxy, 10.5, 6.4, "Low galaxy", "   M99"));
    records.push_back(Record(SkyType::Galaxy, 50.5, 8.2, "Faint", "   M98"));
    Load(std::move(records));

    // M45 and M44 differ in altitude alone (50 and 40), M45 and M98 in magnitude (6.4 and 8.2):
    // the double circle takes both height and brightness. At 10 degrees the cross and the "m"
    // appear.
    EXPECT_EQ(Lines(), QStringList({" Orion  30deg", "BrSt:Rigel m10deg Orion",
                                    QString("M45 %1 Pleiades  6.4mag  50deg").arg(QChar(0x25CE)),
                                    QString("M44 %1 Beehive  6.4mag  40deg").arg(QChar(0x25CB)),
                                    QString("M99 %1 Low galaxy  6.4mag m10deg").arg(QChar(0x00D7)),
                                    QString("M98 %1 Faint  8.2mag  50deg").arg(QChar(0x25CB))}));
}

TEST_F(SearchListTest, PlanetsAboveFiveDegreesEndTheListJupiterWithoutDeg)
{
    Load({});
    // Places are set after Load, on the document's own entries. Slot 4 at 5.5 and slot 0 at -10
    // must be missing from the list.
    const struct {
        int slot;
        double dec;
    } bodies[] = {{3, 20.5}, {2, 6.5}, {4, 5.5}, {1, 30.5}, {0, -10}, {7, 45.5}};
    for (const auto& b : bodies) {
        CSkyObject& body = document_.GetSpecialObject(b.slot);
        body.m_ra = 1.0;
        body.m_dec = b.dec * kDeg;
    }
    EXPECT_EQ(Lines(), QStringList({"  Jupitor  20", "  Mars  6deg", "  Vinus  30deg", "  Moon  45deg"}));
}

TEST_F(SearchListTest, TextTapsAreListedWhenTapTextsAreShownAndTellTheirListApart)
{
    SkyObjectList records;
    records.push_back(Record(SkyType::Label, 30.5, 0, "Orion"));
    Load(std::move(records));
    auto tap = Record(3, 20.5, 0, "my comet");
    tap->SetSpectral("!TP!");
    document_.AddUserTap(std::move(tap));
    // Carries the same spectral mark as the comet but type 1, and gets no line.
    auto program = Record(1, 20.5, 0, "/usr/bin/true");
    program->SetSpectral("!TP!");
    document_.AddUserTap(std::move(program));

    const std::vector<SearchLine> lines = BuildSearchList(view_, document_);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "R:my comet 20deg");
    EXPECT_EQ(lines[0].reference, (SearchReference{true, 0}));
    // Both references have index 0; only the flag separates the tap from the catalogue's Orion.
    EXPECT_EQ(lines[1].reference, (SearchReference{false, 0}));
    EXPECT_EQ(SearchRecord(document_, lines[0].reference), document_.UserTaps()[0].get());
    EXPECT_EQ(SearchRecord(document_, lines[1].reference), document_.Catalogue()[0].get());
    // Two taps exist, so index 7 is out of range and gives null.
    EXPECT_EQ(SearchRecord(document_, {true, 7}), nullptr);

    view_.settings.m_userTapText = 0;
    EXPECT_EQ(BuildSearchList(view_, document_).size(), 1u);
}

TEST(TurnZoomViewToTest, TheViewLooksAtTheRecordsAzimuthAndAltitude)
{
    ViewState view;
    view.settings = DefaultViewSettings();
    view.settings.m_screenMode = ScreenMode::AllSky;
    ShowLocalTime(view, 2003, 3, 21, 21, 0, 0);
    const ViewSettings& s = view.settings;
    const astro::SiderealState sky = astro::UpdateSiderealTime(ShownLocalTime(view), s.m_timeZone, s.m_longDeg,
                                                               s.m_longMin, s.m_latDeg, s.m_latMin, s.m_halfOffset);
    struct Case {
        double azimuthFromNorth; // degrees
        int direction;
        int offset;
    };
    // The direction is the quarter of the circle, the offset the rounded degrees within it, held
    // at 89. So -100.4 is 259.6, quarter 3 and 79.6, giving 80; 179.6 would round to 90 but stays
    // at 89 in quarter 2.
    for (const Case c : {Case{179.6, 2, 89}, Case{-100.4, 3, 80}, Case{-179.5, 3, 1}, Case{10.2, 1, 10}}) {
        // The chart's horizontal convention counts from south towards east.
        const astro::Equatorial place = astro::HorizontalToEquatorial((180 - c.azimuthFromNorth) * kDeg, 33.7 * kDeg,
                                                                      sky.latitude, sky.siderealTime);
        CSkyObject record;
        record.m_ra = place.ra;
        record.m_dec = place.dec;
        TurnZoomViewTo(view, record);
        EXPECT_EQ(view.settings.m_screenMode, ScreenMode::Zoom);
        // From the second case on the view is already in zoom mode, and the earlier mode must
        // still be kept.
        EXPECT_EQ(view.m_prevScreenMode, ScreenMode::AllSky);
        EXPECT_EQ(view.settings.m_direction, c.direction) << c.azimuthFromNorth;
        EXPECT_EQ(view.settings.m_halfOffset, c.offset) << c.azimuthFromNorth;
        EXPECT_EQ(view.settings.m_zoomHeight, 33);
    }
    view.navigator = ZoomNavigatorState{0, 45, 100};
    CSkyObject south;
    const astro::Equatorial place =
        astro::HorizontalToEquatorial(0.3 * kDeg, 20.5 * kDeg, sky.latitude, sky.siderealTime);
    south.m_ra = place.ra;
    south.m_dec = place.dec;
    TurnZoomViewTo(view, south);
    // 0.3 degrees east of south is 179.7 from north: direction 2 with offset 89, and 2 * 90 + 89 =
    // 269.
    EXPECT_EQ(view.navigator->GetAngle(), 269);
    EXPECT_EQ(view.navigator->height, 20);
}

} // namespace
} // namespace nokra
