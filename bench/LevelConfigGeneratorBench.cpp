/*
 * Times the dealing of random levels with 5 and with 9 colours. The shared random source is seeded
 * with a constant first, so each run starts from the same state.
 */
#include <benchmark/benchmark.h>

#include "gameplay/rules/LevelConfigGenerator.h"
#include "engine/Random.h"

using namespace Woolvane;

namespace {

// Dealing one level of the given colour count (redeals included).
void BM_GenerateLevel(benchmark::State& state) {
    Engine::Random::InitState(1);
    const auto colors = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        LevelConfig level = LevelConfigGenerator::GenerateLevelConfig(colors);
        benchmark::DoNotOptimize(level.Manikins.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GenerateLevel)->Arg(5)->Arg(9);

}  // namespace
