// The deep catalogue costs what the screen shows: a frame makes records only
// for what lies on its chart, at most one for every 16 of its pixels, and a
// record lives while a drawn-object list points at it or it is pinned as
// tapped or found.
#include "astro/DateTime.h"
#include "catalogue/DeepSkyRecords.h"
#include "pipeline/SkyPipeline.h"
#include "pipeline/ViewGeometry.h"
#include "platform/ImageSurface.h"
#include "render/Projection.h"
#include "render/ShownInstant.h"
#include "settings/SettingsStore.h"
#include "support/FakeSkyDocument.h"

#include <QImage>
#include <gtest/gtest.h>

namespace nokra {
namespace {

// The zoom view due south, 25° up, on an August evening.
ViewState ZoomView(int width, int height)
{
    ViewState view;
    view.settings = DefaultViewSettings();
    view.settings.m_screenMode = ScreenMode::Zoom;
    view.settings.m_direction = 3;
    view.settings.m_halfOffset = 0;
    view.settings.m_zoomHeight = 25;
    view.settings.m_zoomFactor = 100;
    ShowLocalTime(view, 2003, 8, 15, 21, 30, 0);
    UpdateGeometry(view, width, height);
    PrepareRefresh(view);
    return view;
}

// A deep catalogue of `count` stars of magnitude 6 packed around a place.
QByteArray CrowdedField(double raDeg, double decDeg, int count)
{
    std::vector<DeepStar> stars(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        DeepStar& star = stars[static_cast<std::size_t>(i)];
        star.raDeg = raDeg + 0.5 * ((i % 400) / 400.0 - 0.5);
        star.decDeg = decDeg + 0.5 * ((i / 400) % 400 / 400.0 - 0.5);
        star.mag = 6.0;
        star.hip = i + 1;
    }
    return BuildDeepCatalogueFile(stars, {});
}

TEST(DeepSkyMemoryTest, AFrameMakesWhatItsPixelsShowAndKeepsWhatItsListPointsAt)
{
    ViewState view = ZoomView(480, 640);
    {
        // Where the view looks, to pack the stars there.
        QImage probe(480, 640, QImage::Format_RGB32);
        ImageSurface dc(probe);
        FakeSkyDocument empty;
        DrawnObjectList drawn;
        ViewState frame = view;
        DrawFrame(dc, frame, empty, drawn);
        view = frame;
    }
    const EquatorialPlace centre =
        ScreenToEquatorial(view, view.m_chartLeft + view.m_chartDiameter / 2, view.m_chartDiameter / 2);
    DeepSkyRecords deep;
    QString error;
    ASSERT_TRUE(deep.Load(CrowdedField(centre.ra / astro::kDeg, centre.dec / astro::kDeg, 160000), error))
        << error.toStdString();

    FakeSkyDocument document;
    document.deepSky = &deep;
    QImage image(480, 640, QImage::Format_RGB32);
    ImageSurface dc(image);
    DrawnObjectList drawn;
    ViewState frame = view;
    DrawFrame(dc, frame, document, drawn);
    // A list of at most its capacity, and no record alive that it does not
    // point at; 160,000 stars in the field made no more than the chart's
    // pixels allow.
    const std::size_t most = static_cast<std::size_t>(480) * view.m_chartDiameter / 16;
    EXPECT_GT(drawn.Count(), 1000);
    EXPECT_LE(deep.LiveRecords(), static_cast<std::size_t>(drawn.Count()));
    EXPECT_LE(deep.LiveRecords(), most);

    // The tapped record outlives the frames; the rest go with the list.
    const CSkyObject* tapped = nullptr;
    for (int i = 0; i < drawn.Count() && tapped == nullptr; ++i)
        if (drawn[i].record->Designation().find("HIP") != std::string::npos)
            tapped = drawn[i].record;
    ASSERT_NE(tapped, nullptr);
    deep.Pin(tapped);
    const std::string text = tapped->Text();
    drawn.AddDrawnObject(nullptr, 0, 0);
    EXPECT_EQ(deep.LiveRecords(), 1u);
    EXPECT_EQ(tapped->Text(), text);

    // Panning the view round the whole sky keeps the records to one frame's.
    for (int turn = 0; turn < 360; turn += 15) {
        ViewState panned = view;
        panned.settings.m_direction = turn / 90;
        panned.settings.m_halfOffset = turn % 90;
        DrawFrame(dc, panned, document, drawn);
        EXPECT_LE(deep.LiveRecords(), static_cast<std::size_t>(drawn.Count()) + DeepSkyRecords::kPins) << turn;
    }
}

} // namespace
} // namespace nokra
