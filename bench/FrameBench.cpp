// Frames drawn into an image as the window does, with the sky data the build
// made for the benchmarks (it stops with a message when they are missing):
// - AllSkyFrame: the all-sky chart with the default options;
// - EveryLayer: the all-sky chart with every layer on (stars to the limit,
//   names, lines, figures, grids, ground scale, the Milky Way, planets and
//   the Moon's phase); targets under 15 ms at 1920 x 1080 and 5 ms at 480 x 640;
// - StarsAndConstellations: only the star and constellation layers of a
//   1920 x 1080 direction view with SETTING/MAGNIT 7 and names, lines and
//   figures on, with the constellation files per constellation (0) or in
//   memory (1); target under 5 ms.
// - AnimationStep: one step of a running animation with every layer on:
//   the date arithmetic, the sky state and the whole frame, at 480 x 640 and
//   1920 x 1080, over-write off (0) and on (1); targets 5 ms and 15 ms.
// - ExtremeSettings: the largest values the settings ranges allow (light
//   pollution 20, direction-view scale 20, zoom 900, font 40 pt, magnitude
//   shift +20, every layer) in the direction (21) and zoom (22) views at
//   1920 x 1080 (1), beside the same views with the default values (0).
// - EyepieceLayers: Jupiter's moons, Saturn's ring and the Telrad's circles
//   in a 1920 x 1080 zoom view; target at most 0.2 ms a frame.
// - RichFirstChart: the all-sky chart at 1920 x 1080 with the rich chart a
//   first start offers (names of stars, planets and constellations,
//   Messier numbers, soft lines, the Milky Way band, stars to magnitude 6)
//   and every other layer; target at most 4 ms.
// - EyepieceField: the zoom view at zoom 200 around Sadr (0) and on M42 (1)
//   with the deep catalogue's glows and outlines at 1920 x 1080; target at
//   most 3 ms. And Jupiter at the deepest zoom (2); target at most 2 ms.
// - LabelPlacement: the placement pass of a large chart alone, for 200 and
//   800 labels scattered over 1920 x 1080, with the writing of the texts (1)
//   and without it (0); target under 0.5 ms for the placement of a frame's
//   labels.
#include "astro/Planets.h"
#include "astro/TimeArguments.h"
#include "catalogue/ConstellationFiles.h"
#include "catalogue/SkyObject.h"
#include "document/DocumentPrompts.h"
#include "document/NokraDoc.h"
#include "pipeline/FrameLayers.h"
#include "pipeline/SkyPipeline.h"
#include "pipeline/ViewGeometry.h"
#include "platform/ImageSurface.h"
#include "platform/Profile.h"
#include "platform/RecordingSurface.h"
#include "render/LabelLayout.h"
#include "render/ShownInstant.h"
#include "render/ZoomDepth.h"
#include "settings/Equipment.h"
#include "settings/SettingsStore.h"
#include "timestep/TimeSteps.h"

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>

namespace {

class NoPrompts final : public nokra::DocumentPrompts {
public:
    QString ChooseFileToOpen(const QString&, const QString&) override { return {}; }
    void Inform(const QString&) override {}
    bool AskYesNo(const QString&) override { return false; }
    void RequestExit() override {}
};

// The bundled data, loaded once.
struct BundledSky {
    BundledSky() : profile(scratch.filePath("bench.ini")), document(profile, prompts)
    {
        profile.WriteProfileString("NOKRA", "NOKRA_DATA", QStringLiteral(NOKRA_BENCH_DATA_HOME "/nokra/nokra.dat"));
        document.OnNewDocument();
        document.CreateSpecialObjects();
        files.SetPaths(document.GetDataFolder() + "nokraline.dat", document.GetDataFolder() + "nokraconste.dat");
    }
    QTemporaryDir scratch;
    nokra::Profile profile;
    NoPrompts prompts;
    nokra::CNokraDoc document;
    nokra::ConstellationFiles files;
};

BundledSky& Sky()
{
    static BundledSky sky;
    return sky;
}

// Names, lines, figures, Messier objects, the grids and the ground scale.
void EveryOverlayOn(nokra::ViewSettings& s)
{
    s.m_constellationNames = s.m_constLines = s.m_showFigures = true;
    s.m_showMessier = true;
    s.m_equatorGrid = s.m_groundScale = true;
    s.m_eclipticGrid = 1;
    s.m_milkyWay = 1;
}

nokra::ViewState View(int width, int height, int mode)
{
    nokra::ViewState view;
    view.settings = nokra::DefaultViewSettings();
    view.settings.m_screenMode = mode;
    nokra::ShowLocalTime(view, 2003, 3, 21, 21, 0, 0);
    nokra::UpdateGeometry(view, width, height);
    nokra::PrepareRefresh(view);
    return view;
}

void RunFrames(benchmark::State& state, const nokra::ViewState& view)
{
    QImage image(view.m_clientRect.Width(), view.m_clientRect.Height(), QImage::Format_RGB32);
    auto drawn = std::make_unique<nokra::DrawnObjectList>();
    for (auto _ : state) {
        nokra::ViewState frame = view;
        nokra::ImageSurface surface(image);
        nokra::DrawFrame(surface, frame, Sky().document, *drawn, &Sky().files);
    }
    state.counters["catalogue"] = static_cast<double>(Sky().document.Catalogue().size());
    state.counters["drawn"] = drawn->Count();
}

void AllSkyFrame(benchmark::State& state)
{
    RunFrames(state, View(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 0));
}
BENCHMARK(AllSkyFrame)->Args({480, 640})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

void EveryLayer(benchmark::State& state)
{
    nokra::ViewState view = View(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 0);
    nokra::ViewSettings& s = view.settings;
    s.m_magLimit = 7;
    EveryOverlayOn(s);
    s.m_realMoon = 1;
    s.m_seizeFiles = true;
    RunFrames(state, view);
}
BENCHMARK(EveryLayer)->Args({480, 640})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

void StarsAndConstellations(benchmark::State& state)
{
    nokra::ViewState view = View(1920, 1080, 21);
    nokra::ViewSettings& s = view.settings;
    s.m_magLimit = 7;
    s.m_constellationNames = s.m_constLines = s.m_showFigures = true;
    s.m_seizeFiles = state.range(0) != 0;
    nokra::ConstellationFiles files;
    files.SetPaths(Sky().document.GetDataFolder() + "nokraline.dat",
                   Sky().document.GetDataFolder() + "nokraconste.dat");
    QImage image(1920, 1080, QImage::Format_RGB32);
    auto drawn = std::make_unique<nokra::DrawnObjectList>();
    nokra::ViewState frame = view;
    nokra::ImageSurface surface(image);
    nokra::FrameContext ctx{surface, frame, Sky().document, *drawn, &files};
    nokra::layers::SiderealTime(ctx);
    nokra::layers::CharacterCell(ctx);
    nokra::layers::LatitudeTrig(ctx);
    for (auto _ : state) {
        drawn->AddDrawnObject(nullptr, 0, 0);
        nokra::layers::Constellations(ctx);
        nokra::layers::Catalogue(ctx);
    }
    state.counters["drawn"] = drawn->Count();
}
BENCHMARK(StarsAndConstellations)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void AnimationStep(benchmark::State& state)
{
    nokra::ViewState view = View(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 0);
    nokra::ViewSettings& s = view.settings;
    s.m_magLimit = 7;
    EveryOverlayOn(s);
    s.m_realMoon = 1;
    s.m_seizeFiles = true;
    view.m_overWrite = state.range(2) != 0;
    view.m_animating = true;
    QImage image(view.m_clientRect.Width(), view.m_clientRect.Height(), QImage::Format_RGB32);
    image.fill(Qt::black);
    auto drawn = std::make_unique<nokra::DrawnObjectList>();
    for (auto _ : state) {
        nokra::AdvanceByStep(view);
        nokra::ViewState frame = view;
        nokra::ImageSurface surface(image);
        nokra::DrawFrame(surface, frame, Sky().document, *drawn, &Sky().files);
    }
    state.counters["drawn"] = drawn->Count();
}
BENCHMARK(AnimationStep)
    ->Args({480, 640, 0})
    ->Args({480, 640, 1})
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 1})
    ->Unit(benchmark::kMillisecond);

void ExtremeSettings(benchmark::State& state)
{
    const int mode = static_cast<int>(state.range(0));
    const bool extreme = state.range(1) != 0;
    nokra::ViewState view;
    view.settings = nokra::DefaultViewSettings();
    nokra::ViewSettings& s = view.settings;
    s.m_screenMode = mode;
    if (extreme) {
        s.m_reduce = 20;
        s.m_directWide = 20;
        s.m_zoomFactor = 900;
        s.m_zoomHeight = 86;
        s.m_fontSize = 400;
        s.m_magnShift = 20;
    }
    s.m_magLimit = 7;
    s.m_gradation = 1;
    s.m_sunOption = true;
    EveryOverlayOn(s);
    s.m_seizeFiles = true;
    nokra::ShowLocalTime(view, 2003, 3, 21, 21, 0, 0);
    nokra::UpdateGeometry(view, 1920, 1080);
    nokra::PrepareRefresh(view);
    RunFrames(state, view);
}
BENCHMARK(ExtremeSettings)->Args({21, 0})->Args({21, 1})->Args({22, 0})->Args({22, 1})->Unit(benchmark::kMillisecond);

// The zoom view on the densest field of the Milky Way, Sagittarius due south
// on an August evening, with every deep star and object the zoom's limit
// brings (the deep catalogue beside the bundled nokra.dat): zoom 100 and
// the maximum 900, at 480 x 640 and 1920 x 1080. Targets 3 ms and 6 ms.
void DeepZoomFrame(benchmark::State& state)
{
    nokra::ViewState view;
    view.settings = nokra::DefaultViewSettings();
    nokra::ViewSettings& s = view.settings;
    s.m_screenMode = nokra::ScreenMode::Zoom;
    s.m_direction = 3; // the view angle 270: due south
    s.m_halfOffset = 0;
    s.m_zoomHeight = 25;
    s.m_zoomFactor = static_cast<int>(state.range(0));
    s.m_showMessier = true;
    nokra::ShowLocalTime(view, 2003, 8, 15, 21, 30, 0);
    nokra::UpdateGeometry(view, static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    nokra::PrepareRefresh(view);
    RunFrames(state, view);
}
BENCHMARK(DeepZoomFrame)
    ->Args({100, 480, 640})
    ->Args({900, 480, 640})
    ->Args({100, 1920, 1080})
    ->Args({900, 1920, 1080})
    ->Unit(benchmark::kMillisecond);

// The eyepiece layers of a 1920 x 1080 zoom view at zoom 900 on Jupiter
// (2027 January 9, 0h at Sagamihara): Jupiter's four moons with their
// names, Saturn's ring test and the Telrad's three circles with their
// label, drawn after a whole frame has placed the planets (1), beside the
// same two layer calls with no field and no planets (0). Target: at most
// 0.2 ms added to a zoom-view frame.
void EyepieceLayers(benchmark::State& state)
{
    nokra::ViewState view;
    view.settings = nokra::DefaultViewSettings();
    nokra::ViewSettings& s = view.settings;
    s.m_screenMode = nokra::ScreenMode::Zoom;
    nokra::ShowLocalTime(view, 2027, 1, 9, 0, 0, 0);
    // Turned to Jupiter's place that night, in whole degrees.
    nokra::astro::DateTime utc = ShownLocalTime(view);
    nokra::astro::ToUniversalTime(utc, s.m_timeZone);
    const nokra::astro::PlanetsEquatorialResult planets = nokra::astro::PlanetsEquatorial(utc);
    const nokra::astro::SiderealState sky =
        nokra::astro::SiderealStateAt(utc, s.m_longDeg, s.m_longMin, s.m_latDeg, s.m_latMin, 0);
    const nokra::astro::Horizontal jupiter = nokra::astro::EquatorialToHorizontal(
        planets.ra[nokra::astro::Jupiter], planets.dec[nokra::astro::Jupiter], sky.latitude, sky.siderealTime);
    const int angle = (static_cast<int>(std::lround(jupiter.azimuth * 180 / 3.14159265358979)) + 90 + 360) % 360;
    s.m_direction = angle / 90;
    s.m_halfOffset = angle % 90;
    s.m_zoomHeight = static_cast<int>(std::lround(jupiter.altitude * 180 / 3.14159265358979));
    s.m_zoomFactor = 900;
    nokra::UpdateGeometry(view, 1920, 1080);
    nokra::PrepareRefresh(view);
    const bool on = state.range(0) != 0;
    if (on)
        view.m_field = nokra::FieldNamed(nokra::DefaultEquipment(), "Telrad");
    else
        s.m_noPlanet = 1;
    QImage image(1920, 1080, QImage::Format_RGB32);
    auto drawn = std::make_unique<nokra::DrawnObjectList>();
    nokra::ViewState frame = view;
    nokra::ImageSurface surface(image);
    nokra::DrawFrame(surface, frame, Sky().document, *drawn, &Sky().files);
    nokra::FrameContext ctx{surface, frame, Sky().document, *drawn, &Sky().files};
    nokra::layers::SiderealTime(ctx);
    nokra::layers::LatitudeTrig(ctx);
    for (auto _ : state) {
        nokra::LabelLayout labels;
        ctx.labels = &labels;
        nokra::layers::PlanetDetail(ctx);
        nokra::layers::FieldOfView(ctx);
        benchmark::DoNotOptimize(labels);
        drawn->AddDrawnObject(nullptr, 0, 0);
    }
    ctx.labels = nullptr;
    nokra::layers::PlanetDetail(ctx);
    int moons = 0;
    for (int i = 0; i < drawn->Count(); ++i)
        moons += drawn->operator[](i).record->m_type == nokra::SkyType::PlanetMoon;
    state.counters["moons"] = moons;
}
BENCHMARK(EyepieceLayers)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void RichFirstChart(benchmark::State& state)
{
    nokra::ViewState view = View(1920, 1080, 0);
    nokra::ViewSettings& s = view.settings;
    s.m_magLimit = 6;
    EveryOverlayOn(s);
    s.m_messierNumbers = 1;
    s.m_planetNames = false;
    s.m_realMoon = 1;
    s.m_seizeFiles = true;
    RunFrames(state, view);
}
BENCHMARK(RichFirstChart)->Unit(benchmark::kMillisecond);

// The zoom view of a 1920 x 1080 window turned exactly on a place.
nokra::ViewState ZoomedOn(double raDeg, double decDeg, const nokra::astro::DateTime& local, int zoom)
{
    constexpr double kPi = 3.14159265358979323846;
    nokra::ViewState view;
    view.settings = nokra::DefaultViewSettings();
    nokra::ViewSettings& s = view.settings;
    s.m_screenMode = nokra::ScreenMode::Zoom;
    s.m_showMessier = true;
    s.m_messierNumbers = 1;
    ShowLocalTime(view, local);
    nokra::astro::DateTime utc = local;
    nokra::astro::ToUniversalTime(utc, s.m_timeZone);
    const nokra::astro::SiderealState sky =
        nokra::astro::SiderealStateAt(utc, s.m_longDeg, s.m_longMin, s.m_latDeg, s.m_latMin, 0);
    const nokra::astro::Horizontal h =
        nokra::astro::EquatorialToHorizontal(raDeg * kPi / 180, decDeg * kPi / 180, sky.latitude, sky.siderealTime);
    const double azimuth = std::remainder(h.azimuth * 180 / kPi, 360.0);
    const double altitude = h.altitude * 180 / kPi;
    const int angle = (static_cast<int>(azimuth) + 450) % 360;
    s.m_direction = angle / 90;
    s.m_halfOffset = angle % 90;
    s.m_zoomHeight = static_cast<int>(altitude);
    nokra::UpdateGeometry(view, 1920, 1080);
    nokra::PrepareRefresh(view);
    view.m_fineAim =
        nokra::FineAim{angle, s.m_zoomHeight, std::remainder(azimuth + 90 - angle, 360.0), altitude - s.m_zoomHeight};
    nokra::SetShownZoom(view, zoom);
    return view;
}

void EyepieceField(benchmark::State& state)
{
    nokra::astro::DateTime local;
    switch (state.range(0)) {
    case 0: // Sadr, high in the east on an August evening
        nokra::astro::SetDateTime(local, 2003, 8, 15, 21, 30, 0);
        RunFrames(state, ZoomedOn(305.557, 40.2567, local, 200));
        break;
    case 1: // M42, due south on a January evening
        nokra::astro::SetDateTime(local, 2003, 1, 15, 22, 0, 0);
        RunFrames(state, ZoomedOn(83.8187, -5.3897, local, 200));
        break;
    default: { // Jupiter at the deepest zoom, 2027 January 9 at 0h
        nokra::astro::SetDateTime(local, 2027, 1, 9, 0, 0, 0);
        nokra::astro::DateTime utc = local;
        nokra::astro::ToUniversalTime(utc, 9);
        const nokra::astro::PlanetsEquatorialResult planets = nokra::astro::PlanetsEquatorial(utc);
        constexpr double kDeg = 180 / 3.14159265358979323846;
        RunFrames(state, ZoomedOn(planets.ra[nokra::astro::Jupiter] * kDeg, planets.dec[nokra::astro::Jupiter] * kDeg,
                                  local, nokra::ZoomNavigatorState::kMaxDeepZoom));
        break;
    }
    }
}
BENCHMARK(EyepieceField)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The labels are written into a picture (1) as in a frame, or to a surface
// that measures with a fixed cell and only records the calls (0): the
// placement's own cost.
void LabelPlacement(benchmark::State& state)
{
    QImage image(1920, 1080, QImage::Format_RGB32);
    nokra::ImageSurface picture(image);
    picture.SetTextScale(1.27);
    picture.SetFontSize(75);
    nokra::RecordingSurface recording(1920, 1080, 8, 13);
    nokra::Surface& dc = state.range(1) != 0 ? static_cast<nokra::Surface&>(picture) : recording;
    const int count = static_cast<int>(state.range(0));
    int placed = 0;
    for (auto _ : state) {
        recording.Clear();
        nokra::LabelLayout layout;
        // A fixed scatter: the same labels in every iteration.
        for (int i = 0; i < count; ++i)
            layout.Add({QStringLiteral("Label%1").arg(i), nokra::Point{(i * 7919) % 1920, (i * 104729) % 1080}, 3,
                        static_cast<nokra::LabelRank>(i % 7), i * 0.01, nokra::Rgb(200, 200, 200)});
        layout.Place(dc, QRect(0, 0, 1920, 1080), nokra::Rgb(0, 0, 64), false);
        placed = static_cast<int>(layout.PlacedBoxes().size());
    }
    state.counters["placed"] = placed;
}
BENCHMARK(LabelPlacement)
    ->Args({200, 0})
    ->Args({200, 1})
    ->Args({800, 0})
    ->Args({800, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // An empty sky draws in a fraction of the time: never time one.
    if (Sky().document.Catalogue().empty()) {
        std::fprintf(stderr, "frame_bench: no sky data in %s/nokra; build the target bench_sky_data\n",
                     NOKRA_BENCH_DATA_HOME);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
