/*
 * Sums trigonometric series term by term on top of whatever the accumulator already holds, so a
 * caller can start from a polynomial part and chain several tables.
 */
#include "astro/Series.h"

#include <cmath>

namespace nokra::astro {

void AddSineSeries(double t, double& accumulator, const SeriesTerm* table, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        accumulator += table[i].amplitude * std::sin(table[i].phase + table[i].rate * t);
}

void AddCosineSeries(double t, double& accumulator, const SeriesTerm* table, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        accumulator += table[i].amplitude * std::cos(table[i].phase + table[i].rate * t);
}

} // namespace nokra::astro
