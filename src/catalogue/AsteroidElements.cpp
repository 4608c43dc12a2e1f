/*
 * Turns one line of fixed columns into an asteroid with an orbit described from its perihelion, or
 * into nothing. ReadAsteroidLine cuts out the fields first, refuses the line if a value is missing
 * or out of range, and only then fills the body, turning degrees into radians and the mean anomaly
 * into a perihelion time. The epoch and the packed designation go through the same digit and
 * century decoders, which answer -1 for a character they do not know.
 */
#include "catalogue/AsteroidElements.h"

#include "astro/Angles.h"
#include "astro/TimeArguments.h"
#include "catalogue/FixedColumns.h"

#include <QRegularExpression>
#include <cmath>

namespace nokra {
namespace {

// The value of a packed digit: 0-9, then A-Z for 10-35, a-z for 36-61.
int PackedDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 36;
    return -1;
}

int PackedCentury(char c) { return c >= 'I' && c <= 'L' ? c - 'I' + 18 : -1; }

// A packed number ("00004", "A0001" for 100001, "~0000" for 620000) or
// provisional designation ("K23A01B" for "2023 AB1") as it is written out;
// empty when it is neither.
QString UnpackedDesignation(std::string_view packed)
{
    const auto digits = [](std::string_view s) {
        return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (packed.size() == 5 && packed[0] == '~') {
        long long number = 0;
        for (char c : packed.substr(1)) {
            const int d = PackedDigit(c);
            if (d < 0)
                return {};
            // Four base-62 digits counted on from 620000: "~0010" is 1 * 62 + 0, so 620062.
            number = number * 62 + d;
        }
        return QString::number(620000 + number);
    }
    if (packed.size() == 5 && digits(packed.substr(1)) && PackedDigit(packed[0]) >= 0) {
        const auto rest = WholeNumberIn(packed.substr(1));
        // The first character counts ten-thousands, so "z9999" is 619999, just below where the "~"
        // form begins. digits() has already passed the other four, which the dereference relies
        // on.
        return QString::number(PackedDigit(packed[0]) * 10000LL + *rest);
    }
    // The length is tested first, so the indexing after it stays inside the text.
    if (packed.size() == 7 && PackedCentury(packed[0]) > 0 && digits(packed.substr(1, 2)) && packed[3] >= 'A'
        && packed[3] <= 'Z' && packed[6] >= 'A' && packed[6] <= 'Z' && PackedDigit(packed[4]) >= 0 && packed[5] >= '0'
        && packed[5] <= '9') {
        const int year = PackedCentury(packed[0]) * 100 + *WholeNumberIn(packed.substr(1, 2));
        // The cycle's tens may be a letter: "A0" is 10 * 10 + 0 = 100. A cycle of 0 is not
        // written, so "K23A00B" becomes "2023 AB".
        const int cycle = PackedDigit(packed[4]) * 10 + (packed[5] - '0');
        QString text = QStringLiteral("%1 %2%3").arg(year).arg(QChar(packed[3])).arg(QChar(packed[6]));
        if (cycle > 0)
            text += QString::number(cycle);
        return text;
    }
    return {};
}

void SetNames(std::string_view packed, std::string_view readable, MinorBody& body)
{
    static const QRegularExpression numbered(QStringLiteral(R"(^\((\d+)\)\s*(.*)$)"));
    const QString text = QString::fromUtf8(readable.data(), static_cast<qsizetype>(readable.size())).trimmed();
    if (const QRegularExpressionMatch m = numbered.match(text); m.hasMatch()) {
        body.designation = m.captured(1);
        body.name = m.captured(2).trimmed();
    } else if (!text.isEmpty()) {
        body.designation = text;
    } else {
        // This can still come out empty; ReadAsteroidLine refuses the body then.
        body.designation = UnpackedDesignation(packed);
    }
}

} // namespace

std::optional<double> PackedEpochJd(std::string_view packed)
{
    if (packed.size() != 5)
        return std::nullopt;
    const int century = PackedCentury(packed[0]);
    const auto years = WholeNumberIn(packed.substr(1, 2));
    const int month = PackedDigit(packed[3]);
    const int day = PackedDigit(packed[4]);
    // An unknown character decodes to -1 and so fails the lower bounds here. Month and day are
    // single packed digits: "AV" is October 31.
    if (century < 0 || !years || *years < 0 || month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    return astro::JulianDayOfCalendar(century * 100 + *years, month, day);
}

std::optional<MinorBody> ReadAsteroidLine(std::string_view line)
{
    const std::string_view packed = Columns(line, 1, 7);
    const auto h = NumberIn(Columns(line, 9, 13));
    const std::string_view slopeText = Columns(line, 15, 19);
    // An empty slope field takes 0.15, but one that holds something unreadable refuses the line.
    const auto slope = slopeText.empty() ? std::optional<double>(0.15) : NumberIn(slopeText);
    const auto epoch = PackedEpochJd(Columns(line, 21, 25));
    const auto m = NumberIn(Columns(line, 27, 35));
    const auto peri = NumberIn(Columns(line, 38, 46));
    const auto node = NumberIn(Columns(line, 49, 57));
    const auto incl = NumberIn(Columns(line, 60, 68));
    const auto e = NumberIn(Columns(line, 71, 79));
    const auto a = NumberIn(Columns(line, 93, 103));
    if (packed.empty() || !h || !slope || !epoch || !m || !e || !a)
        return std::nullopt;
    // The ranges of e and a are written as negated tests so that a NaN, which fails every
    // comparison, is refused too. With e below 1, the perihelion distance a(1 - e) stays above
    // zero.
    if (!(*e >= 0 && *e < 1) || !(*a >= kLeastAsteroidAxis && *a <= kLargestAsteroidAxis) || std::abs(*h) > 50
        || std::abs(*slope) > 5)
        return std::nullopt;
    if (!DegreesWithin(m, 360) || !DegreesWithin(peri, 360) || !DegreesWithin(node, 360) || !DegreesWithin(incl, 180))
        return std::nullopt;
    MinorBody body;
    body.kind = MinorKind::Asteroid;
    body.orbit.perihelionDistance = *a * (1 - *e);
    body.orbit.eccentricity = *e;
    body.orbit.perihelionArgument = astro::Rad(*peri);
    body.orbit.ascendingNode = astro::Rad(*node);
    body.orbit.inclination = astro::Rad(*incl);
    // The perihelion nearest the epoch, by the mean motion of a.
    const double motion = astro::kGaussK / std::pow(*a, 1.5); // radians a day
    // Brought into -pi..pi, so an anomaly of 350 degrees counts as -10: with a = 1 the perihelion
    // then falls about 10.1 days after the epoch, not 355 days before it.
    const double anomaly = std::remainder(astro::Rad(*m), astro::kTwoPi);
    body.orbit.perihelionJd = *epoch - anomaly / motion;
    body.absoluteMagnitude = *h;
    body.slope = *slope;
    if (!astro::AreUsable(body.orbit))
        return std::nullopt;
    SetNames(packed, Columns(line, 167, 194), body);
    // fromUtf8 puts the replacement character where bytes are not valid UTF-8, so this refuses a
    // line whose name is damaged.
    if (body.designation.isEmpty() || body.designation.contains(QChar::ReplacementCharacter)
        || body.name.contains(QChar::ReplacementCharacter))
        return std::nullopt;
    body.line = LineText(line);
    return body;
}

} // namespace nokra
