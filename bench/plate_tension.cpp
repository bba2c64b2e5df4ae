// The searches for the least net section of a bolted tension plate, run on
// the user's click, over the sample plate of two holes, the four-hole
// zig-zag and staggered patterns of 5 to 40 holes (d 22, pitch and gauge
// 70 mm, every other column half a gauge lower):
// - the plate-strength check of the comprehensive bolt-connection
//   calculator: its genetic search (200 paths over 500 generations, 100,000
//   scorings) and the whole evaluation (columns, search and exact least
//   chain), both well under 100 ms;
// - "Calculate An" of the tension-path window: the exact least chain, under
//   1 ms at 20 holes, and its genetic search, under 50 ms.
#include <benchmark/benchmark.h>

#include "core/bolted/plate_tension.h"
#include "core/tension/net_area.h"

using namespace kelvaron::bolted;

namespace {

struct Pattern {
    std::vector<PlateHole> holes;
    double height = 0.0;
};

// The sample plate (2), the zig-zag (4), or `count` holes in rows of five,
// column after column.
Pattern pattern(int count)
{
    if (count == 2) return {{{20, 25, 20}, {80, 25, 20}}, 50.0};
    if (count == 4) return {{{50, 240, 22}, {80, 180, 22}, {50, 120, 22}, {80, 60, 22}}, 300.0};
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

void BM_PlateGeneticSearch(benchmark::State& state)
{
    const Pattern p = pattern(static_cast<int>(state.range(0)));
    kelvaron::optimise::RandomEngine random(1);
    for (auto _ : state) benchmark::DoNotOptimize(genetic_path_search(p.holes, 10.0, p.height, random));
}

void BM_PlateTensionCheck(benchmark::State& state)
{
    const Pattern p = pattern(static_cast<int>(state.range(0)));
    PlateTensionInput in;
    in.width = 1000.0;
    in.height = p.height;
    in.thickness = 10.0;
    in.fy = 240.0;
    in.fu = 400.0;
    in.tu = 100.0;
    in.holes = p.holes;
    kelvaron::optimise::RandomEngine random(1);
    for (auto _ : state) benchmark::DoNotOptimize(evaluate_plate_tension(in, random));
}

void BM_LeastChain(benchmark::State& state)
{
    const Pattern p = pattern(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(kelvaron::tension::least_chain(p.holes, 10.0, p.height));
}

void BM_GeneticSearch(benchmark::State& state)
{
    const Pattern p = pattern(static_cast<int>(state.range(0)));
    kelvaron::optimise::RandomEngine random(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(kelvaron::tension::find_critical_path(p.holes, 10.0, p.height, random));
}

}  // namespace

BENCHMARK(BM_PlateGeneticSearch)->Arg(2)->Arg(4)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlateTensionCheck)->Arg(2)->Arg(4)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeastChain)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GeneticSearch)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
