// The window with 20,000 stored asteroids (a made-up MPCORB.DAT's lines in
// orbits.txt), against none:
// - StartWithStoredAsteroids: start of the window program (offscreen) to
//   its first frame, as it reports it with NOKRA_TRACE=1, and its resident
//   memory then (Arg: the asteroids stored).
// - NameIndexWithStoredAsteroids: the name index over the bundled sky and
//   them, built once per change of the data (an import, a start).
// - FindAmongStoredAsteroids: one Find by name as the window's Find and
//   D-Bus Find run it on that index: the lookup and the place at the
//   instant.
// The day change is OrbitBench's MinorBodyRecompute (20,000 objects, a day
// on at each frame).
#include "SyntheticMpcorb.h"
#include "astro/DateTime.h"
#include "catalogue/CatalogueFile.h"
#include "catalogue/NameIndex.h"
#include "catalogue/OrbitFile.h"
#include "catalogue/TargetPlace.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kStored = 20000;

double ResidentMegabytes(qint64 pid)
{
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).simplified().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

// A data home with the bundled sky and count stored asteroids.
void MakeDataHome(const QTemporaryDir& home, int count)
{
    const QDir bundled(QStringLiteral(NOKRA_BENCH_DATA_HOME "/nokra"));
    QDir().mkpath(home.filePath("nokra"));
    for (const QString& name : bundled.entryList(QDir::Files))
        QFile::copy(bundled.filePath(name), home.filePath("nokra/" + name));
    QFile orbits(home.filePath("nokra/orbits.txt"));
    orbits.open(QIODevice::WriteOnly);
    orbits.write(bench::BrightMpcorb(count));
}

void StartWithStoredAsteroids(benchmark::State& state)
{
    QTemporaryDir data;
    MakeDataHome(data, static_cast<int>(state.range(0)));
    double reported = 0, resident = 0;
    for (auto _ : state) {
        QTemporaryDir home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", environment.value("QT_QPA_PLATFORM", "offscreen"));
        environment.insert("NOKRA_TRACE", "1");
        environment.insert("XDG_RUNTIME_DIR", home.path());
        environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
        environment.insert("XDG_DATA_HOME", data.path());
        QProcess nokra;
        nokra.setProcessEnvironment(environment);
        nokra.setProcessChannelMode(QProcess::MergedChannels);
        QElapsedTimer clock;
        clock.start();
        nokra.start(NOKRA_BINARY, {});
        QByteArray output;
        static const QRegularExpression first("first frame after (\\d+) ms");
        QRegularExpressionMatch match;
        while (!(match = first.match(QString::fromUtf8(output))).hasMatch() && nokra.waitForReadyRead(10000))
            output += nokra.readAll();
        state.SetIterationTime(static_cast<double>(clock.elapsed()) / 1000.0);
        reported = match.captured(1).toDouble();
        resident = ResidentMegabytes(nokra.processId());
        nokra.kill();
        nokra.waitForFinished();
    }
    state.counters["reported_ms"] = reported;
    state.counters["rss_MB"] = resident;
}
BENCHMARK(StartWithStoredAsteroids)
    ->Arg(0)
    ->Arg(kStored)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

const nokra::SkyObjectList& BundledCatalogue()
{
    static const nokra::SkyObjectList catalogue = [] {
        QFile file(QStringLiteral(NOKRA_BENCH_DATA_HOME "/nokra/nokra.dat"));
        file.open(QIODevice::ReadOnly);
        return nokra::ReadCatalogue(file).records;
    }();
    return catalogue;
}

nokra::MinorBodies StoredAsteroids()
{
    static const nokra::MinorBodies stored = [] {
        QBuffer buffer;
        buffer.setData(bench::BrightMpcorb(kStored));
        buffer.open(QIODevice::ReadOnly);
        return std::make_shared<const nokra::MinorBodyList>(nokra::ReadOrbitFile(buffer).bodies);
    }();
    return stored;
}

void NameIndexWithStoredAsteroids(benchmark::State& state)
{
    const nokra::MinorBodies orbits = state.range(0) ? StoredAsteroids() : nullptr;
    for (auto _ : state) {
        nokra::NameIndex index;
        index.Build(BundledCatalogue(), {}, nullptr, nullptr, orbits);
        benchmark::DoNotOptimize(index);
    }
    state.counters["orbits"] = orbits ? static_cast<double>(orbits->size()) : 0.0;
}
BENCHMARK(NameIndexWithStoredAsteroids)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void FindAmongStoredAsteroids(benchmark::State& state)
{
    nokra::NameIndex index;
    index.Build(BundledCatalogue(), {}, nullptr, nullptr, StoredAsteroids());
    nokra::astro::DateTime utc;
    nokra::astro::SetDateTime(utc, 2027, 1, 3, 12, 0, 0);
    int found = 0;
    for (auto _ : state) {
        const std::vector<nokra::NameMatch> matches =
            index.Find(QStringLiteral("Bench12345"), 1, nokra::NameIndex::Matching::Whole);
        if (!matches.empty()) {
            benchmark::DoNotOptimize(nokra::PlaceOfTarget(*matches.front().target, utc));
            ++found;
        }
    }
    state.counters["found"] = found > 0 ? 1 : 0;
}
BENCHMARK(FindAmongStoredAsteroids)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
