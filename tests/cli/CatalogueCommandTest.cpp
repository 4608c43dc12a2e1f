/*
 * Runs the program's catalogue command on files built byte by byte in a temporary folder and
 * checks the exit status, the printed counts and the messages. Files that can be read, even in
 * part, end with status 0, and refused sources end with status 2. ByteBuilder makes the bytes,
 * WriteFile puts them on disk and RunCli starts the program as a separate process, so a file has
 * to be complete before the run begins.
 */
#include "support/ByteBuilder.h"

#include "support/ProcessRun.h"
#include <QFile>

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

ProcessRun RunCli(const QStringList& arguments) { return RunProgram(NOKRA_CLI_BINARY, arguments); }

QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    // The QFile closes as it goes out of scope here, which flushes the bytes before the program is
    // started on the returned path.
    return path;
}

TEST(CatalogueCommandTest, PrintsTheCountsAfterTheLoadFilter)
{
    QTemporaryDir dir;
    // The header announces seven records and six are counted, as the faint star is dropped. Vega
    // is the star, M31 and M42 are the Messier objects, the NGC entry goes to ngcic, Orion is the
    // label and the nameless 999 is other: 1 + 2 + 1 + 1 + 1 = 6.
    const QByteArray bytes = ByteBuilder()
                                 .Int32(1000)
                                 .Int32(7)
                                 .Record1001(0.1, 0.03, 4.87, 7001, "Lyr", "", "Vega", 1, "A0Va")
                                 .Record1001(0.1, 5.6, 4.80, 7002, "Lyr", "", "", 1, "") // too faint
                                 .Record1001(0.7, 3.4, 0.18, 31, "And", "   M31", "", 8, "")
                                 .Record1001(0.7, 3.4, 0.18, 42, "Ori", "   M42", "", 5, "")
                                 .Record1001(-0.3, 0.0, 1.5, 2070, "Ori", "   NGC", "", -5, "")
                                 .Record1001(0.6, 0.0, 1.4, 0, "Ori", "", "Orion", 256, "")
                                 .Record1001(0.6, 1.0, 1.4, 0, "", "", "", 999, "")
                                 .Data();
    const ProcessRun run = RunCli({"catalogue", WriteFile(dir, "nokra.dat", bytes)});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.toStdString(),
              "{\"records\": 6, \"stars\": 1, \"messier\": 2, \"ngcic\": 1, \"labels\": 1, \"other\": 1}\n");
}

TEST(CatalogueCommandTest, TruncatedFileCountsWhatWasReadAndWarns)
{
    QTemporaryDir dir;
    // The header announces five records but the bytes end after one, so the count has to come from
    // what was read.
    const QByteArray bytes =
        ByteBuilder().Int32(1000).Int32(5).Record1001(0.1, 0.03, 4.87, 7001, "Lyr", "", "Vega", 1, "").Data();
    const ProcessRun run = RunCli({"catalogue", WriteFile(dir, "cut.dat", bytes)});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.startsWith("{\"records\": 1, \"stars\": 1,"));
    EXPECT_TRUE(run.err.contains("warning"));
}

TEST(CatalogueCommandTest, BadUseEndsWithStatusTwoAndAMessage)
{
    QTemporaryDir dir;
    // Three bytes cannot hold even the two 32-bit numbers of the header.
    const QString tooShort = WriteFile(dir, "short.dat", QByteArray("abc"));
    struct Case {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{"catalogue", dir.filePath("missing.dat")}, "no such catalogue file"},
        {{"catalogue", dir.path()}, "not a regular file"},
        {{"catalogue", tooShort}, "not a catalogue file"},
        {{"catalogue"}, "usage"},
        {{}, "usage"},
        {{"frobnicate"}, "unknown command"},
    };
    for (const Case& c : cases) {
        const ProcessRun run = RunCli(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments.join(' ').toStdString();
        // Standard output stays empty on failure, so a script reading it never takes an error for
        // a result.
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
    }
}

TEST(CatalogueCommandTest, EndlessOrBlockingSourcesAreNotCatalogues)
{
    // A FIFO with no writer would block the opening; the devices never end.
    QTemporaryDir dir;
    const QString fifo = dir.filePath("catalogue.fifo");
    ASSERT_EQ(QProcess::execute("mkfifo", {fifo}), 0);
    for (const QString& source : {QStringLiteral("/dev/zero"), QStringLiteral("/dev/urandom"), fifo}) {
        for (const QStringList& arguments :
             {QStringList{"catalogue", source}, QStringList{"render", "--out", dir.filePath("f.png"), "--size", "64x64",
                                                            "--local", "2003-03-21T21:00:00", "--data", source}}) {
            const ProcessRun run = RunProgram(NOKRA_CLI_BINARY, arguments, 30000);
            EXPECT_EQ(run.status, 2) << arguments.join(' ').toStdString();
            // The message has to name the source, which also shows that the refusal concerns this
            // path and not another argument.
            EXPECT_TRUE(run.err.contains(source)) << run.err.toStdString();
        }
    }
}

} // namespace
