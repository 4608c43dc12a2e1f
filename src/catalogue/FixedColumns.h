#pragma once

#include <QByteArray>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace nokra {

// The text of columns first..last (counted from 1, as the Minor Planet
// Center's format descriptions count them) without its spaces; empty when
// the line is shorter.
inline std::string_view Columns(std::string_view line, std::size_t first, std::size_t last)
{
    if (line.size() < first)
        return {};
    std::string_view field = line.substr(first - 1, last - first + 1);
    while (!field.empty() && field.front() == ' ')
        field.remove_prefix(1);
    while (!field.empty() && (field.back() == ' ' || field.back() == '\r' || field.back() == '\n'))
        field.remove_suffix(1);
    return field;
}

// A finite number filling the whole field, or nothing.
inline std::optional<double> NumberIn(std::string_view field)
{
    if (field.empty())
        return std::nullopt;
    if (field.front() == '+')
        field.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

inline std::optional<int> WholeNumberIn(std::string_view field)
{
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (field.empty() || error != std::errc() || end != field.data() + field.size())
        return std::nullopt;
    return value;
}

// An angle read, within 0..largest degrees.
inline bool DegreesWithin(std::optional<double> angle, double largest)
{
    return angle && *angle >= 0 && *angle <= largest;
}

// The line as stored: without its line end and trailing spaces (the
// leading ones are columns).
inline QByteArray LineText(std::string_view line)
{
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\n'))
        line.remove_suffix(1);
    return QByteArray(line.data(), static_cast<qsizetype>(line.size()));
}

} // namespace nokra
