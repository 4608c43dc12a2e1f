#pragma once

// Lines of MPCORB.DAT's format for made-up main-belt asteroids, for the
// benchmarks that need many stored asteroids.
#include <QByteArray>
#include <QString>
#include <cmath>
#include <random>

namespace bench {

// One MPCORB.DAT line of a main-belt asteroid of absolute magnitude h,
// named "(number) Benchnumber".
inline QByteArray MpcorbLine(std::mt19937& random, double h, int number)
{
    std::uniform_real_distribution<double> unit(0, 1);
    const double a = 2.2 + 1.1 * unit(random);
    const double e = 0.25 * unit(random);
    const QString readable = QStringLiteral("(%1) Bench%1").arg(number);
    const QString line =
        QString::asprintf("%05d   %5.2f  0.15 K2555 %9.5f  %9.5f  %9.5f  %9.5f  %9.7f %11.8f %11.7f  0 "
                          "E2024-V47  7330 125 1801-2024 0.80 M-v 30k MPCLINUX   0000 %-28s20241101\n",
                          number % 100000, h, 360 * unit(random), 360 * unit(random), 360 * unit(random),
                          20 * unit(random), e, 0.9856076686 / std::pow(a, 1.5), a, qPrintable(readable));
    return line.toLatin1();
}

// count asteroids bright enough to keep (H 3-8), as a file's text.
inline QByteArray BrightMpcorb(int count)
{
    std::mt19937 random(2);
    QByteArray text;
    for (int i = 1; i <= count; ++i)
        text += MpcorbLine(random, 3.0 + (i % 50) / 10.0, i);
    return text;
}

} // namespace bench
