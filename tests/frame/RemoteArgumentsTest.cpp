// The remote control's argument checks: each bound at its edges, and the
// first reason kept when several arguments fail.
#include "frame/RemoteArguments.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace nokra {
namespace {

// Valid points run from 0 to one less than the width or height: on 800 x 480, 799, 479 passes
// while 800 or 480 fails.
TEST(RemoteArguments, PointsLieWithinTheArea)
{
    const QSize area(800, 480);
    const struct {
        int x, y;
        bool ok;
    } cases[] = {
        {0, 0, true},
        {799, 479, true},
        {800, 0, false},
        {0, 480, false},
        {-1, 0, false},
        {std::numeric_limits<int>::min(), 0, false},
        {0, std::numeric_limits<int>::max(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RemoteArguments().Point(c.x, c.y, area).Ok(), c.ok) << c.x << ", " << c.y;
    EXPECT_EQ(RemoteArguments().Point(-1, 5, area).Reason(), "x must be from 0 to 799 (the window is 800 x 480): -1");
    // A default QSize has width and height -1, so not even 0, 0 lies inside.
    EXPECT_FALSE(RemoteArguments().Point(0, 0, QSize()).Ok()); // no view
}

TEST(RemoteArguments, TextsNumbersAndCountsKeepToTheirBounds)
{
    // Checks chain on one object, Ok() answers for all of them, and both ends of a range are
    // allowed.
    EXPECT_TRUE(RemoteArguments().Text("name", "", 0, 3).Text("name", "abc", 0, 3).Ok());
    EXPECT_FALSE(RemoteArguments().Text("name", "abcd", 0, 3).Ok());
    EXPECT_FALSE(RemoteArguments().Text("name", "", 1, 3).Ok());
    EXPECT_TRUE(RemoteArguments().Number("alt", 4, 4, 86).Number("alt", 86, 4, 86).Ok());
    // NaN compares false with both bounds, so a test for only "below 4 or above 86" would let it
    // through.
    for (const double bad : {3.99, 86.01, std::nan(""), HUGE_VAL, -HUGE_VAL})
        EXPECT_FALSE(RemoteArguments().Number("alt", bad, 4, 86).Ok()) << bad;
    // Finite sets no range, so even -1e300 passes.
    EXPECT_TRUE(RemoteArguments().Finite("az", -1e300).Ok());
    EXPECT_FALSE(RemoteArguments().Finite("az", std::nan("")).Ok());
    EXPECT_TRUE(RemoteArguments().Whole("count", 0, 0, 10).Whole("count", 10, 0, 10).Ok());
    EXPECT_FALSE(RemoteArguments().Whole("count", 11, 0, 10).Ok());
    EXPECT_FALSE(RemoteArguments().Rule(false, "no").Ok());
}

TEST(RemoteArguments, TheFirstReasonIsKept)
{
    // The text check after the NaN fails too, with 7 characters against 3, but must not replace
    // the reason.
    const RemoteArguments check =
        RemoteArguments().Text("list", "ok", 0, 10).Finite("azimuth", std::nan("")).Text("name", "toolong", 0, 3);
    EXPECT_EQ(check.Reason(), "azimuth must be a finite number: nan");
}

} // namespace
} // namespace nokra
