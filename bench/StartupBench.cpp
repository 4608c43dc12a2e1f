// Start of the window program (offscreen) to its first frame on the window,
// as the program itself reports it with NOKRA_TRACE=1, and its resident
// memory with the window open. Targets for the finished program: first frame
// within 300 ms, resident memory under 60 MB.
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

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

void StartToFirstFrame(benchmark::State& state)
{
    double reported = 0, resident = 0;
    for (auto _ : state) {
        QTemporaryDir home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", environment.value("QT_QPA_PLATFORM", "offscreen"));
        environment.insert("NOKRA_TRACE", "1");
        environment.insert("XDG_RUNTIME_DIR", home.path());
        environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
        environment.insert("XDG_DATA_HOME", QStringLiteral(NOKRA_BENCH_DATA_HOME)); // the build's own sky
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
        state.SetIterationTime(clock.elapsed() / 1000.0);
        reported = match.captured(1).toDouble();
        resident = ResidentMegabytes(nokra.processId());
        nokra.kill();
        nokra.waitForFinished();
    }
    state.counters["reported_ms"] = reported;
    state.counters["rss_MB"] = resident;
}
BENCHMARK(StartToFirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
