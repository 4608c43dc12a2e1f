#pragma once

#include "astro/Angles.h"

#include <array>
#include <cstddef>

namespace nokra::astro {

// One term of a trigonometric series: amplitude a, phase p and rate k, the
// term being a * sin(p + k * t) or a * cos(p + k * t). Phases and rates are
// radians (per unit of t); the amplitude is radians for angular series and a
// plain number otherwise.
struct SeriesTerm {
    double amplitude;
    double phase;
    double rate;
};

template <std::size_t N>
using SeriesTable = std::array<SeriesTerm, N>;

// A table written in degrees, with angular amplitudes, converted to radians.
template <std::size_t N>
constexpr SeriesTable<N> AngularAmplitudes(const SeriesTable<N>& degrees)
{
    SeriesTable<N> table{};
    for (std::size_t i = 0; i < N; ++i)
        table[i] = {Rad(degrees[i].amplitude), Rad(degrees[i].phase), Rad(degrees[i].rate)};
    return table;
}

// A table written in degrees whose amplitudes are plain numbers.
template <std::size_t N>
constexpr SeriesTable<N> PlainAmplitudes(const SeriesTable<N>& degrees)
{
    SeriesTable<N> table{};
    for (std::size_t i = 0; i < N; ++i)
        table[i] = {degrees[i].amplitude, Rad(degrees[i].phase), Rad(degrees[i].rate)};
    return table;
}

// Adds the terms in table order to the accumulator.
void AddSineSeries(double t, double& accumulator, const SeriesTerm* table, std::size_t count);
void AddCosineSeries(double t, double& accumulator, const SeriesTerm* table, std::size_t count);

template <std::size_t N>
void AddSineSeries(double t, double& accumulator, const SeriesTable<N>& table)
{
    AddSineSeries(t, accumulator, table.data(), N);
}

template <std::size_t N>
void AddCosineSeries(double t, double& accumulator, const SeriesTable<N>& table)
{
    AddCosineSeries(t, accumulator, table.data(), N);
}

} // namespace nokra::astro
