/*
 * Times the move rule at two levels: directly on plain colour arrays, and through the scan that
 * looks for a possible move among manikin components. The first needs no engine objects. The
 * second builds its manikins in the static world, which it resets before and after.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "gameplay/manikin/Manikin.h"
#include "gameplay/manikin/ManikinsUtility.h"

using namespace Woolvane;

namespace {

class BenchManikin : public Manikin {
protected:
    // Left empty so that the class can be created without building a view; only the colours matter
    // here.
    void DoSetupView() override {}
};

// The move rule on one pair of stacks, cycling through 16 pairs of legal and refused moves
// (runs of 1 to 3, room of 0 to 4, locked slots).
void BM_MoveRule(benchmark::State& state) {
    using Stack = std::array<int32_t, 4>;
    // Each pair is source, then target, with the bottom slot first; 0 is an empty slot and -1 a
    // locked one. In the first pair the run 2, 2 can go onto the single 2.
    const std::array<std::pair<Stack, Stack>, 16> pairs = {{
        {{1, 2, 2, 0}, {2, 0, 0, 0}}, {{1, 2, 2, 0}, {3, 0, 0, 0}}, {{1, 2, 2, 2}, {2, 2, 0, 0}},
        {{4, 1, 1, 1}, {0, 0, 0, 0}}, {{1, 2, 3, 4}, {4, 0, 0, 0}}, {{0, 0, 0, 0}, {1, 0, 0, 0}},
        {{3, 3, 3, 0}, {1, 2, 3, 4}}, {{2, 2, -1, -1}, {2, 0, 0, 0}}, {{3, 2, 2, 2}, {0, 0, -1, -1}},
        {{5, 5, 6, 6}, {6, 6, 0, 0}}, {{7, 8, 9, 9}, {9, 0, 0, 0}}, {{1, 1, 0, 0}, {1, 0, 0, -1}},
        {{6, 6, 6, 0}, {6, 6, 6, 0}}, {{2, 3, 4, 5}, {6, 7, 0, 0}}, {{9, 0, 0, 0}, {0, 0, 0, 0}},
        {{1, 2, 1, 2}, {2, 1, 2, 1}},
    }};
    ManikinTransitionParam param;
    size_t i = 0;
    for (auto _ : state) {
        // The mask wraps the index because there are 16 pairs, a power of two: 15 is followed by
        // 16 & 15 = 0. A different number of pairs needs a different mask.
        const auto& [from, to] = pairs[i++ & 15];
        benchmark::DoNotOptimize(ColorStack::CalculateCanPerformTransition(from, to, param));
        benchmark::DoNotOptimize(param);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MoveRule);

// The dead-end scan over 12 live manikins in a position without any move, so every ordered pair
// is tried (132 pairs).
void BM_NoMovesScan12(benchmark::State& state) {
    Engine::World::Reset();
    // No stack has an empty slot, so nothing can be received.
    const std::vector<std::vector<int32_t>> stacks = {
        {1, 2, 3, 4}, {2, 3, 4, 5}, {3, 4, 5, 6}, {4, 5, 6, 7}, {5, 6, 7, 8}, {6, 7, 8, 9},
        {7, 8, 9, 1}, {8, 9, 1, 2}, {9, 1, 2, 3}, {1, 3, 5, 7}, {2, 4, 6, 8}, {-1, -1, -1, -1}};
    std::vector<Manikin*> manikins;
    for (const auto& stack : stacks) {
        auto* manikin = Engine::GameObject::Create("Manikin")->AddComponent<BenchManikin>();
        manikin->Setup(stack, nullptr, {}, nullptr);
        manikins.push_back(manikin);
    }
    // A position with a move could end the scan early and make it look faster than a full one.
    if (ManikinsUtility::HasAvailableTransition(manikins)) state.SkipWithError("the position has a move");
    for (auto _ : state) {
        benchmark::DoNotOptimize(ManikinsUtility::HasAvailableTransition(manikins));
    }
    state.SetItemsProcessed(state.iterations());
    Engine::World::Reset();
}
BENCHMARK(BM_NoMovesScan12);

}  // namespace
