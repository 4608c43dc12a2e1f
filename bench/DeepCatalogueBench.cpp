// The deep catalogue of the bundled sky: loading it, and reading the stars
// of one zoom-view field to the faintest magnitude, in the densest fields
// (the Milky Way in Sagittarius and in Cygnus). The same fields are read
// from a synthetic catalogue ten times larger: a field must cost what it
// holds, not what the catalogue holds.
#include "catalogue/DeepCatalogue.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

QByteArray BundledFile()
{
    QFile file(QStringLiteral(NOKRA_BENCH_DATA_HOME "/nokra/nokradeep.dat"));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

const nokra::DeepCatalogue& Catalogue(bool tenTimes)
{
    static const nokra::DeepCatalogue bundled = [] {
        nokra::DeepCatalogue deep;
        QString error;
        deep.Load(BundledFile(), error);
        return deep;
    }();
    // Ten copies of every star, each shifted by a few arcminutes.
    static const nokra::DeepCatalogue larger = [] {
        std::vector<nokra::DeepStar> stars;
        stars.reserve(static_cast<std::size_t>(bundled.StarCount()) * 10);
        for (int i = 0; i < bundled.StarCount(); ++i) {
            for (int copy = 0; copy < 10; ++copy) {
                nokra::DeepStar star = bundled.Star(i);
                star.raDeg += 0.05 * copy;
                star.decDeg = std::clamp(star.decDeg + 0.03 * copy, -90.0, 90.0);
                stars.push_back(star);
            }
        }
        nokra::DeepCatalogue deep;
        QString error;
        deep.Load(nokra::BuildDeepCatalogueFile(stars, {}), error);
        return deep;
    }();
    return tenTimes ? larger : bundled;
}

void LoadDeepCatalogue(benchmark::State& state)
{
    for (auto _ : state) {
        nokra::DeepCatalogue deep;
        QString error;
        deep.Load(BundledFile(), error);
        benchmark::DoNotOptimize(deep);
    }
    state.counters["stars"] = static_cast<double>(Catalogue(false).StarCount());
}
BENCHMARK(LoadDeepCatalogue)->Unit(benchmark::kMillisecond);

// Arguments: which field (0 Sagittarius, 1 Cygnus), its radius in tenths of
// a degree, and whether the catalogue is ten times larger.
void ReadField(benchmark::State& state)
{
    const nokra::SkyField field =
        state.range(0) == 0 ? nokra::SkyField{270.5, -24.0, 0} : nokra::SkyField{305.0, 40.0, 0};
    nokra::SkyField asked = field;
    asked.radiusDeg = state.range(1) / 10.0;
    const nokra::DeepCatalogue& deep = Catalogue(state.range(2) != 0);
    int handed = 0;
    for (auto _ : state) {
        double sum = 0;
        handed = deep.ForEachStar(asked, 20.0, [&](int, const nokra::DeepStar& star) { sum += star.mag; });
        benchmark::DoNotOptimize(sum);
    }
    state.counters["stars"] = handed;
}
BENCHMARK(ReadField)->ArgsProduct({{0, 1}, {10, 50}, {0, 1}})->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
