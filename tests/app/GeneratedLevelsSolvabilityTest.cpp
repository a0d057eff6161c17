// How often the generator deals a level that cannot be won, without and with the extra
// manikin (fully opened it is one more empty manikin; opening slots only adds room, so a level
// it can win is one it can win once all four slots are open). Prints the measured shares.
//
// WOOLVANE_SOLVER_SAMPLES sets the deals per colour count (default 10000).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "gameplay/rules/LevelConfigGenerator.h"
#include "engine/Random.h"
#include "support/LevelSolver.h"

namespace Woolvane {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int DefaultSamples = 1000;  // the sanitizers slow the search down tenfold
#else
constexpr int DefaultSamples = 10000;
#endif

int Samples() {
    const char* text = std::getenv("WOOLVANE_SOLVER_SAMPLES");
    const int samples = text ? std::atoi(text) : 0;
    return samples > 0 ? samples : DefaultSamples;
}

TEST(LevelSolverTest, TellsWinnableLevelsFromDeadOnes) {
    TestSupport::LevelSolver solver;
    const auto stuck = solver.Solve({{1, 2, 1, 2}, {2, 1, 2, 1}});
    EXPECT_TRUE(stuck.decided);
    EXPECT_FALSE(stuck.solvable);
    EXPECT_TRUE(solver.Solve({{1, 2, 1, 2}, {2, 1, 2, 1}, {0, 0, 0, 0}}).solvable);
    // Room only in the extra manikin's one open slot is not enough here.
    EXPECT_FALSE(solver.Solve({{1, 2, 1, 2}, {2, 1, 2, 1}, {0, -1, -1, -1}}).solvable);
    EXPECT_TRUE(solver.Solve({{1, 2, 1, 2}, {2, 1, 2, 1}, {0, 0, -1, -1}, {0, 0, -1, -1}}).solvable);
}

TEST(GeneratedLevelsSolvabilityTest, MeasuresTheShareOfDealsThatCannotBeWon) {
    const int samples = Samples();
    TestSupport::LevelSolver solver;
    Engine::Random::InitState(20240611);
    for (int32_t colors = LevelConfigGenerator::ColorsCountMin; colors <= LevelConfigGenerator::ColorCountMax;
         ++colors) {
        int unsolvable = 0;
        int unsolvableWithExtra = 0;
        int undecided = 0;
        size_t mostPositions = 0;
        for (int n = 0; n < samples; ++n) {
            LevelConfig level = LevelConfigGenerator::GenerateLevelConfig(colors);
            const auto plain = solver.Solve(level.Manikins);
            mostPositions = std::max(mostPositions, plain.positions);
            if (!plain.decided) ++undecided;
            if (plain.solvable) continue;
            ++unsolvable;
            std::printf("[ measure  ] cannot be won: %s\n", level.ToJson().c_str());
            level.Manikins.push_back({0, 0, 0, 0});
            const auto extra = solver.Solve(level.Manikins);
            if (!extra.decided) ++undecided;
            if (!extra.solvable) ++unsolvableWithExtra;
        }
        std::printf("[ measure  ] %d colours, %d deals: unsolvable %d (%.3f%%), with the extra manikin %d (%.3f%%);"
                    " undecided %d; most positions searched %zu\n",
                    colors, samples, unsolvable, 100.0 * unsolvable / samples, unsolvableWithExtra,
                    100.0 * unsolvableWithExtra / samples, undecided, mostPositions);
        EXPECT_EQ(undecided, 0);
        // The extra manikin never makes a level harder.
        EXPECT_LE(unsolvableWithExtra, unsolvable);
    }
}

}  // namespace
}  // namespace Woolvane
