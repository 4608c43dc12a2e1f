// The user's comets and asteroids:
// - ImportWholeMpcorb: reading a file the size of the whole MPCORB.DAT
//   (1.4 million lines in its format, a few thousand of them bright enough
//   to keep); target under 15 s.
// - MinorBodyLayer: the layer of a frame with 20,000 objects kept, in a
//   1920 x 1080 zoom view on the ecliptic (0) and the all-sky chart (1), at
//   one instant as frames are drawn while the user pans, zooms and taps,
//   out to the window's corners; about a millisecond a frame, most of it
//   the exact places of the objects near the field.
// - MinorBodyRecompute: the same zoom view when every frame is a day on (an
//   animation by days), where only the objects whose kept place no longer
//   serves are computed anew (the counter "recomputed", per frame).
#include "SyntheticMpcorb.h"
#include "astro/TimeArguments.h"
#include "catalogue/AsteroidElements.h"
#include "catalogue/OrbitFile.h"
#include "overlays/MinorBodyLayer.h"
#include "pipeline/ViewGeometry.h"
#include "platform/RecordingSurface.h"
#include "render/Projection.h"
#include "render/ShownInstant.h"
#include "settings/SettingsStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>

namespace {

using bench::MpcorbLine;

void ImportWholeMpcorb(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("MPCORB.DAT");
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        std::mt19937 random(1);
        file.write("MINOR PLANET CENTER ORBIT DATABASE (MPCORB)\n\n");
        file.write(QByteArray(160, '-') + "\n");
        // One in three hundred bright enough to keep, the rest of H 14-18.
        for (int i = 1; i <= 1400000; ++i)
            file.write(MpcorbLine(random, i % 300 == 0 ? 8.0 : 14.0 + (i % 40) / 10.0, i));
    }
    int kept = 0, faint = 0;
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const nokra::OrbitFileResult result = nokra::ReadOrbitFile(file);
        kept = static_cast<int>(result.bodies.size());
        faint = result.tooFaint;
        benchmark::DoNotOptimize(kept);
    }
    state.counters["kept"] = kept;
    state.counters["tooFaint"] = faint;
    state.counters["lines/s"] =
        benchmark::Counter(1400000.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(ImportWholeMpcorb)->Unit(benchmark::kMillisecond)->Iterations(2);

class OrbitsDocument final : public nokra::SkyDocument {
public:
    const nokra::SkyObjectList& Catalogue() const override { return none; }
    const nokra::SkyObjectList& UserTaps() const override { return none; }
    nokra::CSkyObject& GetMark(int) override { return scratch; }
    nokra::CSkyObject& GetSpecialObject(int) override { return scratch; }
    QString GetDataFolder() override { return {}; }
    nokra::MinorBodies Orbits() const override { return orbits; }
    nokra::SkyObjectList none;
    nokra::CSkyObject scratch;
    nokra::MinorBodies orbits;
};

// 20,000 asteroids bright enough to keep (H 3-8), parsed from their lines.
nokra::MinorBodies TwentyThousand()
{
    std::mt19937 random(2);
    auto list = std::make_shared<nokra::MinorBodyList>();
    for (int i = 1; i <= 20000; ++i) {
        const QByteArray line = MpcorbLine(random, 3.0 + (i % 50) / 10.0, i);
        if (auto body = nokra::ReadAsteroidLine(line.toStdString()))
            list->push_back(std::move(*body));
    }
    return list;
}

nokra::ViewState BenchView(int mode)
{
    nokra::ViewState view;
    view.settings = nokra::DefaultViewSettings();
    view.settings.m_screenMode = mode;
    nokra::ShowLocalTime(view, 2027, 1, 3, 23, 0, 0);
    // Toward the south, where the ecliptic stands high on a winter night.
    view.settings.m_direction = 2;
    view.settings.m_halfOffset = 0;
    view.settings.m_zoomHeight = 60;
    view.settings.m_zoomFactor = 200;
    nokra::UpdateGeometry(view, 1920, 1080);
    nokra::PrepareRefresh(view);
    return view;
}

void RunLayer(benchmark::State& state, nokra::ViewState view, bool daily)
{
    OrbitsDocument document;
    document.orbits = TwentyThousand();
    nokra::RecordingSurface dc(1920, 1080, 8, 14);
    int drawn = 0;
    int day = 0;
    double recomputed = 0;
    for (auto _ : state) {
        if (daily) {
            nokra::ShowLocalTime(view, 2027, 1, 3 + day++ % 20, 23, 0, 0);
            nokra::PrepareRefresh(view);
        }
        auto list = std::make_unique<nokra::DrawnObjectList>();
        nokra::astro::DateTime utc = ShownLocalTime(view);
        nokra::astro::ToUniversalTime(utc, view.settings.m_timeZone);
        nokra::FrameContext ctx{dc, view, document, *list, nullptr};
        ctx.utc = utc;
        ctx.sinLat = std::sin(view.m_latitude);
        ctx.cosLat = std::cos(view.m_latitude);
        nokra::DrawMinorBodies(ctx);
        drawn = list->Count();
        recomputed += nokra::MinorBodiesRecomputedLastFrame();
        dc.Clear();
    }
    state.counters["drawn"] = drawn;
    state.counters["recomputed"] = recomputed / static_cast<double>(state.iterations());
}

void MinorBodyLayer(benchmark::State& state)
{
    RunLayer(state, BenchView(state.range(0) == 0 ? nokra::ScreenMode::Zoom : nokra::ScreenMode::AllSky), false);
}
BENCHMARK(MinorBodyLayer)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void MinorBodyRecompute(benchmark::State& state) { RunLayer(state, BenchView(nokra::ScreenMode::Zoom), true); }
BENCHMARK(MinorBodyRecompute)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
