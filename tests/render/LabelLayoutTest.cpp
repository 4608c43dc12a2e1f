// The label placement of large charts: the more important label wins a
// contested place, a name is written once, fixed texts are kept clear, and
// label colours read against the sky.
#include "render/LabelLayout.h"
#include "platform/RecordingSurface.h"

#include <gtest/gtest.h>

namespace nokra {
namespace {

const QRect kArea(0, 0, 400, 300);

std::vector<std::string> TextsWritten(const RecordingSurface& dc)
{
    std::vector<std::string> texts;
    for (const std::string& call : dc.Calls())
        if (call.rfind("TextOut", 0) == 0)
            texts.push_back(call.substr(call.rfind(' ') + 1));
    return texts;
}

bool AnyOverlap(const std::vector<QRect>& boxes)
{
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            if (boxes[i].intersects(boxes[j]))
                return true;
    return false;
}

TEST(LabelLayoutTest, CrowdedLabelsNeverOverlapAndTheMoreImportantAreKept)
{
    RecordingSurface dc(400, 300);
    LabelLayout layout;
    // Twenty objects on one spot: a planet, stars, a constellation and NGC
    // objects, added least important first.
    for (int i = 0; i < 10; ++i)
        layout.Add({QString("NGC%1").arg(i), Point{200, 150}, 2, LabelRank::NgcIc, 8.0 + i, Rgb(200, 200, 200)});
    layout.Add({"Ori", Point{200, 150}, 0, LabelRank::Constellation, 0, Rgb(200, 200, 200), true});
    for (int i = 0; i < 8; ++i)
        layout.Add({QString("Star%1").arg(i), Point{200, 150}, 2, LabelRank::BrightStar, 1.0 + i, Rgb(200, 200, 200)});
    layout.Add({"J", Point{200, 150}, 0, LabelRank::Planet, -2, Rgb(200, 200, 200), true});
    layout.Place(dc, kArea, Rgb(0, 0, 40), false);

    EXPECT_FALSE(AnyOverlap(layout.PlacedBoxes()));
    const std::vector<std::string> texts = TextsWritten(dc);
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0], "J");
    EXPECT_EQ(texts[1], "Star0"); // the brightest star before fainter ones
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "NGC9"), 0); // the last to give way
}

TEST(LabelLayoutTest, ANameIsWrittenOnceAndFixedTextsAreKeptClear)
{
    RecordingSurface dc(400, 300, 8, 12);
    LabelLayout layout;
    const QRect corner(0, 276, 120, 24);
    layout.AddObstacle(corner);
    layout.Add({"Propus", Point{100, 100}, 2, LabelRank::BrightStar, 3.3, Rgb(255, 255, 255)});
    layout.Add({"Propus", Point{300, 200}, 2, LabelRank::BrightStar, 3.5, Rgb(255, 255, 255)});
    layout.Add({"Heka", Point{10, 280}, 2, LabelRank::BrightStar, 3.4, Rgb(255, 255, 255)});
    layout.Place(dc, kArea, Rgb(0, 0, 0), false);

    const std::vector<std::string> texts = TextsWritten(dc);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Propus"), 1);
    for (const QRect& box : layout.PlacedBoxes()) {
        EXPECT_FALSE(box.intersects(corner));
        EXPECT_TRUE(kArea.contains(box));
    }
}

TEST(LabelLayoutTest, LabelColoursReadAgainstTheSky)
{
    const struct {
        Colour text;
        Colour sky;
        bool red;
    } cases[] = {
        {Rgb(0, 0, 0), Rgb(0, 0, 64), false}, // near-black on navy
        {Rgb(20, 40, 20), Rgb(0, 0, 0), false},
        {Rgb(255, 255, 255), Rgb(250, 250, 250), false}, // white on white
        {Rgb(40, 0, 0), Rgb(30, 0, 0), true}, // the red view stays red
    };
    const auto luminance = [](Colour c) { return (299 * RedOf(c) + 587 * GreenOf(c) + 114 * BlueOf(c)) / 1000; };
    for (const auto& c : cases) {
        const Colour readable = ReadableOn(c.text, c.sky, c.red);
        if (c.red) {
            EXPECT_GE(std::abs(RedOf(readable) - RedOf(c.sky)), 150);
            EXPECT_EQ(GreenOf(readable) + BlueOf(readable), 0);
        } else {
            EXPECT_GE(std::abs(luminance(readable) - luminance(c.sky)), 70) << ColourText(c.text);
        }
    }
    // A colour that already reads is kept.
    EXPECT_EQ(ReadableOn(Rgb(0, 255, 0), Rgb(0, 0, 64), false), Rgb(0, 255, 0));
}

} // namespace
} // namespace nokra
