#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Runs one of the project's programs and collects what it printed.
struct ProcessRun {
    int status = -1; // -1 when it did not finish normally in time
    QByteArray out;
    QString err;
};

inline ProcessRun RunProgram(const QString& program, const QStringList& arguments, int timeoutMs = 60000)
{
    QProcess process;
    process.start(program, arguments);
    ProcessRun run;
    if (process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit) {
        run.status = process.exitCode();
        run.out = process.readAllStandardOutput();
        run.err = QString::fromUtf8(process.readAllStandardError());
    }
    return run;
}
