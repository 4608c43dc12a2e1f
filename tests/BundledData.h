#pragma once

#include <QProcess>
#include <QString>

// Builds the bundled data files into a folder with nokra-mkdata from the
// installed sources (the test target defines where they are).
inline bool BuildBundledData(const QString& folder)
{
    QProcess build;
    build.start(NOKRA_MKDATA_BINARY, {"--out", folder, "--bsc", NOKRA_BSC, "--d3", NOKRA_D3_DATA});
    return build.waitForFinished(120000) && build.exitCode() == 0;
}
