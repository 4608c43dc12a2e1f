/*
 * Checks which drawn object FindObjectAt picks for a tapped point. The tests add records to list_
 * through Draw, in drawing order, then call Hit, which puts the tap into hitX_ and hitY_ and runs
 * the search. Results are compared by address, so the records stay owned by the test while the
 * list is searched. GoogleTest builds a new fixture for each test, so no drawn objects carry over.
 */
#include "interaction/HitTest.h"
#include "catalogue/SkyObject.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace nokra {
namespace {

// The default designation has its Bayer letters from character 3 on, which is what makes the star
// tappable; tests pass other texts to take that away.
std::unique_ptr<CSkyObject> StarWithBayer(double mag, const char* designation = "58 Alp")
{
    auto r = std::make_unique<CSkyObject>();
    r->m_mag = mag;
    r->SetDesignation(designation);
    r->SetConstellation("Ori");
    return r;
}

class HitTestTest : public ::testing::Test {
protected:
    void Draw(const CSkyObject* record, int x, int y) { list_.AddDrawnObject(record, x, y); }
    const CSkyObject* Hit(int x, int y, bool taps = false)
    {
        hitX_ = x;
        hitY_ = y;
        // The search may change both coordinates, so they are members that a test can read after
        // the call.
        return FindObjectAt(list_, taps, hitX_, hitY_);
    }
    DrawnObjectList list_;
    int hitX_ = 0, hitY_ = 0;
};

TEST_F(HitTestTest, TheBrightestWinsAndTheFirstDrawnAmongEquals)
{
    auto faint = StarWithBayer(2.0), bright = StarWithBayer(1.0), twin = StarWithBayer(1.0);
    Draw(faint.get(), 50, 50);
    Draw(bright.get(), 51, 50);
    Draw(twin.get(), 50, 51);
    EXPECT_EQ(Hit(50, 50), bright.get());
    EXPECT_EQ(hitX_, 51); // the point becomes the object's drawn point
    EXPECT_EQ(hitY_, 50);
}

// Along each axis the drawn point must satisfy tap - 4 <= point < tap + 4. With the star at 100, a
// tap at 104 reaches down to 100 and hits, while one at 96 ends just short of 100.
TEST_F(HitTestTest, TheBoxIsClosedLeftAndTopAndOpenRightAndBottom)
{
    auto star = StarWithBayer(1.0);
    Draw(star.get(), 100, 100);
    struct Case {
        int tapX, tapY;
        bool hit;
    };
    // The star at tap + 4 lies outside the box; at tap - 4 inside.
    for (const Case& c : {Case{96, 100, false}, Case{104, 100, true}, Case{100, 96, false}, Case{100, 104, true},
                          Case{103, 103, true}, Case{95, 100, false}})
        EXPECT_EQ(Hit(c.tapX, c.tapY) != nullptr, c.hit) << c.tapX << "," << c.tapY;
}

// The records lie 20 pixels apart, more than the 8-pixel box, so each tap can meet only one of
// them.
TEST_F(HitTestTest, OnlyTappableRecordsAreHit)
{
    auto plain = StarWithBayer(0.5, "58    "); // no Bayer code
    auto nameless = StarWithBayer(0.5, "12"); // designation ends before character 3
    auto planet = std::make_unique<CSkyObject>(); // solar-system entry: '#'
    planet->m_constellation[0] = '#';
    planet->m_mag = 1.0;
    auto tap = std::make_unique<CSkyObject>();
    tap->SetSpectral("!TP!");
    tap->SetDesignation("     ");
    tap->m_mag = 0.0;
    auto faintest = StarWithBayer(99.99);

    Draw(plain.get(), 10, 10);
    Draw(nameless.get(), 30, 10);
    Draw(planet.get(), 50, 10);
    Draw(tap.get(), 70, 10);
    Draw(faintest.get(), 90, 10);
    EXPECT_EQ(Hit(10, 10), nullptr);
    EXPECT_EQ(Hit(30, 10), nullptr);
    EXPECT_EQ(Hit(50, 10), planet.get());
    EXPECT_EQ(Hit(70, 10), nullptr);
    EXPECT_EQ(Hit(70, 10, true), tap.get());
    EXPECT_EQ(Hit(90, 10), nullptr);
}

TEST_F(HitTestTest, TheSearchStopsAtTheEndOfTheLastFrame)
{
    auto star = StarWithBayer(1.0);
    Draw(star.get(), 20, 20);
    Draw(nullptr, 0, 0); // a new frame begins
    EXPECT_EQ(Hit(20, 20), nullptr);
}

} // namespace
} // namespace nokra
