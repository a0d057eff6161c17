// The challenges' configuration: the shipped list (every limit proven by the solver, colour
// counts growing, unlocks every two or three levels, hand-made layouts that fit), and entries
// that do not read, which are named and left out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "gameplay/grid/LevelGridLayoutsConfig.h"
#include "gameplay/rules/LevelConfig.h"
#include "gameplay/rules/LevelConfigExt.h"
#include "meta/challenges/ChallengesConfig.h"
#include "support/GameTest.h"
#include "support/LevelSolver.h"
#include "support/LogCapture.h"

namespace Woolvane {
namespace {

// Exercises the two ways into ChallengesConfig: Load for the shipped list, and Read for JSON held
// in memory along with the file name its warnings quote. The first test walks the list in order
// and carries the last colour count and unlock level along, so the order of the entries is itself
// under test. Both tests set up the log capture before any reading, because a dropped entry leaves
// no other trace than a shorter list and a warning.
class ChallengesConfigTest : public Testing::GameTest {};

TEST_F(ChallengesConfigTest, TheShippedChallengesAreProvenByTheSolverAndGrowInColours) {
    LogCapture log;
    const ChallengesConfig config = ChallengesConfig::Load();
    EXPECT_FALSE(log.Has(Engine::LogLevel::Warning, {"Challenges"})) << "every entry reads";
    // The front and back of colourCounts are read after the loop, so an empty list has to end the
    // test here.
    ASSERT_GE(config.ConfigList.size(), 20u);
    const LevelGridLayoutsConfig layouts = LevelGridLayoutsConfig::Load();

    const TestSupport::LevelSolver solver;
    // The -1 never enters the arithmetic, since the first entry takes its own branch of the unlock
    // check.
    int moves = 0, times = 0, onLayouts = 0, previousColours = 0, previousUnlock = -1;
    std::vector<int> colourCounts;
    for (size_t i = 0; i < config.ConfigList.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "challenge " << i);
        const ChallengeConfigEntry& entry = config.ConfigList[i];
        LevelConfig level;
        std::string error;
        ASSERT_TRUE(LevelConfig::TryFromJson(entry.RawLevelConfig(), level, error)) << error;
        const int colours = LevelConfigExt::GetColorsCount(level);
        EXPECT_GE(colours, previousColours) << "colours never drop";
        previousColours = colours;
        colourCounts.push_back(colours);

        // The first challenge opens at exactly 4, so the second must open at 6 or 7; equal or
        // falling unlock levels fail.
        EXPECT_TRUE(i == 0 ? entry.RequiredMinLevelIndex == 4
                           : entry.RequiredMinLevelIndex - previousUnlock == 2 ||
                                 entry.RequiredMinLevelIndex - previousUnlock == 3)
            << "unlocks at " << entry.RequiredMinLevelIndex << " after " << previousUnlock;
        previousUnlock = entry.RequiredMinLevelIndex;

        // A negative index means no hand-made layout. It is ruled out before the cast to size_t,
        // which would turn -1 into a huge index.
        if (entry.LevelGridLayoutIndex() >= 0) {
            ++onLayouts;
            ASSERT_LT(static_cast<size_t>(entry.LevelGridLayoutIndex()), layouts.LayoutList().size());
            EXPECT_EQ(layouts.LayoutList()[static_cast<size_t>(entry.LevelGridLayoutIndex())].ManikinsCount,
                      static_cast<int>(level.Manikins.size()))
                << "the layout fits the level";
        }

        const std::optional<int> shortest = solver.ShortestSolution(level.Manikins);
        // Both branches below dereference the result, so a level without a solution must stop the
        // test.
        ASSERT_TRUE(shortest.has_value()) << "the level can be won";
        if (entry.ChallengeType() == ChallengeType::Moves) {
            ++moves;
            const int margin = entry.MovesCount() - *shortest;
            EXPECT_GE(margin, 1) << "the shortest win of " << *shortest << " moves fits " << entry.MovesCount();
            // The division is whole: a shortest win of 14 moves allows a margin of 2 + 2 = 4, so
            // limits of 15 to 18 pass.
            EXPECT_LE(margin, 2 + *shortest / 6) << "a small margin, not a generous one";
        } else {
            ++times;
            EXPECT_GE(entry.TimeInSeconds(), *shortest * 2) << "two seconds a move of the shortest win";
        }
    }
    EXPECT_EQ(colourCounts.front(), 4);
    EXPECT_EQ(colourCounts.back(), 9);
    EXPECT_GE(moves, 9);
    EXPECT_GE(times, 9);
    EXPECT_GE(onLayouts, 3);
}

TEST_F(ChallengesConfigTest, AnEntryThatDoesNotReadIsNamedAndLeftOut) {
    const std::string good = R"({"Manikins":[[1,1,2,2],[2,2,1,1],[0,0,0,0]]})";
    // The given keys replace those of a valid moves challenge, so each case breaks one thing; an
    // empty object leaves the entry valid.
    auto entry = [&](nlohmann::json level) {
        nlohmann::json config = {{"RawLevelConfig", good}, {"ChallengeType", 0}, {"MovesCount", 5}};
        config.update(level);
        return nlohmann::json{{"RequiredMinLevelIndex", 4}, {"challengeLevelConfig", config}};
    };
    struct Case {
        const char* name;
        nlohmann::json entry;
        const char* named;
    };
    // The uneven colours have five 1s and three 2s, where the valid level has four of each. The
    // time case still carries MovesCount 5, which must not count as its limit. An entry that is no
    // object has no field to blame, so its position is named.
    const Case cases[] = {
        {"a level that is not JSON", entry({{"RawLevelConfig", "{\"Manikins\":["}}), "RawLevelConfig"},
        {"colours that are not full sets", entry({{"RawLevelConfig", R"({"Manikins":[[1,1,2,2],[2,1,1,1]]})"}}),
         "RawLevelConfig"},
        {"a moves challenge without moves", entry({{"MovesCount", 0}}), "MovesCount"},
        {"a time challenge without seconds", entry({{"ChallengeType", 1}}), "TimeInSeconds"},
        {"a question-layer challenge", entry({{"ChallengeType", 2}}), "ChallengeType"},
        {"a number as text", entry({{"MovesCount", "5"}}), "MovesCount"},
        {"no level at all", nlohmann::json{{"RequiredMinLevelIndex", 4}}, "challengeLevelConfig"},
        {"a negative unlock", nlohmann::json{{"RequiredMinLevelIndex", -1}}, "RequiredMinLevelIndex"},
        {"not an object", 7, "ConfigList[1]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        // The broken entry stands between two good ones, which makes it ConfigList[1] and shows
        // that reading goes on after it.
        const nlohmann::json json = {{"ConfigList", {entry(nlohmann::json::object()), c.entry, entry({{"ChallengeType", 1}, {"TimeInSeconds", 40}})}}};
        const ChallengesConfig config = ChallengesConfig::Read(json, "challenges.json");
        ASSERT_EQ(config.ConfigList.size(), 2u);
        EXPECT_EQ(config.ConfigList[1].ChallengeType(), ChallengeType::Time);
        // The type alone would not tell the last entry from the broken time challenge; the 40
        // seconds do.
        EXPECT_EQ(config.ConfigList[1].TimeInSeconds(), 40);
        EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"Challenges: ", "challenges.json", c.named, "left out"}))
            << "named in the log";
    }
}

}  // namespace
}  // namespace Woolvane
