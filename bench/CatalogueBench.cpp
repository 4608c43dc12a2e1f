// Loading a catalogue of 9,500 records (the size of the bundled nokra.dat)
// from a real file through the reader and the load filter.
// Target on the development machine: at most 3 ms per load.
#include "catalogue/CatalogueFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QString MakeCatalogue(const QTemporaryDir& dir, int count)
{
    nokra::SkyObjectList records;
    for (int i = 0; i < count; ++i) {
        auto record = std::make_unique<nokra::CSkyObject>();
        record->m_number = static_cast<std::int16_t>(i);
        record->m_ra = 0.0006 * (i + 1);
        record->m_dec = 0.0001 * i;
        record->m_mag = (i % 80) / 10.0;
        record->m_type = static_cast<std::int16_t>(i < 9000 ? 1 : -(i % 11) - 1);
        record->SetConstellation("Ori");
        record->SetDesignation(" 3Alp Ori");
        record->SetSpectral("B2III");
        if (i % 10 == 0)
            record->SetText("\x83\x78\x83\x4b"); // a proper name on every tenth record
        records.push_back(std::move(record));
    }
    const QString path = dir.filePath("nokra.dat");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    nokra::WriteRecordFile(file, 1000, records);
    return path;
}

void LoadCatalogue(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = MakeCatalogue(dir, static_cast<int>(state.range(0)));
    std::size_t kept = 0;
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const nokra::RecordFileResult result = nokra::ReadCatalogue(file);
        kept = result.records.size();
        benchmark::DoNotOptimize(kept);
    }
    state.counters["kept"] = static_cast<double>(kept);
}
BENCHMARK(LoadCatalogue)->Arg(9500)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
