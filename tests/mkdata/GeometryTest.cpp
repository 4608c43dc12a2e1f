/*
 * Runs the star colour and sky geometry helpers on small hand-made inputs in degrees, chiefly
 * where plain arithmetic on coordinates would fail, such as across 0h or around a pole.
 */
#include "mkdata/SkyGeometry.h"
#include "mkdata/StarColours.h"

#include <gtest/gtest.h>

namespace nokra::mkdata {
namespace {

TEST(StarColoursTest, ClassLetterFromColourIndex)
{
    struct Case {
        double bv;
        char letter;
    } cases[] = {{-0.33, 'O'}, {-0.2, 'B'}, {0.0, 'A'},  {0.29, 'A'}, {0.45, 'F'},
                 {0.65, 'G'},  {1.0, 'K'},  {1.39, 'K'}, {1.85, 'M'}};
    for (const Case& c : cases)
        EXPECT_EQ(SpectralClassFromColour(c.bv), c.letter) << c.bv;
}

TEST(StarColoursTest, FindsTheNearestStarOfSimilarBrightness)
{
    ColourIndex index;
    // Stars 1 and 2 both lie within 0.05 degrees of the first query, so brightness decides: 3.0 is
    // 0.2 from the wanted 3.2, inside the tolerance of 0.5, while 8.0 is 4.8 away.
    index.Add({1, {100.0, 20.0}, 3.0, 0.1});
    index.Add({2, {100.01, 20.0}, 8.0, 1.5}); // closer but far fainter
    index.Add({3, {359.99, 0.0}, 4.0, 0.7});
    double bv = 0;
    ASSERT_TRUE(index.ByPlace({100.005, 20.0}, 3.2, 0.05, 0.5, bv));
    EXPECT_EQ(bv, 0.1);
    ASSERT_TRUE(index.ByPlace({0.01, 0.0}, 4.1, 0.05, 0.5, bv)); // across 0h
    EXPECT_EQ(bv, 0.7);
    EXPECT_FALSE(index.ByPlace({120.0, 20.0}, 3.0, 0.05, 0.5, bv));
    ASSERT_TRUE(index.ByHip(2, bv));
    EXPECT_EQ(bv, 1.5);
}

TEST(SkyGeometryTest, InsideRingAlsoAroundAPole)
{
    const std::vector<SkyPoint> square = {{10, 10}, {20, 10}, {20, 20}, {10, 20}};
    EXPECT_TRUE(InsideRing({15, 15}, square));
    EXPECT_FALSE(InsideRing({25, 15}, square));
    std::vector<SkyPoint> cap;
    for (int ra = 0; ra < 360; ra += 10)
        cap.push_back({static_cast<double>(ra), 80.0});
    // The ring runs along declination 80 through all right ascensions, so on a flat ra/dec plane
    // it would enclose nothing; the pole side counts as inside.
    EXPECT_TRUE(InsideRing({123, 89}, cap));
    EXPECT_FALSE(InsideRing({123, 70}, cap));
    // Neighbours at 350 and 10 are 20 degrees apart through 0h. Taken as a plain range they would
    // span 340 degrees and accept 180 instead of 0.5.
    const std::vector<SkyPoint> acrossZero = {{350, -5}, {10, -5}, {10, 5}, {350, 5}};
    EXPECT_TRUE(InsideRing({0.5, 0}, acrossZero));
    EXPECT_FALSE(InsideRing({180, 0}, acrossZero));
}

TEST(SkyGeometryTest, SimplifyKeepsEndsAndCorners)
{
    std::vector<SkyPoint> line;
    for (int i = 0; i <= 10; ++i)
        line.push_back({10.0 + i, 0.0});
    // Starts at 1 because the first loop already added the corner (20, 0). The 21 points reduce to
    // (10, 0), (20, 0) and (20, 10).
    for (int i = 1; i <= 10; ++i)
        line.push_back({20.0, 1.0 * i});
    const std::vector<SkyPoint> simple = Simplify(line, 0.01);
    ASSERT_EQ(simple.size(), 3u);
    EXPECT_EQ(simple[1].ra, 20.0);
    EXPECT_EQ(simple[1].dec, 0.0);
    EXPECT_EQ(FromLonLat(-90, 5).ra, 270.0);
}

} // namespace
} // namespace nokra::mkdata
