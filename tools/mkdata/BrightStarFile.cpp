/*
 * Parses the star list line by line, numbers before and after a quoted name, and stops at the
 * first line that is out of form or out of range.
 */
#include "mkdata/BrightStarFile.h"

#include <QFile>
#include <cstdio>

namespace nokra::mkdata {

bool ReadBrightStarFile(const QString& path, std::vector<BrightStar>& stars, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = "cannot read the Bright Star Catalogue " + path;
        return false;
    }
    int lineNumber = 0;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        ++lineNumber;
        const QByteArray trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith('#'))
            continue;
        const qsizetype open = line.indexOf('"');
        const qsizetype close = open < 0 ? -1 : line.indexOf('"', open + 1);
        BrightStar star;
        int sao = 0;
        // The quotes must stand 11 apart, which means ten characters between them. Without an
        // opening quote both positions are -1, the difference is 0 and the line is refused before
        // left(open) is reached. The third catalogue number may be missing. The right ascension is
        // in hours here, hence the limit of 24.
        if (close - open != 11
            || std::sscanf(line.left(open).constData(), "%lf %lf %lf", &star.decDeg, &star.raDeg, &star.mag) != 3
            || std::sscanf(line.mid(close + 1).constData(), "%d %d %d", &star.hr, &star.hd, &sao) < 2 || star.raDeg < 0
            || star.raDeg >= 24 || star.decDeg < -90 || star.decDeg > 90 || star.hr <= 0) {
            error = QString("%1:%2: not a Bright Star Catalogue line").arg(path).arg(lineNumber);
            return false;
        }
        star.name = line.mid(open + 1, 10).toStdString();
        stars.push_back(star);
    }
    if (stars.empty()) {
        error = "no stars in " + path;
        return false;
    }
    return true;
}

} // namespace nokra::mkdata
