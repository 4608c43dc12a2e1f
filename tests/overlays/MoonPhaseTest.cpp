#include "overlays/MoonPhase.h"
#include "astro/Angles.h"
#include "platform/ImageSurface.h"

#include <QImage>
#include <gtest/gtest.h>

namespace nokra {
namespace {

constexpr Colour kLit = Rgb(0, 255, 0);

struct LitCount {
    int lit = 0;
    int litUpper = 0; // above the centre row
    int litLower = 0;
    int litLeft = 0;
    int litRight = 0;
};

// Draws a phase disc of size 30 at (20, 20) and counts its lit pixels.
LitCount Phase(double age, double tiltDeg)
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 0));
    {
        ImageSurface surface(image);
        DrawMoonPhase(surface, 20, 20, 30, age, tiltDeg / 180 * astro::kPi, kLit, nullptr);
    }
    LitCount count;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == 0x00FF00u) {
                ++count.lit;
                count.litUpper += y < 20;
                count.litLower += y > 20;
                count.litLeft += x < 20;
                count.litRight += x > 20;
            }
    return count;
}

TEST(MoonPhaseTest, NewMoonIsCoveredAndFullMoonIsNot)
{
    const LitCount full = Phase(14.75, 0);
    EXPECT_GT(full.lit, 600); // about pi * 15^2
    const LitCount fresh = Phase(0, 0);
    EXPECT_LT(fresh.lit, full.lit / 20);
}

TEST(MoonPhaseTest, QuartersLightHalfTheDisc)
{
    // Tilt 0: the waxing Moon is lit below, the waning Moon above.
    const LitCount waxing = Phase(7, 0);
    EXPECT_GT(waxing.litLower, 4 * waxing.litUpper);
    EXPECT_NEAR(waxing.lit, Phase(14.75, 0).lit / 2, 90);
    const LitCount waning = Phase(22.5, 0);
    EXPECT_GT(waning.litUpper, 4 * waning.litLower);
    // The icon's tilt of 90 degrees turns the waxing lit side to the right.
    const LitCount icon = Phase(7, 90);
    EXPECT_GT(icon.litRight, 4 * icon.litLeft);
}

TEST(MoonPhaseTest, GibbousAndCrescentGrowAndShrink)
{
    EXPECT_GT(Phase(11, 0).lit, Phase(7, 0).lit);
    EXPECT_LT(Phase(3, 0).lit, Phase(7, 0).lit);
    EXPECT_GT(Phase(18.5, 0).lit, Phase(22.5, 0).lit);
    EXPECT_LT(Phase(18.5, 0).lit, Phase(14.75, 0).lit);
}

TEST(MoonPhaseTest, EllipseArcPoints)
{
    std::vector<Point> points;
    AppendEllipseArc(points, {50, 50}, 10, 0, 360, 0, 1.0);
    ASSERT_EQ(points.size(), 37u);
    EXPECT_EQ(points[0], (Point{50, 60})); // t = 0 straight below
    EXPECT_EQ(points[9], (Point{60, 50})); // t = 90 to the right
    EXPECT_EQ(points[36], (Point{50, 60})); // ends on `to`
    points.clear();
    AppendEllipseArc(points, {0, 0}, 10, 270, 90, 0, 0.0); // squeezed flat
    ASSERT_EQ(points.size(), 19u);
    for (const Point& p : points)
        EXPECT_EQ(p.y, 0);
}

TEST(MoonPhaseTest, BuiltInPictureIsTwentyPixelsSquare)
{
    const QImage picture = MoonPicture();
    ASSERT_EQ(picture.size(), QSize(20, 20));
    EXPECT_GT(qGray(picture.pixel(10, 10)), 100);
    EXPECT_EQ(picture.pixel(0, 0) & 0xFFFFFF, 0u);
}

} // namespace
} // namespace nokra
