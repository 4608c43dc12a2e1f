#include "overlays/SolarSystemLayer.h"
#include "astro/Angles.h"
#include "astro/Planets.h"
#include "astro/TimeArguments.h"
#include "catalogue/SkyObject.h"
#include "overlays/PlanetScreen.h"
#include "pipeline/SkyPipeline.h"
#include "pipeline/ViewGeometry.h"
#include "platform/RecordingSurface.h"
#include "render/ShownInstant.h"
#include "settings/SettingsStore.h"
#include "support/FakeSkyDocument.h"

#include <cmath>
#include <cstring>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>

namespace nokra {
namespace {

using ::testing::Contains;
using ::testing::Not;

class SolarSystemLayerTest : public ::testing::Test {
protected:
    SolarSystemLayerTest() : dc_(240, 320)
    {
        view_.settings = DefaultViewSettings();
        // 2003-03-21 23:00 at Tokyo: Jupiter, Saturn and the Moon are up.
        ShowLocalTime(view_, 2003, 3, 21, 23, 0, 0);
        UpdateGeometry(view_, 240, 320);
        PrepareRefresh(view_);
    }

    std::vector<std::string> Frame()
    {
        dc_.Clear();
        ViewState frame = view_;
        drawn_ = std::make_unique<DrawnObjectList>();
        DrawFrame(dc_, frame, document_, *drawn_);
        return dc_.Calls();
    }

    std::set<std::string> DrawnNames() const
    {
        std::set<std::string> names;
        for (int i = 0; i < drawn_->Count(); ++i)
            names.insert((*drawn_)[i].record->Designation());
        return names;
    }

    RecordingSurface dc_;
    ViewState view_;
    FakeSkyDocument document_;
    std::unique_ptr<DrawnObjectList> drawn_;
};

TEST_F(SolarSystemLayerTest, VisibleBodiesAreTappableUnderTheirStoredNames)
{
    Frame();
    const std::set<std::string> names = DrawnNames();
    EXPECT_TRUE(names.count("Jupitor"));
    EXPECT_TRUE(names.count("Sattern"));
    EXPECT_TRUE(names.count("Moon"));
    EXPECT_FALSE(names.count("Sun")); // below the horizon at night
    EXPECT_EQ(document_.GetSpecialObject(7).m_spectral[0], 'T');
    // Jupiter's magnitude of the instant, for the tap information: PyEphem
    // 4.1.4 gives -2.23 at 2003-03-21 14:00 UT.
    EXPECT_NEAR(document_.GetSpecialObject(3).m_mag, -2.23, 0.2);
}

TEST_F(SolarSystemLayerTest, NoSunLeavesOutTheSunAndMoonAndNoPlanetThePlanets)
{
    view_.settings.m_noSun = 1;
    Frame();
    std::set<std::string> names = DrawnNames();
    EXPECT_FALSE(names.count("Moon"));
    EXPECT_TRUE(names.count("Jupitor"));
    view_.settings.m_noSun = 0;
    view_.settings.m_noPlanet = 1;
    Frame();
    names = DrawnNames();
    EXPECT_TRUE(names.count("Moon"));
    EXPECT_FALSE(names.count("Jupitor"));
    EXPECT_FALSE(names.count("Sattern"));
}

TEST_F(SolarSystemLayerTest, NameModeWritesLabelsInsteadOfSymbols)
{
    view_.settings.m_planetNames = true;
    const std::vector<std::string> calls = Frame();
    int labels = 0;
    for (const std::string& call : calls)
        for (const char* label : {" J", " St", " Mn"})
            labels += call.rfind("TextOut", 0) == 0 && call.size() > 3
                      && call.compare(call.size() - std::strlen(label), std::strlen(label), label) == 0;
    EXPECT_EQ(labels, 3);
    EXPECT_TRUE(DrawnNames().empty()); // labels cannot be tapped
}

// Width of the lit disc polygon of the Moon (after the icon's two polygons
// in the chart screens).
int MoonDiscWidth(const std::vector<std::string>& calls, int skip)
{
    int polygons = 0;
    for (const std::string& call : calls) {
        if (call.rfind("Polygon", 0) != 0)
            continue;
        if (++polygons <= skip)
            continue;
        std::istringstream in(call.substr(7));
        int x, y, lo = 1 << 20, hi = -(1 << 20);
        while (in >> x >> y) {
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        }
        return hi - lo;
    }
    return -1;
}

// The disc's size is held between 11 and 32 pixels; its polygon spans
// 2 * (size / 2) pixels, less one where the turned outline rounds inwards:
// 9 or 10 at the least size, 31 or 32 at the largest.
TEST_F(SolarSystemLayerTest, RealMoonDiscSizeIsHeldBetween11And32Pixels)
{
    view_.settings.m_realMoon = 1;
    const int small = MoonDiscWidth(Frame(), 2); // half a degree is under a pixel here
    EXPECT_GE(small, 9);
    EXPECT_LE(small, 10);
    EXPECT_TRUE(DrawnNames().count("Moon"));
    // Zoomed in on the Moon: half a degree is far more than 32 pixels.
    view_.settings.m_screenMode = 22;
    PrepareRefresh(view_);
    view_.navigator->zoom = 900;
    const CSkyObject& moon = document_.GetSpecialObject(7);
    const astro::SiderealState sky = astro::UpdateSiderealTime(ShownLocalTime(view_), 9, 139, 22, 35, 34, 0);
    const astro::Horizontal h = astro::EquatorialToHorizontal(moon.m_ra, moon.m_dec, sky.latitude, sky.siderealTime);
    view_.navigator->azimuthFromSouth = (static_cast<int>(std::lround(astro::Deg(h.azimuth))) + 180 + 360) % 360;
    view_.navigator->height = static_cast<int>(std::lround(astro::Deg(h.altitude)));
    const std::vector<std::string> zoomed = Frame();
    const int large = MoonDiscWidth(zoomed, 0);

    EXPECT_GE(large, 31);
    EXPECT_LE(large, 32);
}

TEST_F(SolarSystemLayerTest, PlanetScreenPlacesBodiesByHeliocentricLongitude)
{
    view_.settings.m_screenMode = 2;
    const std::vector<std::string> calls = Frame();
    std::array<double, 10> longitudes{}, latitudes{};
    astro::DateTime utc = ShownLocalTime(view_);
    astro::ToUniversalTime(utc, 9);
    astro::PlanetsHeliocentric(utc, longitudes, latitudes);
    const int r = view_.m_chartRadius;
    // Jupiter's character on ring 8 at R * 8 / 13 from the centre.
    const int f = 8 * r / 13;
    const double a = longitudes[astro::Jupiter] + astro::kPi;
    const int x = r + static_cast<int>(std::sin(a) * f);
    const int y = static_cast<int>(r - std::cos(a) * f);
    // The recording surface's cell is 8 x 12: centred text starts 4 left, 6 up.
    EXPECT_THAT(calls,
                Contains("TextOut " + std::to_string(view_.m_chartLeft + x - 4) + " " + std::to_string(y - 6) + " 木"));
    EXPECT_THAT(calls,
                Contains("TextOut " + std::to_string(view_.m_chartLeft + r - 4) + " " + std::to_string(r - 6) + " 日"));
    EXPECT_THAT(calls, Contains("TextOut 160 294 2003年3月21日"));
    EXPECT_THAT(calls, Contains("TextOut 200 308 23時0分"));
    // Nothing of the sky is drawn in the planet screen.
    EXPECT_THAT(calls, Not(Contains("TextOut 0 202 E139.22\"")));
}

// Where the recording surface wrote text ending in suffix: "TextOut X Y text".
std::optional<std::pair<int, int>> TextPlace(const std::vector<std::string>& calls, const std::string& suffix)
{
    for (const std::string& call : calls) {
        if (call.rfind("TextOut ", 0) != 0 || call.size() < suffix.size()
            || call.compare(call.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        std::istringstream in(call.substr(8));
        int x = 0, y = 0;
        in >> x >> y;
        return std::pair{x, y};
    }
    return std::nullopt;
}

TEST_F(SolarSystemLayerTest, PlanetScreenShowsTheEarthOppositeTheSunsLongitude)
{
    // The Earth's heliocentric longitude is the Sun's geocentric one plus
    // 180 degrees: about 180 at the March equinox, 270 at the June solstice.
    // Longitude 180 is drawn above the Sun, 270 to its right (90 to its left).
    view_.settings.m_screenMode = 2;
    const int ringRadius = 3 * view_.m_chartRadius / 13;
    for (const auto& [month, day, dx, dy] : {std::tuple{3, 21, 0, -ringRadius}, std::tuple{6, 21, ringRadius, 0}}) {
        ShowLocalTime(view_, 2003, month, day, 21, 0, 0);
        const std::vector<std::string> calls = Frame();
        const auto sun = TextPlace(calls, " 日");
        const auto earth = TextPlace(calls, " 地");
        ASSERT_TRUE(sun && earth) << month;
        EXPECT_NEAR(earth->first - sun->first, dx, 3) << month;
        EXPECT_NEAR(earth->second - sun->second, dy, 3) << month;
    }
}

} // namespace
} // namespace nokra
