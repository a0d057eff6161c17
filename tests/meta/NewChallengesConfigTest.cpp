// The new-challenge ladders' shipped configurations (every move limit proven by the solver,
// every question-layer level winnable, the patterns of the two kinds only) and level entries that
// do not read, which are named and left out.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "gameplay/rules/LevelConfig.h"
#include "meta/newchallenges/NewChallengesConfig.h"
#include "meta/newchallenges/NewChallengesService.h"
#include "support/GameTest.h"
#include "support/LevelSolver.h"
#include "support/LogCapture.h"

namespace Woolvane {
namespace {

class NewChallengesConfigTest : public Testing::GameTest {};

TEST_F(NewChallengesConfigTest, TheShippedLaddersAreValidAndTheirLevelsProvenByTheSolver) {
    const TestSupport::LevelSolver solver;
    // Both ladders go through the same checks, and the trace names the asset that fails.
    for (const char* asset : {NewChallengesService::AssetNewChallenge, NewChallengesService::AssetTogether}) {
        SCOPED_TRACE(asset);
        // The capture has to exist before Load, as the warnings come while the entries are read.
        // An entry left out would otherwise show only as a shorter list, which could still pass
        // the size checks below.
        LogCapture log;
        const NewChallengesConfig config = NewChallengesConfig::Load(asset);
        EXPECT_FALSE(log.Has(Engine::LogLevel::Warning, {"New Challenges"})) << "every entry reads";
        EXPECT_EQ(config.Problem(), "");
        ASSERT_GE(config._levelsMoves.size(), 12u);
        ASSERT_GE(config._levelsQuestionLayers.size(), 8u);
        for (size_t i = 0; i < config._levelsMoves.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "move level " << i);
            // The solver works on the plain level, so the stored entry is first copied into one,
            // the moves and manikins together.
            ChallengeLevelConfigPlain level;
            level.CopyData(config._levelsMoves[i]);
            // The limit is measured against the shortest win the solver finds; a level without one
            // stops the test before the value is read.
            const std::optional<int> shortest = solver.ShortestSolution(level.LevelConfig.Manikins);
            ASSERT_TRUE(shortest.has_value());
            const int margin = level.MovesCount - *shortest;
            EXPECT_GE(margin, 1) << "the shortest win of " << *shortest << " fits " << level.MovesCount;
            // The allowance grows by one for each six moves, in whole numbers. A shortest win of
            // 12 allows 2 + 12 / 6 = 4 spare moves, a limit of 13 to 16; one of 5 allows only 2, a
            // limit of 6 or 7.
            EXPECT_LE(margin, 2 + *shortest / 6) << "a small margin";
        }
        for (size_t i = 0; i < config._levelsQuestionLayers.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "question-layer level " << i);
            ChallengeLevelConfigPlain level;
            level.CopyData(config._levelsQuestionLayers[i]);
            EXPECT_EQ(level.ChallengeType, ChallengeType::QuestionLayers);
            // These levels are not measured against a move limit; it is enough that a win exists.
            EXPECT_TRUE(solver.Solve(level.LevelConfig.Manikins).solvable);
        }
    }
}

// Each faulty entry sits between two good ones, which shows that reading goes on after it.
TEST_F(NewChallengesConfigTest, ALevelThatDoesNotReadIsNamedAndLeftOut) {
    // Two colours with four pieces each and an empty manikin, not yet sorted: the smallest change
    // to it gives the faults below.
    const std::string good = R"({"Manikins":[[1,1,2,2],[2,2,1,1],[0,0,0,0]]})";
    struct Case {
        const char* name;
        nlohmann::json level;
        // The part of the warning that must point to the fault: the entry's place in the list, the
        // field, or both.
        const char* named;
    };
    // The colour case holds five pieces of 1 and three of 2, so neither makes full sets of four.
    // The case without moves has a good layout and fails only for its missing count.
    const Case cases[] = {
        {"not JSON", {{"RawLevelConfig", "{\"Manikins\":["}, {"MovesCount", 5}}, "LevelsMoves[1].RawLevelConfig"},
        {"not full colour sets", {{"RawLevelConfig", R"({"Manikins":[[1,1,2,2],[2,1,1,1]]})"}, {"MovesCount", 5}},
         "RawLevelConfig"},
        {"solved already", {{"RawLevelConfig", R"({"Manikins":[[1,1,1,1],[0,0,0,0]]})"}, {"MovesCount", 5}},
         "RawLevelConfig"},
        {"no moves", {{"RawLevelConfig", good}}, "MovesCount"},
        {"a layout below -1", {{"RawLevelConfig", good}, {"MovesCount", 5}, {"LevelGridLayoutIndex", -2}},
         "LevelGridLayoutIndex"},
        {"not an object", 3, "LevelsMoves[1]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        // The faulty level has index 1 in its list, the place its warning gives. The
        // question-layer entry carries no move count and is still read, so that field is required
        // of the move levels only.
        const nlohmann::json json = {
            {"RepeatPattern", {0, 2}},
            {"LevelsMoves", {{{"RawLevelConfig", good}, {"MovesCount", 4}}, c.level, {{"RawLevelConfig", good}, {"MovesCount", 6}}}},
            {"LevelsQuestionLayers", {{{"RawLevelConfig", good}}}}};
        const NewChallengesConfig config = NewChallengesConfig::Read(json, "ladder.json");
        ASSERT_EQ(config._levelsMoves.size(), 2u);
        // The good level behind the faulty one moves up from index 2 to 1, recognised by its 6
        // moves.
        EXPECT_EQ(config._levelsMoves[1].MovesCount, 6);
        EXPECT_EQ(config._levelsQuestionLayers.size(), 1u);
        EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"New Challenges: ", "ladder.json", c.named, "left out"}));
    }
    LogCapture log;
    // A ladder file that does not exist gives an invalid configuration and a warning, not an
    // exception.
    EXPECT_FALSE(NewChallengesConfig::Load("config/NoSuchLadder.json").IsValid());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"New Challenges: ", "NoSuchLadder"}));
}

}  // namespace
}  // namespace Woolvane
