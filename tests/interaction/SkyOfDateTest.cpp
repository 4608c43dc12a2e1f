// The catalogue's stars drawn where the sky has them at the instant: in the
// zoom view a star's pixel is where its apparent place of date lies, beside
// the Sun, Moon and planets of date, and the finder and the tap agree.
#include "astro/Angles.h"
#include "astro/SunMoon.h"
#include "astro/TimeArguments.h"
#include "catalogue/CatalogueFile.h"
#include "catalogue/SkyObject.h"
#include "interaction/HitTest.h"
#include "interaction/SearchList.h"
#include "pipeline/SkyPipeline.h"
#include "pipeline/ViewGeometry.h"
#include "platform/RecordingSurface.h"
#include "render/Projection.h"
#include "render/ShownInstant.h"
#include "settings/SettingsStore.h"
#include "support/BundledData.h"
#include "support/FakeSkyDocument.h"

#include <QFile>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace nokra {
namespace {

using astro::kDeg;

struct Instant {
    int year, month, day, hour, minute;
    int longDeg, longMin, latDeg, latMin;
};

// An 800 x 800 window whose clock is universal time, at the place.
ViewState ZoomView(const Instant& at)
{
    ViewState view;
    view.settings = DefaultViewSettings();
    view.settings.m_screenMode = ScreenMode::Zoom;
    view.settings.m_timeZone = 0;
    view.settings.m_zone.clear();
    view.settings.m_longDeg = at.longDeg;
    view.settings.m_longMin = at.longMin;
    view.settings.m_latDeg = at.latDeg;
    view.settings.m_latMin = at.latMin;
    ShowLocalTime(view, at.year, at.month, at.day, at.hour, at.minute, 0);
    UpdateGeometry(view, 800, 800);
    PrepareRefresh(view);
    return view;
}

// Draws the frame and takes its values into the view.
DrawnObjectList Draw(ViewState& view, SkyDocument& document)
{
    PrepareRefresh(view);
    DrawnObjectList drawn;
    RecordingSurface dc(800, 800, 8, 14);
    DrawFrame(dc, view, document, drawn);
    return drawn;
}

std::optional<ScreenPoint> DrawnAt(const DrawnObjectList& drawn, const CSkyObject* record)
{
    for (int i = 0; i < drawn.Count(); ++i)
        if (drawn[i].record == record)
            return ScreenPoint{drawn[i].x, drawn[i].y, true};
    return std::nullopt;
}

class SkyOfDateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFile file(BundledSkyFile("nokra.dat"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        document_.records = ReadCatalogue(file).records;
        ASSERT_GT(document_.records.size(), 1000u);
    }

    const CSkyObject* Star(int hr) const
    {
        for (const auto& r : document_.records)
            if (r->m_type == SkyType::Star && r->m_number == hr)
                return r.get();
        return nullptr;
    }

    FakeSkyDocument document_;
};

// Apparent places from PyEphem 4.1.4 (Debian python3-ephem): a FixedBody at
// the catalogue record's J2000 right ascension and declination (_epoch
// J2000, no proper motion), an Observer at the place with elevation 0 and
// pressure 0, its az and alt (degrees) at the universal time; ra and dec
// (apparent, of date) beside them for the reader.
struct ApparentCase {
    Instant at;
    int hr;
    double azimuth, altitude; // degrees, from north through east
    double ra, dec; // apparent of date, degrees
};

// clang-format off
const ApparentCase kApparent[] = {
    {{2025, 6, 10, 10, 5, 151, 12, -33, -52}, 6134, 92.2708, 49.6561, 247.7488, -26.4891}, // Antares
    {{2025, 6, 10, 10, 5, 151, 12, -33, -52}, 5056, 0.4346, 67.4284, 201.6377, -11.2956}, // Spica
    {{2025, 6, 10, 10, 5, 151, 12, -33, -52}, 5340, 14.8834, 35.6913, 214.2187, 19.0646}, // Arcturus
    {{2025, 6, 10, 10, 5, 151, 12, -33, -52}, 4730, 192.7063, 59.2669, 187.0083, -63.2453}, // Acrux
    {{2025, 6, 10, 10, 5, 151, 12, -33, -52}, 5267, 169.3507, 62.5919, 211.4154, -60.4995}, // Hadar
    {{2025, 6, 10, 10, 5, 151, 12, -33, -52}, 5459, 161.4674, 60.2909, 220.3963, -60.9486}, // Rigil Kentaurus
    {{2025, 6, 10, 10, 5, 151, 12, -33, -52}, 2326, 217.9199, 18.0712, 96.1199, -52.7100}, // Canopus
    {{2025, 6, 10, 10, 5, 151, 12, -33, -52}, 3982, 305.5418, 24.7332, 152.4314, 11.8435}, // Regulus
    {{2020, 1, 15, 12, 0, 139, 22, 35, 34}, 2491, 148.4990, 31.4620, 101.5136, -16.7394}, // Sirius
    {{2020, 1, 15, 12, 0, 139, 22, 35, 34}, 2061, 149.9239, 58.5501, 89.0647, 7.4079}, // Betelgeuse
    {{2020, 1, 15, 12, 0, 139, 22, 35, 34}, 1713, 172.7245, 45.9878, 78.8764, -8.1820}, // Rigel
    {{2020, 1, 15, 12, 0, 139, 22, 35, 34}, 1708, 20.8258, 78.6795, 79.5443, 46.0196}, // Capella
    {{2020, 1, 15, 12, 0, 139, 22, 35, 34}, 1457, 193.0861, 70.5618, 69.2679, 16.5482}, // Aldebaran
    {{2020, 1, 15, 12, 0, 139, 22, 35, 34}, 424, 359.6060, 36.1305, 44.3657, 89.3521}, // Polaris
    {{2020, 1, 15, 12, 0, 139, 22, 35, 34}, 2943, 118.8137, 41.3725, 115.0924, 5.1774}, // Procyon
    {{2030, 8, 15, 11, 0, 139, 22, 35, 34}, 7001, 66.6950, 80.4913, 279.4993, 38.8160}, // Vega
    {{2030, 8, 15, 11, 0, 139, 22, 35, 34}, 7557, 127.1508, 51.9767, 298.0741, 8.9517}, // Altair
    {{2030, 8, 15, 11, 0, 139, 22, 35, 34}, 7924, 59.6238, 56.7414, 310.6297, 45.3948}, // Deneb
    {{2030, 8, 15, 11, 0, 139, 22, 35, 34}, 6134, 200.1742, 25.0013, 247.8296, -26.4977}, // Antares
    {{2030, 8, 15, 11, 0, 139, 22, 35, 34}, 424, 0.4814, 35.0928, 48.4822, 89.3846}, // Polaris
};
// clang-format on

TEST_F(SkyOfDateTest, StarsInTheZoomViewAreDrawnAtTheirApparentPlaceOfDate)
{
    double largest = 0;
    for (const ApparentCase& c : kApparent) {
        SCOPED_TRACE(testing::Message() << "HR " << c.hr << " " << c.at.year);
        const CSkyObject* star = Star(c.hr);
        ASSERT_NE(star, nullptr);
        // The deepest zoom of the navigator, turned on the apparent place.
        ViewState view = ZoomView(c.at);
        AimZoomView(view, c.azimuth, c.altitude);
        view.navigator->zoom = ZoomNavigatorState::kMaxZoom;
        const DrawnObjectList drawn = Draw(view, document_);
        const std::optional<ScreenPoint> at = DrawnAt(drawn, star);
        ASSERT_TRUE(at.has_value());
        const ScreenPoint sky = ProjectHorizontal(view, c.azimuth * kDeg, c.altitude * kDeg, false);
        // Pixels per degree here, from a point a tenth of a degree higher.
        const ScreenPoint above = ProjectHorizontal(view, c.azimuth * kDeg, (c.altitude + 0.1) * kDeg, false);
        const double perDegree = std::hypot(above.x - sky.x, above.y - sky.y) / 0.1;
        ASSERT_GT(perDegree, 300);
        const double degrees = std::hypot(at->x - sky.x, at->y - sky.y) / perDegree;
        largest = std::max(largest, degrees);
        // Within 0.01 degrees, and the whole pixel a point is drawn on.
        EXPECT_LE(degrees, 0.01 + 1.5 / perDegree);
        // A tap where the sky has it finds it.
        int x = sky.x, y = sky.y;
        EXPECT_EQ(FindObjectAt(drawn, false, x, y), star);
    }
    RecordProperty("largest_degrees", std::to_string(largest));
}

TEST_F(SkyOfDateTest, TheFinderCentresAStarWhereItIsDrawn)
{
    // Polaris, where precession moves the place most, and Antares.
    for (const int hr : {424, 6134}) {
        SCOPED_TRACE(hr);
        const CSkyObject* star = Star(hr);
        ASSERT_NE(star, nullptr);
        ViewState view = ZoomView({2030, 8, 15, 11, 0, 139, 22, 35, 34});
        TurnZoomViewTo(view, *star);
        view.navigator->zoom = ZoomNavigatorState::kMaxZoom;
        const DrawnObjectList drawn = Draw(view, document_);
        const std::optional<ScreenPoint> at = DrawnAt(drawn, star);
        ASSERT_TRUE(at.has_value());
        EXPECT_NEAR(at->x, view.m_clientRect.Width() / 2, 2);
        EXPECT_NEAR(at->y, view.m_chartDiameter / 2, 2);
    }
}

TEST_F(SkyOfDateTest, TheMoonCoversAntaresFromSydneyOn2025June10)
{
    // 20:05 Australian Eastern Standard Time; PyEphem has the two 0.03
    // degrees apart.
    ViewState view = ZoomView({2025, 6, 10, 10, 5, 151, 12, -33, -52});
    view.settings.m_realMoon = 1;
    AimZoomView(view, 92.2684, 49.6178);
    view.navigator->zoom = 300;
    const DrawnObjectList drawn = Draw(view, document_);
    const CSkyObject* antares = Star(6134);
    ASSERT_NE(antares, nullptr);
    const std::optional<ScreenPoint> star = DrawnAt(drawn, antares);
    const std::optional<ScreenPoint> moon = DrawnAt(drawn, &document_.GetSpecialObject(7));
    ASSERT_TRUE(star.has_value());
    ASSERT_TRUE(moon.has_value());
    // The disc's radius: the Moon's semi-diameter (0.2725 of its horizontal
    // parallax) in this view's pixels.
    astro::DateTime utc;
    astro::SetDateTime(utc, 2025, 6, 10, 10, 5, 0);
    const double semiDiameter = 0.2725 * astro::MoonEcliptic(utc).parallax;
    const EquatorialPlace centre = ScreenToEquatorialOfDate(view, moon->x, moon->y);
    const ScreenPoint limb = ProjectPlaceOfDate(view, centre.ra, centre.dec + semiDiameter, std::sin(view.m_latitude),
                                                std::cos(view.m_latitude));
    const double radius = std::hypot(limb.x - moon->x, limb.y - moon->y);
    ASSERT_GT(radius, 20);
    EXPECT_LT(std::hypot(star->x - moon->x, star->y - moon->y), radius);
}

} // namespace
} // namespace nokra
