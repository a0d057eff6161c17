// The shipped level lists: every level is correct and can be won, the tutorial levels fit
// their tutorials, and difficulty rises along each list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppConfig.h"
#include "gameplay/rules/LevelConfigExt.h"
#include "gameplay/rules/ColorStack.h"
#include "support/LevelSolver.h"
#include "support/LogCapture.h"

namespace Woolvane {
namespace {

struct List {
    std::string name;
    std::vector<std::string> texts;
};

std::vector<List> ShippedLists() {
    const AppConfig config = AppConfig::Load();
    return {{"default", config.RawLevelsConfigDefault().RawLevels},
            {"new", config.RawLevelsConfigNew().RawLevels},
            {"easy", {config.RawLevelSpecificEasy()}}};
}

LevelConfig Read(const std::string& text) {
    LevelConfig level;
    std::string error;
    EXPECT_TRUE(LevelConfig::TryFromJson(text, level, error)) << error << ": " << text;
    EXPECT_TRUE(LevelConfig::HasFullColorSets(level, error)) << error << ": " << text;
    return level;
}

TEST(PredefinedLevelsTest, EveryLevelIsCorrectAndCanBeWon) {
    TestSupport::LevelSolver solver;
    for (const List& list : ShippedLists()) {
        for (size_t i = 0; i < list.texts.size(); ++i) {
            SCOPED_TRACE(list.name + " level " + std::to_string(i + 1));
            const LevelConfig level = Read(list.texts[i]);
            EXPECT_TRUE(AppConfig::VerifyLevelConfig(level));
            EXPECT_FALSE(ColorStack::IsAllCompleted(level.Manikins));
            for (const auto& stack : level.Manikins) EXPECT_TRUE(ColorStack::CanBeSelected(stack));
            const auto result = solver.Solve(level.Manikins);
            EXPECT_TRUE(result.decided);
            EXPECT_TRUE(result.solvable);
        }
    }
}

TEST(PredefinedLevelsTest, VerifyingTheShippedLevelsFindsNothingWrong) {
    LogCapture log;
    AppConfig::Load().VerifyAllLevels();
    EXPECT_FALSE(log.Has(Engine::LogLevel::Warning, {"is not correct"}));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Info, {"Verified easy level"}));
}

TEST(PredefinedLevelsTest, TheTutorialLevelsFitTheirTutorials) {
    TestSupport::LevelSolver solver;
    for (const List& list : ShippedLists()) {
        if (list.name == "easy") continue;
        SCOPED_TRACE(list.name);
        ASSERT_GE(list.texts.size(), 30u);
        // Level 0: the single move from manikin 0 to manikin 1, the one the tutorial shows, wins.
        const auto afterTap = TestSupport::LevelSolver::Play(Read(list.texts[0]).Manikins, {{0, 1}});
        ASSERT_TRUE(afterTap.has_value());
        EXPECT_TRUE(ColorStack::IsAllCompleted(*afterTap));
        // Level 1: the tutorial moves 0 -> 2 and 1 -> 0 are legal and the level stays winnable.
        const auto afterTutorial = TestSupport::LevelSolver::Play(Read(list.texts[1]).Manikins, {{0, 2}, {1, 0}});
        ASSERT_TRUE(afterTutorial.has_value());
        EXPECT_TRUE(solver.Solve(*afterTutorial).solvable);
    }
}

TEST(PredefinedLevelsTest, DifficultyRisesAlongEachList) {
    TestSupport::LevelSolver solver;
    for (const List& list : ShippedLists()) {
        if (list.name == "easy") continue;
        SCOPED_TRACE(list.name);
        int32_t previousColors = 0;
        std::vector<size_t> positions;
        for (size_t i = 0; i < list.texts.size(); ++i) {
            const LevelConfig level = Read(list.texts[i]);
            const int32_t colors = LevelConfigExt::GetColorsCount(level);
            EXPECT_GE(colors, previousColors) << "level " << i + 1;
            previousColors = colors;
            positions.push_back(solver.Solve(level.Manikins).positions);
        }
        // The list ends near the generator's colour counts.
        EXPECT_GE(previousColors, 6);
        // The positions searched before a win grow from each third of the list to the next.
        const size_t third = positions.size() / 3;
        auto sum = [&](size_t from, size_t to) {
            size_t total = 0;
            for (size_t i = from; i < to; ++i) total += positions[i];
            return total;
        };
        EXPECT_LT(sum(0, third), sum(third, 2 * third));
        EXPECT_LT(sum(third, 2 * third), sum(2 * third, positions.size()));
    }
}

}  // namespace
}  // namespace Woolvane
