// How often the generator deals a level that cannot be won, per colour count: each iteration
// deals one level and searches it, and the counters give the share of deals that cannot be won,
// without and with the extra manikin (fully opened it is one more empty manikin; opening slots
// only adds room, so a level it can win is one it can win once all four slots are open). A fixed
// seed and a fixed number of deals make the shares repeat from run to run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>

#include "engine/Random.h"
#include "gameplay/rules/LevelConfigGenerator.h"
#include "support/LevelSolver.h"

using namespace Woolvane;

namespace {

void BM_UnsolvableDeals(benchmark::State& state) {
    const auto colors = static_cast<int32_t>(state.range(0));
    const TestSupport::LevelSolver solver;
    Engine::Random::InitState(20240611);
    int unsolvable = 0;
    int unsolvableWithExtra = 0;
    size_t mostPositions = 0;
    for (auto _ : state) {
        LevelConfig level = LevelConfigGenerator::GenerateLevelConfig(colors);
        auto result = solver.Solve(level.Manikins);
        mostPositions = std::max(mostPositions, result.positions);
        if (result.decided && !result.solvable) {
            ++unsolvable;
            level.Manikins.push_back({0, 0, 0, 0});
            result = solver.Solve(level.Manikins);
            if (!result.solvable) ++unsolvableWithExtra;
        }
        if (!result.decided) {
            state.SkipWithError("the search gave up before deciding; the shares would be wrong");
            break;
        }
    }
    state.counters["unsolvable"] = benchmark::Counter(unsolvable, benchmark::Counter::kAvgIterations);
    state.counters["unsolvable_with_extra"] =
        benchmark::Counter(unsolvableWithExtra, benchmark::Counter::kAvgIterations);
    state.counters["most_positions"] = static_cast<double>(mostPositions);
}
BENCHMARK(BM_UnsolvableDeals)
    ->DenseRange(LevelConfigGenerator::ColorsCountMin, LevelConfigGenerator::ColorCountMax)
    ->Iterations(10000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
