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

// Whether the file's header rule has been seen, and how many lines were
// skipped before it (a header's text, not damaged elements).
struct HeaderState {
    bool ruleSeen = false;
    int skippedBeforeRule = 0;
};

// One whole line: blank, the header rule, a body of elements or a line
// that is none of them.
void TakeLine(std::string_view line, HeaderState& header, OrbitFileResult& result)
{
    if (IsBlank(line))
        return;
    if (!header.ruleSeen && IsHeaderRule(line)) {
        header.ruleSeen = true;
        result.skipped -= header.skippedBeforeRule;
        return;
    }
    std::optional<MinorBody> body = LooksLikeAsteroid(line) ? ReadAsteroidLine(line) : ReadCometLine(line);
    if (!body) {
        ++result.skipped;
        if (!header.ruleSeen)
            ++header.skippedBeforeRule;
        return;
    }
    if (BrightestPossibleMagnitude(*body) > kFaintestMinorBody) {
        ++result.tooFaint;
        return;
    }
    result.bodies.push_back(std::move(*body));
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
    HeaderState header;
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
        TakeLine(line, header, result);
        if (result.bodies.size() >= 2 * kMostMinorBodies)
            result.overLimit += static_cast<int>(KeepBrightest(result.bodies));
    }
    result.overLimit += static_cast<int>(KeepBrightest(result.bodies));
    for (const MinorBody& body : result.bodies)
        ++(body.kind == MinorKind::Comet ? result.comets : result.asteroids);
    return result;
}

} // namespace nokra
