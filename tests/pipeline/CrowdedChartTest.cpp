// A crowded sky on a full-HD chart: every text of the frame (labels, corner
// texts, compass letters) has a place of its own and the stars are discs;
// the handheld's chart draws the same sky in its own pixel patterns.
#include "astro/DateTime.h"
#include "catalogue/SkyObject.h"
#include "pipeline/SkyPipeline.h"
#include "pipeline/ViewGeometry.h"
#include "platform/RecordingSurface.h"
#include "render/ShownInstant.h"
#include "settings/SettingsStore.h"
#include "support/FakeSkyDocument.h"

#include <QRect>
#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

namespace nokra {
namespace {

constexpr int kCell = 8;
constexpr int kLine = 14;

// Named stars every 3 degrees over the northern sky, brighter to the east.
void FillCrowdedSky(FakeSkyDocument& document)
{
    int n = 0;
    for (int dec = 0; dec < 90; dec += 3)
        for (int ra = 0; ra < 360; ra += 3) {
            auto star = std::make_unique<CSkyObject>();
            star->m_ra = (ra - 180) * 3.14159265358979 / 180;
            star->m_dec = dec * 3.14159265358979 / 180;
            star->m_mag = 4.0 * ra / 360;
            star->SetText(("S" + std::to_string(n++)).c_str());
            document.records.push_back(std::move(star));
        }
}

struct Drawn {
    std::vector<QRect> texts;
    int discs = 0;
};

Drawn DrawCrowded(int width, int height)
{
    ViewState view;
    view.settings = DefaultViewSettings();
    view.settings.m_screenMode = ScreenMode::TopOfSky;
    view.settings.m_brightStarNames = 1;
    view.settings.m_magLimit = 6;
    UpdateGeometry(view, width, height);
    ShowLocalTime(view, 2026, 12, 14, 21, 0, 0);
    FakeSkyDocument document;
    FillCrowdedSky(document);
    DrawnObjectList drawn;
    RecordingSurface dc(width, height, kCell, kLine);
    DrawFrame(dc, view, document, drawn);
    Drawn result;
    for (const std::string& call : dc.Calls()) {
        std::istringstream in(call);
        std::string verb, text;
        int x = 0, y = 0;
        in >> verb;
        if (verb == "SoftDisc")
            ++result.discs;
        if (verb != "TextOut")
            continue;
        in >> x >> y;
        std::getline(in, text);
        const int length = static_cast<int>(QString::fromStdString(text.substr(1)).size());
        result.texts.push_back(QRect(x, y, length * kCell, kLine));
    }
    return result;
}

TEST(CrowdedChartTest, OnAFullHdChartNoTwoTextsOverlapAndStarsAreDiscs)
{
    const Drawn drawn = DrawCrowded(1920, 1080);
    ASSERT_GT(drawn.texts.size(), 30u);
    for (std::size_t i = 0; i < drawn.texts.size(); ++i)
        for (std::size_t j = i + 1; j < drawn.texts.size(); ++j)
            EXPECT_FALSE(drawn.texts[i].intersects(drawn.texts[j])) << i << " and " << j;
    EXPECT_GT(drawn.discs, 100);
}

TEST(CrowdedChartTest, TheHandheldsChartDrawsNoDiscs) { EXPECT_EQ(DrawCrowded(240, 320).discs, 0); }

} // namespace
} // namespace nokra
