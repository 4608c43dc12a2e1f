/*
 * Runs the built window program as a child process and judges it by the words it prints and the
 * way it exits. Each test makes a throwaway home folder, takes the environment from one helper and
 * gathers output until the window is reported as shown. The first test runs two programs on the
 * same home; the second puts something in the lock file's place before each start. Programs still
 * running are asked to end and killed if they don't.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The window program on the offscreen platform, with its own home and
// runtime folders, telling what it does on standard error.
QProcessEnvironment WindowEnvironment(const QTemporaryDir& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    environment.insert("XDG_DATA_HOME", home.filePath("data"));
    // The home folder itself serves here, as it already exists; the lock files of the second test
    // are left directly in it.
    environment.insert("XDG_RUNTIME_DIR", home.path());
    environment.insert("NOKRA_TRACE", "1");
    return environment;
}

// Starts the real window program twice on the offscreen platform: the second
// start must end at once, without a window, after asking the first to come
// to the front.
TEST(SingleStartTest, SecondStartRaisesTheRunningWindowAndExits)
{
    QTemporaryDir home;
    const QProcessEnvironment environment = WindowEnvironment(home);

    QProcess first;
    first.setProcessEnvironment(environment);
    // The trace comes on standard error while readAll reads standard output, so the channels are
    // merged for the loops below.
    first.setProcessChannelMode(QProcess::MergedChannels);
    first.start(NOKRA_BINARY, {});
    ASSERT_TRUE(first.waitForStarted());
    QByteArray firstOutput;
    // Output is accumulated because the words may arrive split over two reads. The wait fails
    // after 10 seconds of silence or when the program ends, so the loop can't hang.
    while (!firstOutput.contains("window shown") && first.waitForReadyRead(10000))
        firstOutput += first.readAll();
    ASSERT_TRUE(firstOutput.contains("window shown")) << firstOutput.toStdString();

    QProcess second;
    second.setProcessEnvironment(environment);
    second.start(NOKRA_BINARY, {});
    ASSERT_TRUE(second.waitForFinished(15000));
    // Checked along with the exit code, which means nothing after a crash.
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    const QByteArray secondOutput = second.readAllStandardError();
    EXPECT_TRUE(secondOutput.contains("already running")) << secondOutput.toStdString();
    EXPECT_FALSE(secondOutput.contains("window shown"));

    while (!firstOutput.contains("raise requested") && first.waitForReadyRead(10000))
        firstOutput += first.readAll();
    EXPECT_TRUE(firstOutput.contains("raise requested")) << firstOutput.toStdString();
    // The first program must survive the request to come forward.
    EXPECT_EQ(first.state(), QProcess::Running);

    first.terminate();
    if (!first.waitForFinished(5000)) {
        first.kill();
        first.waitForFinished();
    }
}

// A lock left behind in any state never keeps the window from starting.
TEST(SingleStartTest, TheWindowStartsWhateverLockFileWasLeftBehind)
{
    struct Case {
        const char* what;
        std::function<void(const QString&)> leave;
    };
    const Case cases[] = {
        {"empty", [](const QString& path) { QFile(path).open(QIODevice::WriteOnly); }},
        {"damaged",
         [](const QString& path) {
             QFile file(path);
             file.open(QIODevice::WriteOnly);
             file.write("\xff\xfe not a lock \x00\x01");
         }},
        {"a folder", [](const QString& path) { QDir().mkpath(path); }},
        {"a process that is gone",
         [](const QString& path) {
             QFile file(path);
             file.open(QIODevice::WriteOnly);
             file.write("999999\nnokra\nthis-host\n");
         }},
        {"another host",
         [](const QString& path) {
             QFile file(path);
             file.open(QIODevice::WriteOnly);
             file.write("1\nnokra\nsome-other-host\n");
         }},
    };
    for (const Case& c : cases) {
        // A fresh home for each case, so no lock made by the previous program is found in place of
        // the one left here.
        QTemporaryDir home;
        // Has to come before the start, since the program must meet the leftover when it launches.
        c.leave(home.filePath("NokraMutex.lock"));
        const QProcessEnvironment environment = WindowEnvironment(home);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(NOKRA_BINARY, {});
        ASSERT_TRUE(program.waitForStarted());
        QByteArray output;
        while (!output.contains("window shown") && program.waitForReadyRead(10000))
            output += program.readAll();
        EXPECT_TRUE(output.contains("window shown")) << c.what << ": " << output.toStdString();
        program.terminate();
        if (!program.waitForFinished(5000)) {
            program.kill();
            program.waitForFinished();
        }
    }
}

} // namespace
