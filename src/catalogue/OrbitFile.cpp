#include "catalogue/OrbitFile.h"

#include "catalogue/AsteroidElements.h"
#include "catalogue/CometElements.h"
#include "catalogue/FixedColumns.h"

#include <QCoreApplication>
#include <QIODevice>
#include <array>

namespace nokra {
namespace {

QString TooLarge()
{
    return QCoreApplication::translate("Orbits", "ファイルが大きすぎます (%1 MB まで)").arg(kLargestOrbitFile >> 20);
}

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t\r\n") == std::string_view::npos; }

bool IsHeaderRule(std::string_view line) { return line.rfind("----------", 0) == 0; }

// MPCORB.DAT's lines are long and carry a packed epoch where a comet line
// has its perihelion year.
bool LooksLikeAsteroid(std::string_view line)
{
    return line.size() >= 103 && PackedEpochJd(Columns(line, 21, 25)).has_value();
}

} // namespace

OrbitFileResult ReadOrbitFile(QIODevice& device)
{
    OrbitFileResult result;
    if (!device.isSequential() && device.size() > kLargestOrbitFile) {
        result.error = TooLarge();
        return result;
    }
    std::array<char, kLongestOrbitLine + 2> buffer{};
    qint64 total = 0;
    int skippedBeforeRule = 0;
    bool ruleSeen = false;
    while (true) {
        const qint64 length = device.readLine(buffer.data(), static_cast<qint64>(buffer.size()));
        if (length <= 0)
            break;
        total += length;
        if (total > kLargestOrbitFile) {
            result.error = TooLarge();
            return result;
        }
        std::string_view line(buffer.data(), static_cast<std::size_t>(length));
        if (line.back() != '\n' && !device.atEnd()) {
            // Longer than any line of elements: the rest of it is read away.
            char c = 0;
            while (device.getChar(&c) && c != '\n')
                ++total;
            ++result.skipped;
            continue;
        }
        if (IsBlank(line))
            continue;
        if (!ruleSeen && IsHeaderRule(line)) {
            ruleSeen = true;
            result.skipped -= skippedBeforeRule;
            continue;
        }
        std::optional<MinorBody> body = LooksLikeAsteroid(line) ? ReadAsteroidLine(line) : ReadCometLine(line);
        if (!body) {
            ++result.skipped;
            if (!ruleSeen)
                ++skippedBeforeRule;
            continue;
        }
        if (BrightestPossibleMagnitude(*body) > kFaintestMinorBody) {
            ++result.tooFaint;
            continue;
        }
        result.bodies.push_back(std::move(*body));
        if (result.bodies.size() >= 2 * kMostMinorBodies)
            result.overLimit += static_cast<int>(KeepBrightest(result.bodies));
    }
    result.overLimit += static_cast<int>(KeepBrightest(result.bodies));
    for (const MinorBody& body : result.bodies)
        ++(body.kind == MinorKind::Comet ? result.comets : result.asteroids);
    return result;
}

} // namespace nokra
