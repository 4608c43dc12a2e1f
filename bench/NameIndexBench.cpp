// The name index over the bundled sky: building it (at each "Find..." and
// remote Find) and one completion as the user types.
// Targets on the development machine: a build under 20 ms, a completion
// under 1 ms.
#include "catalogue/CatalogueFile.h"
#include "catalogue/DeepCatalogue.h"
#include "catalogue/NameIndex.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

const nokra::SkyObjectList& BundledCatalogue()
{
    static const nokra::SkyObjectList catalogue = [] {
        QFile file(QStringLiteral(NOKRA_BENCH_DATA_HOME "/nokra/nokra.dat"));
        file.open(QIODevice::ReadOnly);
        return nokra::ReadCatalogue(file).records;
    }();
    return catalogue;
}

void BuildNameIndex(benchmark::State& state)
{
    const nokra::SkyObjectList& catalogue = BundledCatalogue();
    const nokra::SkyObjectList taps;
    for (auto _ : state) {
        nokra::NameIndex index;
        index.Build(catalogue, taps);
        benchmark::DoNotOptimize(index);
    }
    state.counters["records"] = static_cast<double>(catalogue.size());
}
BENCHMARK(BuildNameIndex)->Unit(benchmark::kMillisecond);

// The same with the deep catalogue's 15,500 objects.
void BuildNameIndexWithDeepSky(benchmark::State& state)
{
    nokra::DeepCatalogue deep;
    QFile file(QStringLiteral(NOKRA_BENCH_DATA_HOME "/nokra/nokradeep.dat"));
    file.open(QIODevice::ReadOnly);
    QString error;
    deep.Load(file.readAll(), error);
    for (auto _ : state) {
        nokra::NameIndex index;
        index.Build(BundledCatalogue(), {}, &deep);
        benchmark::DoNotOptimize(index);
    }
    state.counters["objects"] = static_cast<double>(deep.ObjectCount());
}
BENCHMARK(BuildNameIndexWithDeepSky)->Unit(benchmark::kMillisecond);

void CompleteName(benchmark::State& state, const char* typed)
{
    nokra::NameIndex index;
    index.Build(BundledCatalogue(), {});
    const QString query = QString::fromUtf8(typed);
    std::size_t shown = 0;
    for (auto _ : state) {
        shown = index.Find(query, 10).size();
        benchmark::DoNotOptimize(shown);
    }
    state.counters["shown"] = static_cast<double>(shown);
}
// One letter matches the most names; the others are typical queries.
BENCHMARK_CAPTURE(CompleteName, OneLetter, "h")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CompleteName, Messier, "M 4")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CompleteName, Greek, "alpha")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CompleteName, Japanese, "ベ")->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
