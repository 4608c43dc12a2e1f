/*
 * Renders whole frames into a recording surface and checks the sky grids by the label text they
 * print, not by pixels. The fixture prepares one view at a fixed local time; a test changes its
 * settings, then Labels() draws a frame and parses the recorded calls into number pairs.
 */
#include "pipeline/SkyPipeline.h"
#include "pipeline/ViewGeometry.h"
#include "platform/RecordingSurface.h"
#include "render/ShownInstant.h"
#include "settings/SettingsStore.h"
#include "support/FakeSkyDocument.h"

#include <QRegularExpression>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace nokra {
namespace {

class GridsTest : public ::testing::Test {
protected:
    GridsTest() : dc_(480, 640)
    {
        view_.settings = DefaultViewSettings();
        ShowLocalTime(view_, 2003, 3, 21, 21, 0, 0);
        UpdateGeometry(view_, 480, 640);
        PrepareRefresh(view_);
    }

    // The "%dh %dﾟ" labels of a frame as (first, second) numbers.
    std::vector<std::pair<int, int>> Labels()
    {
        // Without this, calls recorded for an earlier frame would be counted again.
        dc_.Clear();
        // Drawn from a copy, so nothing the drawing changes carries over into view_.
        ViewState frame = view_;
        auto drawn = std::make_unique<DrawnObjectList>();
        DrawFrame(dc_, frame, document_, *drawn);
        // Anchored at both ends, so other text is skipped: "TextOut 100 50 2h 30ﾟ" gives (2, 30).
        static const QRegularExpression label(R"(^TextOut -?\d+ -?\d+ (-?\d+)h (-?\d+)ﾟ$)");
        std::vector<std::pair<int, int>> labels;
        for (const std::string& call : dc_.Calls()) {
            const auto match = label.match(QString::fromStdString(call));
            if (match.hasMatch())
                labels.emplace_back(match.captured(1).toInt(), match.captured(2).toInt());
        }
        return labels;
    }

    RecordingSurface dc_;
    ViewState view_;
    FakeSkyDocument document_;
};

TEST_F(GridsTest, AllSkyEquatorLabelsOnlyAtThirtyDegreeIntersections)
{
    view_.settings.m_equatorGrid = true;
    const auto labels = Labels();
    // The loop below would pass on an empty list.
    ASSERT_FALSE(labels.empty());
    for (const auto& [hours, dec] : labels) {
        // An hour is 15 degrees: 2h gives 30 and passes, 3h gives 45 and fails.
        EXPECT_EQ(hours * 15 % 30, 0) << hours << " " << dec;
        EXPECT_EQ(dec % 30, 0) << hours << " " << dec;
        EXPECT_LT(hours, 24); // none at 360 degrees
    }
    EXPECT_THAT(labels, ::testing::Contains(std::pair<int, int>{2, 30}));
}

TEST_F(GridsTest, DirectionViewLabelsEveryVisibleIntersection)
{
    view_.settings.m_equatorGrid = true;
    view_.settings.m_screenMode = 21;
    view_.settings.m_direction = 0; // west
    // The constructor prepared the view before the mode and direction changed.
    PrepareRefresh(view_);
    const auto labels = Labels();
    // One label off the 30-degree steps is enough, such as 1h or 10ﾟ.
    bool offGrid = false;
    for (const auto& [hours, dec] : labels)
        offGrid = offGrid || dec % 30 != 0 || hours * 15 % 30 != 0;
    EXPECT_TRUE(offGrid);
}

TEST_F(GridsTest, EclipticLabelsEveryThirtyDegreesOfLongitudeInTheChart)
{
    view_.settings.m_eclipticGrid = 1;
    const auto labels = Labels();
    ASSERT_FALSE(labels.empty());
    for (const auto& [hours, beta] : labels) {
        EXPECT_EQ(hours * 15 % 30, 0);
        EXPECT_GE(beta, -30);
        EXPECT_LE(beta, 30);
    }
}

TEST_F(GridsTest, GridsAreOffByDefault) { EXPECT_TRUE(Labels().empty()); }

} // namespace
} // namespace nokra
