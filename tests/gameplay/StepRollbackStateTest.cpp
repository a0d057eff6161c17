// The saved undo state of an unfinished level: its JSON form, field by field in order, the check
// of its records against the live stacks, and what becomes of a stored state or a record that
// does not read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/Saves.h"
#include "gameplay/modules/StepRollbackState.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"

namespace Woolvane {
namespace {

using Gameplay::GpMessageManikinTransitionStarted;

std::shared_ptr<GpMessageManikinTransitionStarted> Record(int32_t from, int32_t to, int32_t fb, int32_t ft, int32_t tb,
                                                          int32_t tt, int32_t color) {
    auto record = std::make_shared<GpMessageManikinTransitionStarted>();
    *record = {from, to, fb, ft, tb, tt, color, false};
    return record;
}

// Gives a record as text so that two separate objects can be compared by content; == on their
// shared pointers would compare addresses. ordered_json keeps the keys in the order written, where
// plain json would sort them.
std::string Fields(const GpMessageManikinTransitionStarted& record) {
    nlohmann::ordered_json fields;
    record.ToJson(fields);
    return fields.dump();
}

// The pieces join into one line without blanks, which matters because the output of ToJson is
// compared with it character by character.
const char* TwoMoves =
    R"({"TransitionStack":[{"FromManikinIndex":0,"ToManikinIndex":3,"FromBottomIndex":2,"FromTopIndex":3,)"
    R"("ToBottomIndex":0,"ToTopIndex":1,"ToColorId":4,"IsRollback":false},)"
    R"({"FromManikinIndex":2,"ToManikinIndex":0,"FromBottomIndex":0,"FromTopIndex":1,)"
    R"("ToBottomIndex":2,"ToTopIndex":3,"ToColorId":1,"IsRollback":false}],)"
    R"("UsedRollbacksCount":1,"RewardedRollbackClicks":2})";

class StepRollbackStateTest : public Testing::GameTest {};

TEST_F(StepRollbackStateTest, WritesItsFieldsInOrderAndReadsThemBack) {
    StepRollbackState state;
    state.TransitionStack = {Record(0, 3, 2, 3, 0, 1, 4), Record(2, 0, 0, 1, 2, 3, 1)};
    state.UsedRollbacksCount = 1;
    state.RewardedRollbackClicks = 2;
    EXPECT_EQ(state.ToJson(), TwoMoves);

    StepRollbackState read;
    std::string error;
    ASSERT_TRUE(StepRollbackState::TryFromJson(TwoMoves, read, error)) << error;
    ASSERT_EQ(read.TransitionStack.size(), 2u);
    EXPECT_EQ(read.TransitionStack[0]->ToManikinIndex, 3);
    EXPECT_EQ(read.TransitionStack[1]->ToColorId, 1);
    // Writing the read state out again covers the fields that are not checked one by one above.
    EXPECT_EQ(read.ToJson(), TwoMoves);
    // An empty state still writes its three fields; a text without TransitionStack counts as
    // unreadable, as the NoStack case below shows.
    EXPECT_EQ(StepRollbackState{}.ToJson(), R"({"TransitionStack":[],"UsedRollbacksCount":0,"RewardedRollbackClicks":0})");
}

// ---- the records against the level's live stacks ---------------------------------------------

using Stacks = std::vector<std::vector<int32_t>>;
using RecordPtr = std::shared_ptr<GpMessageManikinTransitionStarted>;

// {{1,1,2,2},{1,1,0,0},{0,0,0,0}}: 2 2 from manikin 0 onto 2, then 1 1 from manikin 0 onto 1.
const RecordPtr MoveOne = Record(0, 2, 2, 3, 0, 1, 2);
// Made when manikin 0 held [1, 1, 0, 0]. It has to be undone first: its 1 1 must lie on layers
// 0..1 of manikin 0 again before the 2 2 of MoveOne can return to layers 2..3.
const RecordPtr MoveTwo = Record(0, 1, 0, 1, 2, 3, 1);
const Stacks AfterBoth{{0, 0, 0, 0}, {1, 1, 1, 1}, {2, 2, 0, 0}};

struct FitCase {
    const char* name;
    // The stacks as they stand after the saved moves, which is where undoing starts.
    Stacks live;
    std::vector<RecordPtr> stack;  // oldest first
    std::vector<RecordPtr> kept;
    std::vector<std::string> reasons;  // a piece of each reason, oldest first
};

// GoogleTest finds PrintTo through the argument's namespace, so it must stay beside FitCase;
// failures then show the case name instead of raw bytes.
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds the parameter to a fixture that already has a test base; TestWithParam
// would bring in a second one.
class StepRollbackFitTest : public StepRollbackStateTest, public ::testing::WithParamInterface<FitCase> {};

// Records are judged from newest to oldest, each against the position left by undoing the newer
// ones that fit. A misfit is left out and does not change that position, so older records still
// get their turn.
TEST_P(StepRollbackFitTest, KeepsOnlyTheRecordsTheLiveStacksCanTakeBackInTurn) {
    const FitCase& c = GetParam();
    StepRollbackState state;
    state.TransitionStack = c.stack;
    const std::vector<std::string> reasons = state.DropRecordsThatDoNotFit(c.live);
    // This compares pointers: the kept records must be the same objects in the same order, not
    // equal copies.
    EXPECT_EQ(state.TransitionStack, c.kept);
    // Stops the test on a different count, since the loop indexes both lists by the same i.
    ASSERT_EQ(reasons.size(), c.reasons.size());
    for (size_t i = 0; i < reasons.size(); ++i)
        EXPECT_NE(reasons[i].find(c.reasons[i]), std::string::npos) << reasons[i];
}

const RecordPtr ColourNotThere = Record(1, 2, 2, 3, 0, 1, 3);  // after both undone, manikin 2 is empty
// As the newest record it is checked first, on AfterBoth itself, where layer 0 of manikin 0 is
// empty.
const RecordPtr OntoAnEmptyLayer = Record(1, 0, 2, 2, 0, 0, 2);
// Undoing it turns [1, 0, 0, 0] and [1, -1, -1, -1] into [1, 1, 0, 0] and [0, -1, -1, -1].
const RecordPtr OntoTheOpenedSlot = Record(0, 1, 1, 1, 0, 0, 1);

// To fit, the arrived layers must hold the record's colour with no colour above them, and the left
// layers must be empty, have no colour above them and rest on coloured layers or the bottom. In
// OutOfOrder, MoveOne is newest and checked first: manikin 2 does hold 2 2, but layers 0..1 of
// manikin 0 are still empty, so nothing would carry layers 2..3. MoveTwo then fits. Reasons number
// the moves from 1, oldest first.
INSTANTIATE_TEST_SUITE_P(
    Cases, StepRollbackFitTest,
    ::testing::Values(
        FitCase{"TwoMovesTakenBackInTurn", AfterBoth, {MoveOne, MoveTwo}, {MoveOne, MoveTwo}, {}},
        FitCase{"TheLatestAloneFits", AfterBoth, {MoveTwo}, {MoveTwo}, {}},
        FitCase{"OutOfOrder", AfterBoth, {MoveTwo, MoveOne}, {MoveTwo},
                {"saved move 2 of 2: manikin 0 layers 2..3 do not rest on coloured layers"}},
        FitCase{"AColourTheStacksDoNotHold", AfterBoth, {Record(0, 1, 0, 1, 2, 3, 7)}, {},
                {"manikin 1 layers 2..3 do not hold colour 7"}},
        FitCase{"AManikinOutsideTheLevel", AfterBoth, {Record(0, 3, 0, 0, 0, 0, 1)}, {},
                {"manikin 3 is not one of the level's 3"}},
        FitCase{"ArrivedLayersUnderColour", {{0, 0, 0, 0}, {1, 1, 2, 0}}, {Record(0, 1, 0, 1, 0, 1, 1)}, {},
                {"manikin 1 layers 0..1 have colour above them"}},
        FitCase{"LeftLayersNotEmpty", {{1, 0, 0, 0}, {1, 1, 1, 0}}, {Record(0, 1, 0, 0, 2, 2, 1)}, {},
                {"manikin 0 layers 0..0 are not empty"}},
        FitCase{"LeftLayersNotOnTop", {{0, 0, 2, 0}, {1, 1, 1, 0}}, {Record(0, 1, 0, 0, 2, 2, 1)}, {},
                {"manikin 0 layers 0..0 have colour above them"}},
        FitCase{"LeftLayersFloating", {{0, 0, 0, 0}, {1, 1, 1, 0}}, {Record(0, 1, 1, 1, 2, 2, 1)}, {},
                {"manikin 0 layers 1..1 do not rest on coloured layers"}},
        // A broken old record is left out alone: the newer ones still go back.
        FitCase{"ABrokenOldestRecord", AfterBoth, {ColourNotThere, MoveOne, MoveTwo}, {MoveOne, MoveTwo},
                {"saved move 1 of 3"}},
        FitCase{"ABrokenNewestRecord", AfterBoth, {MoveOne, MoveTwo, OntoAnEmptyLayer}, {MoveOne, MoveTwo},
                {"saved move 3 of 3: manikin 0 layers 0..0 do not hold colour 2"}},
        // The extra manikin's locked slots above an opened one hold no colour.
        FitCase{"OntoTheExtraManikinsOpenedSlot", {{1, 0, 0, 0}, {1, -1, -1, -1}}, {OntoTheOpenedSlot},
                {OntoTheOpenedSlot}, {}}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

TEST_F(StepRollbackStateTest, AStoredStateIsReadBack) {
    Saves::CachedStepRollbackState().SetValue(TwoMoves);
    const StepRollbackState state = StepRollbackState::ReadCached();
    EXPECT_EQ(state.TransitionStack.size(), 2u);
    EXPECT_EQ(state.UsedRollbacksCount, 1);
    EXPECT_EQ(state.RewardedRollbackClicks, 2);
    EXPECT_EQ(Saves::CachedStepRollbackState().Value(), TwoMoves);
    // Nothing stored: nothing to undo, and nothing said.
    Saves::CachedStepRollbackState().SetValue("");
    // No line of any level may appear: having nothing stored is an ordinary start, not a fault.
    LogCapture log;
    EXPECT_TRUE(StepRollbackState::ReadCached().TransitionStack.empty());
    EXPECT_TRUE(log.Lines().empty());
}

// Damage that makes the state as a whole unreadable; damage within a single record is the matter
// of BadRecordCase.
struct CorruptCase {
    const char* name;
    std::string text;
    const char* reason;  // in the log line
};

void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.text; }

class StepRollbackStateCorruptTest : public StepRollbackStateTest, public ::testing::WithParamInterface<CorruptCase> {};

// Nothing is salvaged here: the stack comes back empty, the used count is 0 and the stored text is
// cleared, so the next read finds nothing stored.
TEST_P(StepRollbackStateCorruptTest, IsClearedWithALogLineAndLeavesNothingToUndo) {
    Saves::CachedStepRollbackState().SetValue(GetParam().text);
    LogCapture log;
    const StepRollbackState state = StepRollbackState::ReadCached();
    EXPECT_TRUE(state.TransitionStack.empty());
    EXPECT_EQ(state.UsedRollbacksCount, 0);
    EXPECT_EQ(Saves::CachedStepRollbackState().Value(), "");
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"Undo", "unreadable", GetParam().reason})) << GetParam().text;
}

// One case each for broken JSON, a missing field and a field of the wrong type. CounterAsText has
// a sound stack, yet the text "1" in place of a number is enough to refuse the state.
INSTANTIATE_TEST_SUITE_P(
    Cases, StepRollbackStateCorruptTest,
    ::testing::Values(CorruptCase{"NotJson", "{\"TransitionStack\":[", "CachedStepRollbackState"},
                      CorruptCase{"NoStack", R"({"UsedRollbacksCount":0,"RewardedRollbackClicks":0})", "TransitionStack"},
                      CorruptCase{"CounterAsText", R"({"TransitionStack":[],"UsedRollbacksCount":"1","RewardedRollbackClicks":0})",
                                  "UsedRollbacksCount"}),
    [](const ::testing::TestParamInfo<CorruptCase>& info) { return std::string(info.param.name); });

// A record that cannot be a move is left out with its reason; the good records on either side
// and the counters are kept.
struct BadRecordCase {
    const char* name;
    std::string record;
    const char* reason;  // in the log line
};

void PrintTo(const BadRecordCase& c, std::ostream* os) { *os << c.record; }

// Writes the JSON by hand and checks nothing, so out-of-range numbers get through and the reader's
// input does not depend on ToJson.
std::string RecordWith(int32_t from, int32_t to, int32_t fb, int32_t ft, int32_t tb, int32_t tt, int32_t color) {
    return R"({"FromManikinIndex":)" + std::to_string(from) + R"(,"ToManikinIndex":)" + std::to_string(to) +
           R"(,"FromBottomIndex":)" + std::to_string(fb) + R"(,"FromTopIndex":)" + std::to_string(ft) +
           R"(,"ToBottomIndex":)" + std::to_string(tb) + R"(,"ToTopIndex":)" + std::to_string(tt) +
           R"(,"ToColorId":)" + std::to_string(color) + R"(,"IsRollback":false})";
}

class StepRollbackBadRecordTest : public StepRollbackStateTest, public ::testing::WithParamInterface<BadRecordCase> {};

TEST_P(StepRollbackBadRecordTest, IsLeftOutWithALogLineAndTheRestIsKept) {
    // The same record stands on both sides of the bad one, which puts the bad one at index 1. The
    // two could not both be undone on real stacks, but ReadCached sees no stacks and judges each
    // record by itself; the fit is left to DropRecordsThatDoNotFit.
    const std::string good = RecordWith(0, 1, 1, 1, 2, 2, 2);
    const std::string text = R"({"TransitionStack":[)" + good + "," + GetParam().record + "," + good +
                             R"(],"UsedRollbacksCount":1,"RewardedRollbackClicks":2})";
    Saves::CachedStepRollbackState().SetValue(text);
    LogCapture log;
    const StepRollbackState state = StepRollbackState::ReadCached();
    ASSERT_EQ(state.TransitionStack.size(), 2u);
    // The kept records are new objects made by the reader, so their fields are compared and not
    // their pointers.
    for (const auto& kept : state.TransitionStack) EXPECT_EQ(Fields(*kept), Fields(*Record(0, 1, 1, 1, 2, 2, 2)));
    EXPECT_EQ(state.UsedRollbacksCount, 1);
    EXPECT_EQ(state.RewardedRollbackClicks, 2);
    // Reading does not rewrite the stored text, bad record included, whereas an unreadable state
    // is cleared at once.
    EXPECT_EQ(Saves::CachedStepRollbackState().Value(), text) << "the flow writes the kept ones with the level";
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"Undo", "left out", "TransitionStack[1]", GetParam().reason}))
        << GetParam().record;
}

// Layers run from 0 to 3, and the range cases keep the rest of the record valid so that one check
// alone can refuse it: in LayerAboveTheTop, 2..4 and 0..2 are both three layers long, so the
// lengths agree and the 4 is what fails. In UnequalLengths both ranges are valid, but 3 - 2 + 1 =
// 2 layers leave and 0 - 0 + 1 = 1 arrives. Colours 0 and -1 are values a stack can hold for an
// empty or locked slot, but no thread that could move.
INSTANTIATE_TEST_SUITE_P(
    Cases, StepRollbackBadRecordTest,
    ::testing::Values(BadRecordCase{"MissingAField", R"({"FromManikinIndex":0})", "ToManikinIndex"},
                      BadRecordCase{"NotAnObject", "7", "TransitionStack[1]"},
                      BadRecordCase{"ColourAboveThePalette", RecordWith(0, 1, 3, 3, 2, 2, 42), "colour 42 is not one of 1..9"},
                      BadRecordCase{"ColourEmpty", RecordWith(0, 1, 3, 3, 2, 2, 0), "colour 0 is not one of 1..9"},
                      BadRecordCase{"ColourLocked", RecordWith(0, 1, 3, 3, 2, 2, -1), "colour -1 is not one of 1..9"},
                      BadRecordCase{"NegativeManikin", RecordWith(-1, 1, 3, 3, 2, 2, 1), "manikin -1 is not a manikin index"},
                      BadRecordCase{"OntoItself", RecordWith(1, 1, 3, 3, 2, 2, 1), "manikin 1 moves onto itself"},
                      BadRecordCase{"LayerAboveTheTop", RecordWith(0, 1, 2, 4, 0, 2, 1), "FromBottomIndex..FromTopIndex"},
                      BadRecordCase{"LayerBelowTheBottom", RecordWith(0, 1, 0, 1, -1, 0, 1), "ToBottomIndex..ToTopIndex"},
                      BadRecordCase{"BottomAboveTop", RecordWith(0, 1, 3, 2, 0, 1, 1), "FromBottomIndex..FromTopIndex"},
                      BadRecordCase{"UnequalLengths", RecordWith(0, 1, 2, 3, 0, 0, 1), "2 layers leave but 1 arrive"}),
    [](const ::testing::TestParamInfo<BadRecordCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Woolvane
