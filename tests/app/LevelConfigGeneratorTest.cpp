// The level generator: the dealing's invariants, the adaptive colour count and its stored
// streaks, and the stored generated level.
#include "gameplay/rules/LevelConfigGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "gameplay/rules/LevelConfigExt.h"
#include "engine/Random.h"
#include "framework/PrefsFixture.h"
#include "framework/Saves.h"
#include "support/LogCapture.h"

namespace Woolvane {
namespace {

// The adaptive count, the streaks and the generated level live in Saves, so these tests need the
// preferences fixture.
class LevelConfigGeneratorTest : public PrefsFixture {};

// The parameter is the number of colours to deal. Dealing takes it as an argument, so no stored
// preferences are involved.
class DealingTest : public ::testing::TestWithParam<int32_t> {};

TEST_P(DealingTest, EveryDealHoldsTheRightStacks) {
    const int32_t colors = GetParam();
    // Fixed seeds make every deal repeatable, and the trace below prints the seed and the level of
    // a failing one.
    for (uint32_t seed = 1; seed <= 2000; ++seed) {
        Engine::Random::InitState(seed);
        const LevelConfig level = LevelConfigGenerator::GenerateLevelConfig(colors);
        SCOPED_TRACE("seed " + std::to_string(seed) + ": " + level.ToJson());
        // Each colour brings one full manikin and two empty ones follow: 5 colours give 7 stacks,
        // 20 coloured layers and 8 empty ones.
        ASSERT_EQ(level.Manikins.size(), static_cast<size_t>(colors + 2));
        std::map<int32_t, int32_t> counts;
        for (int32_t m = 0; m < colors; ++m) {
            const auto& stack = level.Manikins[m];
            ASSERT_EQ(stack.size(), 4u);
            for (int32_t value : stack) {
                ASSERT_GE(value, 1);
                ASSERT_LE(value, 9);
                ++counts[value];
            }
            // No dealt manikin may be complete from the start, or part of the puzzle would already
            // be solved.
            ASSERT_FALSE(LevelConfigGenerator::IsFilledWithSingleNotEmptyColor(stack));
        }
        ASSERT_EQ(level.Manikins[colors], (std::vector<int32_t>{0, 0, 0, 0}));
        ASSERT_EQ(level.Manikins[colors + 1], (std::vector<int32_t>{0, 0, 0, 0}));
        // The coloured stacks hold 4 x colors layers, so this many different ids at four layers
        // each account for all of them.
        ASSERT_EQ(counts.size(), static_cast<size_t>(colors));  // distinct ids
        for (const auto& [id, count] : counts) ASSERT_EQ(count, 4) << "colour " << id;
        ASSERT_EQ(LevelConfigExt::GetColorsCount(level), colors);
    }
}

// 5 to 9 is the range the adaptive count moves in, and 2 is a small deal that can still be mixed.
// A count of 1 has its own test because it cannot avoid a complete manikin.
INSTANTIATE_TEST_SUITE_P(ColorCounts, DealingTest, ::testing::Values(2, 5, 6, 7, 8, 9));

// A deal of 5 uses five of the nine ids, so many deals are needed to see them all. The 0 in the
// expected set comes from the two empty stacks.
TEST(DealingTest, DrawsEveryColourIdAcrossDeals) {
    std::set<int32_t> seen;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        Engine::Random::InitState(seed);
        for (const auto& stack : LevelConfigGenerator::GenerateLevelConfig(5).Manikins) {
            seen.insert(stack.begin(), stack.end());
        }
    }
    EXPECT_EQ(seen, (std::set<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(DealingTest, OneColourCanOnlyGiveACompleteManikinAfterAllAttempts) {
    // One colour always fills its manikin: the last of the 100 attempts is kept.
    const LevelConfig level = LevelConfigGenerator::GenerateLevelConfig(1);
    // The drawn id is random, so the expected stack is built from the first layer of the result;
    // the check is that all four layers match it.
    EXPECT_EQ(level.Manikins, (std::vector<std::vector<int32_t>>{
                                  LevelConfigGenerator::CreateSingleColorManikin(level.Manikins[0][0]),
                                  {0, 0, 0, 0},
                                  {0, 0, 0, 0}}));
}

// A count as a test name: 42, Minus3.
std::string NumberName(int32_t value) { return value < 0 ? "Minus" + std::to_string(-value) : std::to_string(value); }

// Pairs the count passed to the generator with the count of colours found in the level, such as 42
// asked and 9 dealt.
struct ClampCase {
    int32_t asked;
    int32_t dealt;
};
// GoogleTest finds this function by its argument type and uses it to describe the parameter in its
// messages, in place of raw bytes.
void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.asked << " asked, " << c.dealt << " dealt"; }

class DealingClampTest : public ::testing::TestWithParam<ClampCase> {};

TEST_P(DealingClampTest, ACountBeyondTheColourIdsIsClampedWithALogLine) {
    LogCapture log;
    const LevelConfig level = LevelConfigGenerator::GenerateLevelConfig(GetParam().asked);
    EXPECT_EQ(LevelConfigExt::GetColorsCount(level), GetParam().dealt);
    EXPECT_EQ(level.Manikins.size(), static_cast<size_t>(GetParam().dealt + 2));
    // The warning quotes the count that was asked for, not the one dealt, so the log shows the bad
    // input.
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"Cannot deal " + std::to_string(GetParam().asked)}));
}

// 10 and 0 lie just outside the accepted 1 to 9; 42 and -3 lie well outside it.
INSTANTIATE_TEST_SUITE_P(Cases, DealingClampTest,
                         ::testing::Values(ClampCase{10, 9}, ClampCase{42, 9}, ClampCase{0, 1}, ClampCase{-3, 1}),
                         [](const ::testing::TestParamInfo<ClampCase>& info) {
                             // Test names may hold letters, digits and underscores but no minus
                             // sign, so -3 becomes AskedMinus3.
                             return "Asked" + NumberName(info.param.asked);
                         });

TEST(DealingTest, SingleColourHelpers) {
    EXPECT_EQ(LevelConfigGenerator::CreateSingleColorManikin(6), (std::vector<int32_t>{6, 6, 6, 6}));
    EXPECT_TRUE(LevelConfigGenerator::IsFilledWithSingleNotEmptyColor(std::vector<int32_t>{6, 6, 6, 6}));
    // Four equal zeros are an empty manikin, not a complete one, so equality of the layers alone
    // is not enough.
    EXPECT_FALSE(LevelConfigGenerator::IsFilledWithSingleNotEmptyColor(std::vector<int32_t>{0, 0, 0, 0}));
    EXPECT_FALSE(LevelConfigGenerator::IsFilledWithSingleNotEmptyColor(std::vector<int32_t>{6, 6, 6, 0}));
    // The odd layer sits at the bottom here and at the top in the line above, so both ends of the
    // stack are compared.
    EXPECT_FALSE(LevelConfigGenerator::IsFilledWithSingleNotEmptyColor(std::vector<int32_t>{1, 6, 6, 6}));
}

// ---- the adaptive colour count ----

struct Streaks {
    // The stored colour count, the streak length that triggers a change, and the current runs of
    // levels won with help and without it.
    int32_t count, required, used, none;
};

Streaks Stored() {
    return {Saves::ColorsCountToGenerate().Value(), Saves::RequiredBoostLevelsInRowCount().Value(),
            Saves::UsedBoostLevelsInRowCount().Value(), Saves::NoBoostLevelsInRowCount().Value()};
}

// Writes all four values together, so a case starts from a fully known state and not from
// defaults.
void Store(const Streaks& s) {
    Saves::ColorsCountToGenerate().SetValue(s.count);
    Saves::RequiredBoostLevelsInRowCount().SetValue(s.required);
    Saves::UsedBoostLevelsInRowCount().SetValue(s.used);
    Saves::NoBoostLevelsInRowCount().SetValue(s.none);
}

struct AdaptiveCase {
    std::string name;
    int32_t count;             // stored colour count before
    int32_t required;          // stored required streak length
    std::vector<bool> levels;  // won levels in order: true = with help (undo)
    int32_t expected;          // the next generated level's colour count
    bool updated;              // a new required length was drawn and both streaks reset
};
void PrintTo(const AdaptiveCase& c, std::ostream* os) {
    *os << c.count << " colours, streak of " << c.required << ", " << c.levels.size() << " levels";
}

// The fixture is already a GoogleTest test class, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second test base.
class AdaptiveColorsTest : public LevelConfigGeneratorTest, public ::testing::WithParamInterface<AdaptiveCase> {};

TEST_P(AdaptiveColorsTest, FollowsTheStreaks) {
    const AdaptiveCase& c = GetParam();
    Store({c.count, c.required, 0, 0});
    int32_t level = 40;
    for (bool helped : c.levels) LevelConfigGenerator::HandleUsingBoost(level++, helped);
    // Taken after the wins and before the calculation, so the else branch below proves that the
    // calculation itself leaves the streaks alone when nothing triggers.
    const Streaks before = Stored();

    EXPECT_EQ(LevelConfigGenerator::CalculateColorsCount(), c.expected);

    const Streaks after = Stored();
    EXPECT_EQ(after.count, c.expected);
    // The new length is drawn at random, so its range of 2 to 4 is checked and not one value. Both
    // streaks go back to 0, even where the count was already at its limit and stayed the same.
    if (c.updated) {
        EXPECT_GE(after.required, 2);
        EXPECT_LE(after.required, 4);
        EXPECT_EQ(after.used, 0);
        EXPECT_EQ(after.none, 0);
    } else {
        EXPECT_EQ(after.required, before.required);
        EXPECT_EQ(after.used, before.used);
        EXPECT_EQ(after.none, before.none);
    }
}

// A streak triggers when it equals the required length, not when it passes it. With 2 required,
// three helped wins leave the streak at 3 and the count at 7; two clean wins then reset it, bring
// the other streak to 2 and raise the count to 8. A stored count of 0 gives 5 and draws a length
// as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdaptiveColorsTest,
    ::testing::Values(AdaptiveCase{"FirstGenerationStartsAtFive", 0, 0, {}, 5, true},
                      AdaptiveCase{"ThreeHelpedLevelsTakeAColourAway", 7, 3, {true, true, true}, 6, true},
                      AdaptiveCase{"NeverBelowFiveButTheUpdateRuns", 5, 3, {true, true, true}, 5, true},
                      AdaptiveCase{"TwoCleanLevelsAddAColour", 8, 2, {false, false}, 9, true},
                      AdaptiveCase{"NeverAboveNineButTheUpdateRuns", 9, 2, {false, false}, 9, true},
                      AdaptiveCase{"AShortStreakChangesNothing", 7, 3, {true, true}, 7, false},
                      AdaptiveCase{"ABrokenStreakStartsAgain", 7, 3, {true, true, false}, 7, false},
                      AdaptiveCase{"AStreakPastTheLengthNoLongerTriggers", 7, 2, {true, true, true}, 7, false},
                      AdaptiveCase{"TheOtherKindResetsAnOverlongStreak", 7, 2, {true, true, true, false, false}, 8,
                                   true}),
    [](const ::testing::TestParamInfo<AdaptiveCase>& info) { return info.param.name; });

struct StoredCountCase {
    int32_t stored;
    int32_t used;
};
void PrintTo(const StoredCountCase& c, std::ostream* os) { *os << c.stored << " stored, " << c.used << " used"; }

class StoredColorsCountTest : public LevelConfigGeneratorTest, public ::testing::WithParamInterface<StoredCountCase> {};

TEST_P(StoredColorsCountTest, AStoredCountOutsideTheRangeIsClampedBeforeDealing) {
    // Both streaks stand at 1 with 3 required, so neither triggers and any change of the count
    // comes from the clamping.
    Store({GetParam().stored, 3, 1, 1});
    LogCapture log;
    EXPECT_EQ(LevelConfigGenerator::CalculateColorsCount(), GetParam().used);
    EXPECT_EQ(Saves::ColorsCountToGenerate().Value(), GetParam().used);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"Stored colours count " + std::to_string(GetParam().stored)}));
    // The streaks are kept: only the count was repaired.
    EXPECT_EQ(Saves::RequiredBoostLevelsInRowCount().Value(), 3);
    EXPECT_EQ(Saves::UsedBoostLevelsInRowCount().Value(), 1);

    // The repaired count carries through to the deal: 42 stored gives a level of 9 colours, 4
    // stored gives one of 5.
    const LevelConfig level = LevelConfigGenerator::GetLevelConfig();
    EXPECT_EQ(LevelConfigExt::GetColorsCount(level), GetParam().used);
}

// 10 and 4 are the nearest values outside the range 5 to 9.
INSTANTIATE_TEST_SUITE_P(Cases, StoredColorsCountTest,
                         ::testing::Values(StoredCountCase{42, 9}, StoredCountCase{10, 9}, StoredCountCase{4, 5},
                                           StoredCountCase{-7, 5}),
                         [](const ::testing::TestParamInfo<StoredCountCase>& info) {
                             return "Stored" + NumberName(info.param.stored);
                         });

TEST_F(LevelConfigGeneratorTest, ASeasonOfGeneratedLevelsAdaptsStepByStep) {
    // The seed fixes the drawn streak lengths as well as the deals, so the whole season is
    // repeatable.
    Engine::Random::InitState(7);
    std::vector<int32_t> counts;
    // Clean wins until the count reaches 9, then levels won with undo.
    for (int32_t level = 30; level < 70; ++level) {
        const LevelConfig config = LevelConfigGenerator::GetLevelConfig();
        counts.push_back(LevelConfigExt::GetColorsCount(config));
        // Ending the session with a win both feeds the streaks and clears the stored level.
        // Without the clearing, the next pass would get the same level again and the count could
        // not move.
        LevelConfigGenerator::HandleEndSessionWin(level, level >= 50);
        EXPECT_TRUE(Saves::GeneratedLevelConfig().Value().empty());
    }
    EXPECT_EQ(counts.front(), 5);
    for (size_t i = 1; i < counts.size(); ++i) {
        EXPECT_LE(std::abs(counts[i] - counts[i - 1]), 1) << "at " << i;
        // Help starts with level 50, which is index 20. The count at index 20 was still calculated
        // after the clean win at index 19, so a fall can first show at index 21 and index 20 is
        // left out of both checks.
        if (i < 20) {
            EXPECT_GE(counts[i], counts[i - 1]) << "at " << i;
        } else if (i > 20) {
            EXPECT_LE(counts[i], counts[i - 1]) << "at " << i;
        }
    }
    // A step takes at most 4 wins, so the four steps from 5 to 9 need at most 16 clean wins, and
    // index 19 comes after 19. The way down fits in the same way into the 19 helped wins before
    // the last entry.
    EXPECT_EQ(counts[19], 9);
    EXPECT_EQ(counts.back(), 5);
}

TEST_F(LevelConfigGeneratorTest, ExtraManikinUseCountsAsHelp) {
    Saves::ExtraManikinLastLevelAcquired().SetValue(40);
    // No undo is reported, but the extra manikin was acquired on this very level, so the win
    // counts as helped. Level 41 does not match the stored level: it is a clean win and resets the
    // helped streak.
    LevelConfigGenerator::HandleUsingBoost(40, false);
    EXPECT_EQ(Saves::UsedBoostLevelsInRowCount().Value(), 1);
    EXPECT_EQ(Saves::NoBoostLevelsInRowCount().Value(), 0);
    LevelConfigGenerator::HandleUsingBoost(41, false);
    EXPECT_EQ(Saves::UsedBoostLevelsInRowCount().Value(), 0);
    EXPECT_EQ(Saves::NoBoostLevelsInRowCount().Value(), 1);
}

// ---- the stored generated level ----

TEST_F(LevelConfigGeneratorTest, AGeneratedLevelStaysUntilItIsCleared) {
    LogCapture log;
    const LevelConfig first = LevelConfigGenerator::GetLevelConfig();
    EXPECT_TRUE(log.Has(Engine::LogLevel::Info, {"Return new generated level config"}));
    EXPECT_EQ(Saves::GeneratedLevelConfig().Value(), first.ToJson());
    // With nothing stored the count starts at 5, and the two empty stacks make 7.
    EXPECT_EQ(first.Manikins.size(), 7u);

    Reopen();  // a new start of the application
    const LevelConfig again = LevelConfigGenerator::GetLevelConfig();
    EXPECT_TRUE(log.Has(Engine::LogLevel::Info, {"Return saved generated level config"}));
    // The level read after the restart has to come from the stored text, as the second log line
    // confirms, and equals the first one layer for layer.
    EXPECT_EQ(again, first);

    LevelConfigGenerator::ClearGeneratedLevelConfig();
    LevelConfig none;
    EXPECT_FALSE(LevelConfigGenerator::TryGetGeneratedLevelConfig(none));
}

TEST_F(LevelConfigGeneratorTest, ABrokenStoredGeneratedLevelIsReplacedByANewOne) {
    // Valid JSON, but the second stack has three layers; the warning therefore has to point at
    // Manikins[1].
    Saves::GeneratedLevelConfig().SetValue(R"({"Manikins":[[1,1,1,1],[2,2,2]]})");
    LogCapture log;
    const LevelConfig level = LevelConfigGenerator::GetLevelConfig();
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"\"GeneratedLevelConfig\"", "Manikins[1]", "cleared"}));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Info, {"Return new generated level config"}));
    EXPECT_EQ(level.Manikins.size(), 7u);
    // The new level is stored under the same key, so the next start reads a sound text.
    EXPECT_EQ(Saves::GeneratedLevelConfig().Value(), level.ToJson());
}

}  // namespace
}  // namespace Woolvane
