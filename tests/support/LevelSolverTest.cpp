// The tests' level solver: it tells a level that can be won from one that cannot, counting the
// room the extra manikin's open slots give. (How often generated deals cannot be won is measured
// by bench/GeneratedLevelsSolvabilityBench.cpp.)
#include "support/LevelSolver.h"

#include <gtest/gtest.h>

namespace Woolvane {
namespace {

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

}  // namespace
}  // namespace Woolvane
