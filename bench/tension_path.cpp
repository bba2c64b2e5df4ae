// The two searches for the critical staggered path of a bolted tension plate:
// the exact least chain and the genetic search, over staggered bolt patterns
// of 5, 10, 20 and 40 holes (d 22 holes, pitch and gauge 70 mm, every other
// column half a gauge lower). A click on "Calculate An" runs both: the exact
// search should stay under 1 ms at 20 holes and the genetic one under 50 ms.
#include <benchmark/benchmark.h>

#include "core/tension/net_area.h"

using namespace kelvaron::tension;

namespace {

struct Pattern {
    std::vector<PlateHole> holes;
    double height = 0.0;
};

// `count` holes in rows of five, column after column.
Pattern staggered_pattern(int count)
{
    constexpr int kRows = 5;
    constexpr double kPitch = 70.0, kGauge = 70.0, kEdge = 40.0, kHole = 22.0;
    Pattern p;
    p.height = 2 * kEdge + (kRows - 1) * kGauge + kGauge / 2;
    for (int i = 0; i < count; ++i) {
        const int column = i / kRows, row = i % kRows;
        p.holes.push_back({kEdge + column * kPitch, kEdge + row * kGauge + (column % 2 ? kGauge / 2 : 0.0), kHole});
    }
    return p;
}

void BM_LeastChain(benchmark::State& state)
{
    const Pattern p = staggered_pattern(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(least_chain(p.holes, 10.0, p.height));
}

void BM_GeneticSearch(benchmark::State& state)
{
    const Pattern p = staggered_pattern(static_cast<int>(state.range(0)));
    kelvaron::optimise::RandomEngine random(1);
    for (auto _ : state) benchmark::DoNotOptimize(find_critical_path(p.holes, 10.0, p.height, random));
}

}  // namespace

BENCHMARK(BM_LeastChain)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GeneticSearch)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
