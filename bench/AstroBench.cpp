// The engine's costs per call. Targets on the development machine: one
// PlanetsEquatorial at most 5 us, one complete Today scan at most 2 ms.
#include "astro/Planets.h"
#include "astro/TodayScan.h"

#include <benchmark/benchmark.h>

namespace {

void PlanetsEquatorial(benchmark::State& state)
{
    nokra::astro::DateTime utc;
    nokra::astro::SetDateTime(utc, 2003, 3, 21, 12, 0, 0);
    for (auto _ : state) {
        auto places = nokra::astro::PlanetsEquatorial(utc);
        benchmark::DoNotOptimize(places);
        utc.minute = static_cast<std::uint16_t>((utc.minute + 1) % 60);
    }
}
BENCHMARK(PlanetsEquatorial)->Unit(benchmark::kMicrosecond);

void TodayScan(benchmark::State& state)
{
    for (auto _ : state) {
        auto list = nokra::astro::RunTodayScan(2003, 3, 21, nokra::astro::TodayPlace{});
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(TodayScan)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
