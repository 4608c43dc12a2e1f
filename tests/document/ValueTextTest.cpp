#include "document/ValueText.h"

#include <gtest/gtest.h>

namespace nokra {
namespace {

// A sign before the degrees is the whole angle's, as users write southern
// and western places; the older form with both signs is still taken.
TEST(ValueTextTest, ASignBeforeTheDegreesAppliesToTheWholeAngle)
{
    const struct {
        const char* text;
        int degrees, minutes;
    } taken[] = {
        {"-33:52", -33, -52}, {"-33:-52", -33, -52}, {"-0:30", 0, -30},  {"0:-30", 0, -30},
        {"139:22", 139, 22},  {"-75:30", -75, -30},  {"-90:00", -90, 0}, {"0:00", 0, 0},
    };
    for (const auto& c : taken) {
        QString error;
        const std::optional<DegMin> angle = ParseDegMin(c.text, 90 + 90 * (c.degrees > 90), error);
        ASSERT_TRUE(angle.has_value()) << c.text << ": " << error.toStdString();
        EXPECT_EQ(angle->degrees, c.degrees) << c.text;
        EXPECT_EQ(angle->minutes, c.minutes) << c.text;
    }
    for (const char* refused : {"33:-52", "-33:60", "-90:30", "north", "-33", "-33:5:2"}) {
        QString error;
        EXPECT_FALSE(ParseDegMin(refused, 90, error).has_value()) << refused;
        EXPECT_FALSE(error.isEmpty()) << refused;
    }
}

} // namespace
} // namespace nokra
