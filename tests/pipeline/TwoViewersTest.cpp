// Frames for two viewers drawn at the same time on two threads from the same
// sky data: each is the frame drawn alone, and neither viewer's state is
// written. scripts/tsan.sh runs this under ThreadSanitizer.
#include "catalogue/CatalogueFile.h"
#include "catalogue/ConstellationFiles.h"
#include "catalogue/DeepSkyRecords.h"
#include "catalogue/MilkyWayBand.h"
#include "pipeline/SkyPipeline.h"
#include "pipeline/ViewGeometry.h"
#include "platform/ImageSurface.h"
#include "render/ShownInstant.h"
#include "settings/SettingsStore.h"
#include "support/BundledData.h"
#include "support/FakeSkyDocument.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>
#include <latch>
#include <thread>

namespace nokra {
namespace {

struct Viewer {
    ViewState view;
    ConstellationFiles files; // read as a frame goes: one per drawing thread
    QImage frame;
};

// The all-sky chart of a summer evening at Tokyo with the constellations and
// names, and the zoom view of a winter morning facing south.
void SetUpViewers(Viewer& allSky, Viewer& zoom)
{
    allSky.view.settings = DefaultViewSettings();
    allSky.view.settings.m_constLines = true;
    allSky.view.settings.m_constellationNames = true;
    allSky.view.settings.m_planetNames = true;
    ShowLocalTime(allSky.view, 2026, 8, 15, 21, 0, 0);
    UpdateGeometry(allSky.view, 480, 640);

    zoom.view.settings = DefaultViewSettings();
    zoom.view.settings.m_screenMode = ScreenMode::Zoom;
    zoom.view.settings.m_direction = 3;
    zoom.view.settings.m_zoomHeight = 30;
    zoom.view.settings.m_zoomFactor = 300;
    ShowLocalTime(zoom.view, 2027, 1, 4, 5, 30, 0);
    UpdateGeometry(zoom.view, 800, 480);

    for (Viewer* v : {&allSky, &zoom}) {
        PrepareRefresh(v->view);
        v->view.milkyWayFile = BundledSkyFile("Milkey.p92");
        v->files.SetPaths(BundledSkyFile("nokraline.dat"), BundledSkyFile("nokraconste.dat"));
    }
}

QImage Draw(Viewer& viewer, SkyDocument& document, FrameResult* result = nullptr)
{
    QImage image(viewer.view.m_clientRect.Width(), viewer.view.m_clientRect.Height(), QImage::Format_RGB32);
    image.fill(Qt::black);
    ImageSurface surface(image);
    FrameResult drawn = DrawFrame(FrameInput{viewer.view, document, &viewer.files}, surface);
    if (result != nullptr)
        *result = std::move(drawn);
    return image;
}

TEST(TwoViewersTest, FramesDrawnAtOnceOnTwoThreadsAreEachTheFrameDrawnAlone)
{
    FakeSkyDocument document;
    QFile catalogue(BundledSkyFile("nokra.dat"));
    ASSERT_TRUE(catalogue.open(QIODevice::ReadOnly));
    document.records = ReadCatalogue(catalogue).records;
    ASSERT_GT(document.records.size(), 1000u);
    DeepSkyRecords deep;
    ASSERT_EQ(deep.LoadIfThere(BundledSkyFile("nokradeep.dat")), QString());
    document.deepSky = &deep;
    QString bandError;
    const std::optional<MilkyWayBand> band = LoadMilkyWayBandIfThere(BundledSkyFile("nokramilky.dat"), bandError);
    document.milkyWayBand = band ? &*band : nullptr;

    Viewer allSky, zoom;
    SetUpViewers(allSky, zoom);
    FrameResult alone;
    const QImage allSkyAlone = Draw(allSky, document, &alone);
    const QImage zoomAlone = Draw(zoom, document);
    ASSERT_GT(alone.drawn->Count(), 100);
    // The frame's findings come back in the result; the viewer's state is
    // as it was.
    EXPECT_NE(alone.siderealTime, 0.0);
    EXPECT_EQ(allSky.view.m_siderealTime, 0.0);

    constexpr int kFrames = 3;
    std::latch start(2);
    const auto drawMany = [&](Viewer& viewer) {
        start.arrive_and_wait();
        for (int i = 0; i < kFrames; ++i)
            viewer.frame = Draw(viewer, document);
    };
    std::thread first(drawMany, std::ref(allSky));
    std::thread second(drawMany, std::ref(zoom));
    first.join();
    second.join();
    EXPECT_TRUE(allSky.frame == allSkyAlone);
    EXPECT_TRUE(zoom.frame == zoomAlone);
    EXPECT_EQ(allSky.view.m_siderealTime, 0.0);
    EXPECT_EQ(zoom.view.m_siderealTime, 0.0);
}

} // namespace
} // namespace nokra
