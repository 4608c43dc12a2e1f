/*
 * Turns one line of fixed columns into a comet with its orbit, or into nothing. ReadCometLine
 * checks the fields before it fills the body, and SplitName then parts the text at the end of the
 * line into designation and name. The perihelion time comes straight from the date in the line, so
 * no anomaly has to be converted.
 */
#include "catalogue/CometElements.h"

#include "astro/Angles.h"
#include "astro/TimeArguments.h"
#include "catalogue/FixedColumns.h"

#include <QRegularExpression>

namespace nokra {
namespace {

// "1P/Halley", "73P-B/Schwassmann-Wachmann": a numbered periodic comet's
// number is its designation; "C/2023 A3 (Tsuchinshan-ATLAS)": the name is
// in brackets after it.
void SplitName(const QString& text, MinorBody& body)
{
    // Tried first: digits, then P, D or I, an optional fragment such as "-B", and a slash. "C/2023
    // A3" has no leading number and falls through to the bracketed form.
    static const QRegularExpression numbered(QStringLiteral(R"(^(\d+[PDI](?:-[A-Z]+)?)/(.*)$)"));
    static const QRegularExpression bracketed(QStringLiteral(R"(^(.*?)\s*\((.*)\)$)"));
    if (const QRegularExpressionMatch m = numbered.match(text); m.hasMatch()) {
        body.designation = m.captured(1);
        body.name = m.captured(2).trimmed();
    } else if (const QRegularExpressionMatch b = bracketed.match(text); b.hasMatch()) {
        body.designation = b.captured(1).trimmed();
        body.name = b.captured(2).trimmed();
    } else {
        // Neither form matched: the whole text is the designation and the name stays empty.
        body.designation = text;
    }
}

} // namespace

std::optional<MinorBody> ReadCometLine(std::string_view line)
{
    const auto year = WholeNumberIn(Columns(line, 15, 18));
    const auto month = WholeNumberIn(Columns(line, 20, 21));
    const auto day = NumberIn(Columns(line, 23, 29));
    const auto q = NumberIn(Columns(line, 31, 39));
    const auto e = NumberIn(Columns(line, 42, 49));
    const auto peri = NumberIn(Columns(line, 52, 59));
    const auto node = NumberIn(Columns(line, 62, 69));
    const auto incl = NumberIn(Columns(line, 72, 79));
    const auto g = NumberIn(Columns(line, 92, 95));
    const auto k = NumberIn(Columns(line, 97, 100));
    const std::string_view names = Columns(line, 103, 158);
    if (!year || !month || !day || !q || !e || !g || !k || names.empty())
        return std::nullopt;
    // The day carries a fraction for the time of day, so the bound is below 32 and 31.9 still
    // passes.
    if (*month < 1 || *month > 12 || *day < 0 || *day >= 32 || *year < -4000 || *year > 9999)
        return std::nullopt;
    if (!DegreesWithin(peri, 360) || !DegreesWithin(node, 360) || !DegreesWithin(incl, 180))
        return std::nullopt;
    // Unlike an asteroid's, e may be 1 or more here. The negated tests also refuse a NaN.
    if (!(*q >= kLeastCometPerihelion && *q <= kLargestCometPerihelion) || !(*e >= 0 && *e < kCometEccentricityBound))
        return std::nullopt;
    MinorBody body;
    body.kind = MinorKind::Comet;
    body.orbit.perihelionDistance = *q;
    body.orbit.eccentricity = *e;
    body.orbit.perihelionArgument = astro::Rad(*peri);
    body.orbit.ascendingNode = astro::Rad(*node);
    body.orbit.inclination = astro::Rad(*incl);
    body.orbit.perihelionJd = astro::JulianDayOfCalendar(*year, *month, *day);
    // For an asteroid these two fields hold H and G instead, so kind tells which pair they are.
    body.absoluteMagnitude = *g;
    body.slope = *k;
    if (!astro::AreUsable(body.orbit) || std::abs(*g) > 50 || std::abs(*k) > 50)
        return std::nullopt;
    const QString text = QString::fromUtf8(names.data(), static_cast<qsizetype>(names.size()));
    if (text.contains(QChar::ReplacementCharacter))
        return std::nullopt;
    SplitName(text, body);
    // A text that is only a bracketed name, such as "(Halley)", leaves the designation empty and
    // is refused here.
    if (body.designation.isEmpty())
        return std::nullopt;
    body.line = LineText(line);
    return body;
}

} // namespace nokra
