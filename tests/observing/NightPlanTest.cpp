// The night's plan: Berlin on 2026 December 14 with thirty Messier objects,
// against PyEphem (make-plan.py beside the samples wrote the values), and
// its picture.
#include "observing/NightPlan.h"
#include "BundledIndex.h"
#include "observing/ListImport.h"
#include "observing/PlanPlot.h"
#include "settings/PlaceTime.h"
#include "settings/SettingsStore.h"
#include "support/BundledData.h"

#include <QFile>
#include <gtest/gtest.h>

namespace nokra {
namespace {

ViewSettings Berlin()
{
    ViewSettings place = DefaultViewSettings();
    place.m_latDeg = 52;
    place.m_latMin = 31;
    place.m_longDeg = 13;
    place.m_longMin = 24;
    place.m_zone = QStringLiteral("Europe/Berlin");
    place.m_timeZone = 1;
    return place;
}

int LocalMinuteOfNight(const ViewSettings& place, const astro::DateTime& utc)
{
    const astro::DateTime local = LocalTimeOf(place, utc);
    const int minute = local.hour * 60 + local.minute;
    return minute < 12 * 60 ? minute + 24 * 60 : minute; // after midnight counts on
}

struct Best {
    const char* name;
    int hour, minute;
    double altitude;
};

class NightPlanTest : public BundledIndexTest {
protected:
    static ObservingList Messier30()
    {
        QFile file(QStringLiteral(NOKRA_LIST_SAMPLES "/messier30.csv"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return {"Messier", ResolveEntries(*index_, ReadListImport(file.readAll(), ListFormat::Csv).entries).entries};
    }
};

TEST_F(NightPlanTest, BerlinsNightAgreesWithAnIndependentComputation)
{
    const ViewSettings berlin = Berlin();
    const NightPlan plan = PlanNight(Messier30(), *index_, berlin, 2026, 12, 14, 30);
    // Astronomical twilight ends at 17:59:28 and begins at 06:03:12 (CET).
    ASSERT_TRUE(plan.dark.dusk && plan.dark.dawn);
    EXPECT_NEAR(LocalMinuteOfNight(berlin, *plan.dark.dusk), 17 * 60 + 59.5, 2);
    EXPECT_NEAR(LocalMinuteOfNight(berlin, *plan.dark.dawn), 30 * 60 + 3.2, 2);

    const Best expected[] = {
        {"M1", 0, 8, 59.5},     {"M2", 17, 59, 31.9},  {"M13", 6, 2, 35.1},   {"M15", 17, 59, 43.6},
        {"M27", 17, 59, 41.1},  {"M31", 19, 16, 78.9}, {"M32", 19, 16, 78.5}, {"M33", 20, 8, 68.3},
        {"M34", 21, 16, 80.4},  {"M35", 0, 42, 61.8},  {"M36", 0, 9, 71.6},   {"M37", 0, 26, 70.0},
        {"M38", 0, 2, 73.3},    {"M39", 17, 59, 71.7}, {"M42", 0, 8, 32.1},   {"M45", 22, 20, 61.7},
        {"M52", 17, 59, 80.8},  {"M57", 17, 59, 38.6}, {"M76", 20, 16, 89.2}, {"M77", 21, 16, 37.6},
        {"M78", 0, 19, 37.5},   {"M81", 4, 29, 73.6},  {"M82", 4, 29, 73.0},  {"M103", 20, 7, 81.7},
        {"M110", 19, 14, 79.3},
    };
    ASSERT_EQ(plan.items.size(), std::size(expected));
    for (const Best& e : expected) {
        const auto item = std::find_if(plan.items.begin(), plan.items.end(),
                                       [&](const PlanItem& i) { return i.name == QString::fromLatin1(e.name); });
        ASSERT_NE(item, plan.items.end()) << e.name;
        int minute = e.hour * 60 + e.minute;
        if (minute < 12 * 60)
            minute += 24 * 60;
        EXPECT_NEAR(LocalMinuteOfNight(berlin, item->best), minute, 5) << e.name;
        EXPECT_NEAR(item->bestAltitudeDeg, e.altitude, 0.3) << e.name;
    }
    // Never 30 degrees up in the dark hours (highest 16.7, 22.6, 22.9, 29.1
    // and 13.0).
    EXPECT_EQ(plan.neverAbove, (QStringList{"M41", "M46", "M47", "M50", "M79"}));
    // In the order of their best times.
    for (std::size_t i = 1; i < plan.items.size(); ++i)
        EXPECT_LE(astro::MinutesBetween(plan.start, plan.items[i - 1].best),
                  astro::MinutesBetween(plan.start, plan.items[i].best));
    // M52 stays above 30 degrees nearly all night, M2 for its first minutes.
    const auto time = [&](const char* name) {
        return std::find_if(plan.items.begin(), plan.items.end(), [&](const PlanItem& i) { return i.name == name; })
            ->minutesAbove;
    };
    EXPECT_GT(time("M52"), plan.minutes - 200);
    EXPECT_LT(time("M2"), 60);
}

// At McMurdo on 2024 June 21 Canopus never sets (its lowest is 40 degrees):
// it is up for every minute of the dark hours, not one more; Mars in the
// same plan carries its magnitude at its best time (PyEphem 4.1.4: -1.72
// at the 2022-12-08 opposition, 1.50 on 2023-11-18, near conjunction).
TEST_F(NightPlanTest, AnObjectUpAllNightCountsTheNightsMinutesAndPlanetsTheirMagnitude)
{
    ViewSettings mcmurdo = DefaultViewSettings();
    mcmurdo.m_latDeg = -77;
    mcmurdo.m_latMin = -51;
    mcmurdo.m_longDeg = 166;
    mcmurdo.m_longMin = 40;
    mcmurdo.m_zone = QStringLiteral("Antarctica/McMurdo");
    mcmurdo.m_timeZone = 12;
    ObservingList list{"Polar", {}};
    list.entries.push_back({QStringLiteral("alpha Car"), {}, {}, {}, {}, {}});
    const NightPlan plan = PlanNight(list, *index_, mcmurdo, 2024, 6, 21, 30);
    ASSERT_EQ(plan.items.size(), 1u);
    EXPECT_GT(plan.minutes, 900);
    EXPECT_EQ(plan.items[0].minutesAbove, plan.minutes);
    EXPECT_NEAR(plan.items[0].mag, -0.72, 0.01); // a star's own

    ObservingList mars{"Mars", {}};
    mars.entries.push_back({QStringLiteral("Mars"), {}, {}, {}, {}, {}});
    const NightPlan opposition = PlanNight(mars, *index_, Berlin(), 2022, 12, 7, 10);
    ASSERT_EQ(opposition.items.size(), 1u);
    EXPECT_NEAR(opposition.items[0].mag, -1.72, 0.2);
}

TEST_F(NightPlanTest, ASummerNightInTheNorthHasNoDarkHours)
{
    ViewSettings oslo = Berlin();
    oslo.m_latDeg = 59;
    oslo.m_latMin = 55;
    oslo.m_zone = QStringLiteral("Europe/Oslo");
    const NightPlan plan = PlanNight(Messier30(), *index_, oslo, 2026, 6, 21, 30);
    EXPECT_FALSE(plan.dark.dusk.has_value());
    EXPECT_TRUE(plan.items.empty());
    EXPECT_EQ(plan.neverAbove.size(), 30);
    EXPECT_FALSE(PlanPicture(plan, oslo).isNull());
}

TEST_F(NightPlanTest, ThePictureShowsACurveForEachObject)
{
    const ViewSettings berlin = Berlin();
    ObservingList two{"Two", {}};
    for (const char* name : {"M31", "M42"})
        two.entries.push_back({QString::fromLatin1(name), {}, {}, {}, {}, {}});
    const NightPlan plan = PlanNight(two, *index_, berlin, 2026, 12, 14, 30);
    const QImage picture = PlanPicture(plan, berlin, 800, 500);
    ASSERT_EQ(picture.size(), QSize(800, 500));
    // Each curve's own colour is drawn along the night, left to right.
    for (int curve = 0; curve < 2; ++curve) {
        const QColor colour = QColor::fromHsv((curve * 47) % 360, 170, 255);
        int columns = 0;
        for (int x = 0; x < picture.width(); ++x) {
            for (int y = 0; y < picture.height(); ++y) {
                const QColor c = picture.pixelColor(x, y);
                if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green())
                        + std::abs(c.blue() - colour.blue())
                    < 30) {
                    ++columns;
                    break;
                }
            }
        }
        EXPECT_GT(columns, 400) << curve;
    }
}

} // namespace
} // namespace nokra
