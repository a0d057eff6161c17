// The puzzle's rules on colour stacks: the move rule, applying moves, completion, opening
// locked slots and the solved and dead-end tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "gameplay/rules/ColorStack.h"

namespace Woolvane {
namespace {

using Stack = std::vector<int32_t>;

// One move with its expected result. Stacks are listed from the bottom layer up: 0 is an open slot
// without thread, -1 a locked slot and a positive number a colour.
struct MoveCase {
    std::string name;
    Stack from, to;
    bool legal;
    // Order of the values: lowest and highest source index, lowest and highest target index, then
    // the colour. Indices start at 0 and both ends are included.
    ManikinTransitionParam param;  // expected; all zeros when refused
    Stack fromAfter, toAfter;      // after ApplyTransition (legal moves only)
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MoveCase; failures then show the stacks instead of raw bytes.
void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.from) << " onto " << ::testing::PrintToString(c.to);
}

class MoveRuleTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MoveRuleTest, DecidesAndAppliesTheMove) {
    const MoveCase& c = GetParam();
    // A stale result from an earlier call must not survive a refusal.
    ManikinTransitionParam param{9, 9, 9, 9, 9};
    EXPECT_EQ(ColorStack::CalculateCanPerformTransition(c.from, c.to, param), c.legal);
    EXPECT_EQ(param, c.param);
    if (!c.legal) return;
    // Copies, because the test parameter is const and ApplyTransition changes both stacks in
    // place.
    Stack from = c.from;
    Stack to = c.to;
    ColorStack::ApplyTransition(from, to, param);
    EXPECT_EQ(from, c.fromAfter);
    EXPECT_EQ(to, c.toAfter);
}

// In RunLongerThanTheRoomMovesWhatFits a run of three meets two open slots, so only the upper two
// layers, 2 to 3, move into slots 2 to 3 and one layer of the run stays behind. The case names
// become test names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, MoveRuleTest,
    ::testing::Values(
        MoveCase{"TargetTopOfAnotherColour", {1, 2, 2, 0}, {3, 0, 0, 0}, false, {}, {}, {}},
        MoveCase{"RunOfTwoOntoItsColour", {1, 2, 2, 0}, {2, 0, 0, 0}, true, {1, 2, 1, 2, 2}, {1, 0, 0, 0},
                 {2, 2, 2, 0}},
        MoveCase{"RunLongerThanTheRoomMovesWhatFits", {1, 2, 2, 2}, {2, 2, 0, 0}, true, {2, 3, 2, 3, 2},
                 {1, 2, 0, 0}, {2, 2, 2, 2}},
        MoveCase{"EmptyTargetTakesTheRunFromTheBottom", {4, 3, 1, 1}, {0, 0, 0, 0}, true, {2, 3, 0, 1, 1},
                 {4, 3, 0, 0}, {1, 1, 0, 0}},
        MoveCase{"WholeStackOntoEmpty", {5, 5, 5, 0}, {0, 0, 0, 0}, true, {0, 2, 0, 2, 5}, {0, 0, 0, 0},
                 {5, 5, 5, 0}},
        MoveCase{"FullTargetHasNoRoom", {1, 0, 0, 0}, {1, 2, 3, 4}, false, {}, {}, {}},
        MoveCase{"FullTargetOfTheSameColourHasNoRoom", {1, 0, 0, 0}, {2, 1, 1, 1}, false, {}, {}, {}},
        MoveCase{"EmptySourceHasNoRun", {0, 0, 0, 0}, {0, 0, 0, 0}, false, {}, {}, {}},
        MoveCase{"LockedSourceHasNoRun", {-1, -1, -1, -1}, {0, 0, 0, 0}, false, {}, {}, {}},
        MoveCase{"LockedTargetHasNoRoom", {1, 0, 0, 0}, {-1, -1, -1, -1}, false, {}, {}, {}},
        MoveCase{"PartlyOpenExtraTargetSkipsItsLockedTop", {3, 2, 2, 2}, {0, 0, -1, -1}, true, {2, 3, 0, 1, 2},
                 {3, 2, 0, 0}, {2, 2, -1, -1}},
        MoveCase{"PartlyOpenExtraTargetWithThread", {1, 1, 0, 0}, {1, 0, 0, -1}, true, {0, 1, 1, 2, 1},
                 {0, 0, 0, 0}, {1, 1, 1, -1}},
        MoveCase{"PartlyOpenExtraTargetOfAnotherColour", {1, 1, 0, 0}, {2, 0, -1, -1}, false, {}, {}, {}},
        MoveCase{"ExtraSourceSkipsItsLockedTop", {2, 2, -1, -1}, {2, 0, 0, 0}, true, {0, 1, 1, 2, 2},
                 {0, 0, -1, -1}, {2, 2, 2, 0}},
        MoveCase{"RunStopsAtTheFirstOtherColour", {3, 1, 3, 3}, {0, 0, 0, 0}, true, {2, 3, 0, 1, 3},
                 {3, 1, 0, 0}, {3, 3, 0, 0}},
        MoveCase{"SingleLayerRunOfTheTopColour", {1, 2, 3, 4}, {4, 0, 0, 0}, true, {3, 3, 1, 1, 4}, {1, 2, 3, 0},
                 {4, 4, 0, 0}},
        MoveCase{"OneSlotLeftTakesOneLayer", {6, 6, 6, 0}, {6, 6, 6, 0}, true, {2, 2, 3, 3, 6}, {6, 6, 0, 0},
                 {6, 6, 6, 6}}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return info.param.name; });

TEST(MoveRuleTest, UndoAppliesTheMoveWithRolesSwapped) {
    Stack from{1, 2, 2, 2};
    Stack to{2, 2, 0, 0};
    ManikinTransitionParam move;
    ASSERT_TRUE(ColorStack::CalculateCanPerformTransition(from, to, move));
    ColorStack::ApplyTransition(from, to, move);
    // Undo is built from the recorded move, without asking the rule again: the slots that were
    // filled become the source range and the emptied ones the target range. Here {1, 2, 0, 0} and
    // {2, 2, 2, 2} go back to their starting layers.
    const ManikinTransitionParam undo{move.ToBottomIndex, move.ToTopIndex, move.FromBottomIndex, move.FromTopIndex,
                                      move.ToColorId};
    ColorStack::ApplyTransition(to, from, undo);
    EXPECT_EQ(from, (Stack{1, 2, 2, 2}));
    EXPECT_EQ(to, (Stack{2, 2, 0, 0}));
}

// The rule as a plain walk over the layers, for comparing the game's faster form against it.
bool ReferenceRule(const Stack& from, const Stack& to, ManikinTransitionParam& result) {
    // i is the length of the run to move, c its colour and a the index of its top layer; i stays 0
    // when the source holds no thread.
    int32_t i = 0, c = 0, a = 0;
    for (int32_t k = static_cast<int32_t>(from.size()) - 1; k >= 0; --k) {
        // Open and locked slots are passed over wherever they lie, so a gap does not end a run:
        // {2, 0, 2, 0} counts as two layers with the top at index 2.
        if (from[k] == 0 || from[k] == -1) continue;
        if (i == 0) {
            c = from[k];
            a = k;
            i = 1;
        } else if (from[k] == c) {
            ++i;
        } else {
            break;
        }
    }
    // j counts the open slots above the target's topmost thread, d ends as the lowest of them, and
    // e is the colour of that thread, or 0 if there is none. For {1, 0, 0, -1} this gives j = 2, d
    // = 1 and e = 1.
    int32_t j = 0, d = 0, e = 0;
    for (int32_t k = static_cast<int32_t>(to.size()) - 1; k >= 0; --k) {
        if (to[k] == -1) continue;
        if (to[k] != 0) {
            e = to[k];
            break;
        }
        ++j;
        d = k;
    }
    // Cleared before the refusal check, so a refused move reports all zeros and nothing from an
    // earlier pair.
    result = {};
    // An e of 0 means that the target holds no thread and accepts any colour; otherwise the
    // colours must match.
    if (i == 0 || j == 0 || (e != 0 && e != c)) return false;
    const int32_t n = std::min(i, j);
    // The moved layers are the top n of the run. {1, 2, 2, 0} onto {2, 0, 0, 0} has i = 2, a = 2,
    // j = 3 and d = 1, so n = 2 and the result is {1, 2, 1, 2, 2}.
    result = {a - n + 1, a, d, d + n - 1, c};
    return true;
}

// Builds all four-layer combinations, so the size grows with the fourth power: five values make
// 625 stacks and 390,625 ordered pairs, four values make 256 stacks.
std::vector<Stack> EveryStackOf(std::initializer_list<int32_t> values) {
    std::vector<Stack> stacks;
    for (int32_t a : values)
        for (int32_t b : values)
            for (int32_t c : values)
                for (int32_t d : values) stacks.push_back({a, b, c, d});
    return stacks;
}

TEST(MoveRuleTest, AgreesWithTheLayerWalkOnEveryPairOfStacks) {
    // Every stack of -1, 0, 1, 2 and 3, also shapes that play never makes (gaps, locked slots
    // below threads), against every other.
    const std::vector<Stack> stacks = EveryStackOf({-1, 0, 1, 2, 3});
    // Both results are reused from pair to pair, so a refusal that left old values in actual would
    // show up as a difference.
    ManikinTransitionParam expected, actual;
    int64_t legal = 0;
    for (const Stack& from : stacks) {
        for (const Stack& to : stacks) {
            const bool reference = ReferenceRule(from, to, expected);
            ASSERT_EQ(ColorStack::CalculateCanPerformTransition(from, to, actual), reference)
                << ::testing::PrintToString(from) << " -> " << ::testing::PrintToString(to);
            ASSERT_EQ(actual, expected) << ::testing::PrintToString(from) << " -> " << ::testing::PrintToString(to);
            legal += reference;
        }
    }
    // Guards against an agreement that would mean little because both sides refused all pairs.
    EXPECT_GT(legal, 0);
    // Lists longer or shorter than a manikin's four layers take the plain walk.
    const Stack longFrom{1, 2, 2, 0, 2};
    // The source has five layers and the target two. The walk finds a run of three with its top at
    // index 4 but just one open slot, which gives {4, 4, 1, 1, 2}.
    const Stack shortTo{2, 0};
    EXPECT_EQ(ColorStack::CalculateCanPerformTransition(longFrom, shortTo, actual),
              ReferenceRule(longFrom, shortTo, expected));
    EXPECT_EQ(actual, expected);
}

TEST(MoveRuleTest, TheDeadEndScanAgreesWithTryingEveryPair) {
    const std::vector<Stack> stacks = EveryStackOf({-1, 0, 1, 2});
    // A fixed seed and wrapping 32-bit arithmetic produce the same levels on each run, so the
    // round number printed on failure is enough to find the level again.
    uint32_t state = 12345;
    auto next = [&state] { return state = state * 1664525u + 1013904223u; };
    int withMove = 0;
    for (int round = 0; round < 20000; ++round) {
        std::vector<Stack> level;
        // Now and then more manikins than the scan keeps on its stack.
        const size_t count = round % 50 == 0 ? 33 + next() % 8 : 2 + next() % 11;
        for (size_t m = 0; m < count; ++m) level.push_back(stacks[next() % stacks.size()]);
        bool expected = false;
        ManikinTransitionParam param;
        for (size_t i = 0; i < count && !expected; ++i) {
            for (size_t j = 0; j < count && !expected; ++j) {
                // The move rule alone would let {3, 3, 3, 3} go onto an empty stack, so both sides
                // must also pass CanBeSelected, which leaves out complete and fully locked stacks.
                // A stack is not paired with itself either.
                expected = i != j && ColorStack::CanBeSelected(level[i]) &&
                           ColorStack::CanBeSelected(level[j]) && ReferenceRule(level[i], level[j], param);
            }
        }
        ASSERT_EQ(ColorStack::HasAvailableTransition(level), expected) << round;
        withMove += expected;
    }
    // The two bounds make sure that the random levels include many with a move and at least one
    // without, so both answers get tested.
    EXPECT_GT(withMove, 1000);
    EXPECT_LT(withMove, 20000);
}

// Expected answers for one stack. A fully locked stack counts both as completed and as empty,
// while an open stack without thread is completed only when the flag allows empty ones.
struct StackCase {
    std::string name;
    Stack stack;
    bool completed;          // IsCompleted(false)
    bool completedOrEmpty;   // IsCompleted(true)
    bool empty;              // IsEmpty
    // A count from the bottom, not an index: {1, 2, 0, 0} gives 2, and a stack without thread
    // gives 0.
    int32_t topNotEmptyLayer;
    // Locked slots are skipped as well, so {2, 2, -1, -1} gives 2 and a fully locked stack gives
    // 0, not -1.
    int32_t topNonZeroColor;
};
void PrintTo(const StackCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.stack); }

class StackQueryTest : public ::testing::TestWithParam<StackCase> {};

TEST_P(StackQueryTest, AnswersEveryQuery) {
    const StackCase& c = GetParam();
    SCOPED_TRACE(::testing::PrintToString(c.stack));
    EXPECT_EQ(ColorStack::IsCompleted(c.stack, false), c.completed);
    EXPECT_EQ(ColorStack::IsCompleted(c.stack, true), c.completedOrEmpty);
    // No column of its own: it must be the opposite of completed. Empty stacks therefore stay
    // selectable, which they need in order to serve as targets.
    EXPECT_EQ(ColorStack::CanBeSelected(c.stack), !c.completed);
    EXPECT_EQ(ColorStack::IsEmpty(c.stack), c.empty);
    EXPECT_EQ(ColorStack::TopNotEmptyLayer(c.stack), c.topNotEmptyLayer);
    EXPECT_EQ(ColorStack::GetTopNonZeroColor(c.stack), c.topNonZeroColor);
}

INSTANTIATE_TEST_SUITE_P(Cases, StackQueryTest,
                         ::testing::Values(StackCase{"Completed", {3, 3, 3, 3}, true, true, false, 4, 3},
                                           StackCase{"LockedExtra", {-1, -1, -1, -1}, true, true, true, 0, 0},
                                           StackCase{"Empty", {0, 0, 0, 0}, false, true, true, 0, 0},
                                           StackCase{"EmptyPartlyOpenExtra", {0, 0, -1, -1}, false, false, true, 0, 0},
                                           StackCase{"PartlyOpenExtraWithThread", {2, 2, -1, -1}, false, false, false,
                                                     2, 2},
                                           StackCase{"TwoColours", {1, 2, 0, 0}, false, false, false, 2, 2},
                                           StackCase{"ThreeOfAColour", {2, 2, 2, 0}, false, false, false, 3, 2},
                                           StackCase{"FullOfTwoColours", {1, 1, 1, 2}, false, false, false, 4, 2},
                                           StackCase{"OneLayer", {4, 0, 0, 0}, false, false, false, 1, 4}),
                         [](const ::testing::TestParamInfo<StackCase>& info) { return info.param.name; });

TEST(StackQueryTest, TopNotEmptyLayerLooksAtTheFourManikinLayersOnly) {
    // The 7 in the fifth layer is ignored, so the answer is 1; the two-layer list below must be
    // handled without assuming four entries.
    EXPECT_EQ(ColorStack::TopNotEmptyLayer(Stack{1, 0, 0, 0, 7}), 1);
    EXPECT_EQ(ColorStack::TopNotEmptyLayer(Stack{1, 2}), 2);
}

// The count is an upper limit: opening 4 where three are locked opens three, and thread or open
// slots already there stay as they are.
struct UnlockCase {
    std::string name;
    Stack before;
    int32_t count;
    Stack after;
};
void PrintTo(const UnlockCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.before) << " by " << c.count;
}

class UnlockLayersTest : public ::testing::TestWithParam<UnlockCase> {};

TEST_P(UnlockLayersTest, OpensFromTheLowestLockedSlotUp) {
    const UnlockCase& c = GetParam();
    Stack stack = c.before;
    ColorStack::UnlockLayers(stack, c.count);
    EXPECT_EQ(stack, c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnlockLayersTest,
                         ::testing::Values(UnlockCase{"OneOfTwoLocked", {0, 0, -1, -1}, 1, {0, 0, 0, -1}},
                                           UnlockCase{"AllFourLocked", {-1, -1, -1, -1}, 4, {0, 0, 0, 0}},
                                           UnlockCase{"MoreThanAreLocked", {0, -1, -1, -1}, 4, {0, 0, 0, 0}},
                                           UnlockCase{"LowestOfFourLocked", {-1, -1, -1, -1}, 1, {0, -1, -1, -1}},
                                           UnlockCase{"NoneLocked", {2, 2, 0, 0}, 4, {2, 2, 0, 0}}),
                         [](const ::testing::TestParamInfo<UnlockCase>& info) { return info.param.name; });

// The two answers are separate: a dead end is a level that is neither solved nor has a move, while
// a solved level may have no move as well.
struct LevelCase {
    std::string name;
    std::vector<Stack> stacks;
    bool solved;
    bool hasMove;
};
void PrintTo(const LevelCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.stacks); }

class LevelStateTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelStateTest, SolvedAndDeadEnd) {
    const LevelCase& c = GetParam();
    EXPECT_EQ(ColorStack::IsAllCompleted(c.stacks), c.solved);
    EXPECT_EQ(ColorStack::HasAvailableTransition(c.stacks), c.hasMove);
}

// The first case shows that a level can be solved with an opened extra such as {0, 0, -1, -1},
// although IsCompleted refuses that stack even with empties allowed. A level without manikins is
// solved because nothing in it is unfinished. In OnlyMoveIsIntoTheOpenedExtraSlot the single open
// slot takes just the top layer of either full stack.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelStateTest,
    ::testing::Values(
        LevelCase{"SolvedWithEmptyAndOpenedExtra", {{2, 2, 2, 2}, {0, 0, 0, 0}, {0, 0, -1, -1}}, true, false},
        LevelCase{"HalfFilledManikinKeepsItUnsolved", {{2, 2, 2, 2}, {2, 2, 0, 0}, {0, 0, 0, 0}}, false, true},
        LevelCase{"ExtraHoldingThreadKeepsItUnsolved", {{1, 1, 1, 1}, {2, 2, 0, 0}, {2, 2, -1, -1}}, false, true},
        LevelCase{"LockedExtraCountsAsDone", {{1, 1, 1, 1}, {-1, -1, -1, -1}}, true, false},
        LevelCase{"NoManikins", {}, true, false},
        LevelCase{"DeadEnd", {{1, 2, 1, 2}, {2, 1, 2, 1}}, false, false},
        LevelCase{"CompleteManikinIsNeverASource", {{3, 3, 3, 3}, {0, 0, 0, 0}}, true, false},
        LevelCase{"OnlyMoveIsIntoTheOpenedExtraSlot", {{1, 2, 1, 2}, {2, 1, 2, 1}, {0, -1, -1, -1}}, false, true},
        LevelCase{"EmptyManikinTakesAnyRun", {{1, 2, 1, 2}, {2, 1, 2, 1}, {0, 0, 0, 0}}, false, true}),
    [](const ::testing::TestParamInfo<LevelCase>& info) { return info.param.name; });

}  // namespace
}  // namespace Woolvane
