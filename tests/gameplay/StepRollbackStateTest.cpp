// The saved undo state of an unfinished level: its JSON form, field by field in order, and what
// becomes of a stored state that does not read.
#include <gtest/gtest.h>

#include <string>

#include "framework/Saves.h"
#include "gameplay/modules/StepRollbackState.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"

namespace Woolvane {
namespace {

using Gameplay::GpMessageManikinTransitionStarted;

// Arguments follow the order of the JSON fields: the two manikins, the layer range taken, the
// layer range filled, then the color. Record(0, 3, 2, 3, 0, 1, 4) lifts layers 2..3 of manikin 0
// onto layers 0..1 of manikin 3 in color 4.
std::shared_ptr<GpMessageManikinTransitionStarted> Record(int32_t from, int32_t to, int32_t fb, int32_t ft, int32_t tb,
                                                          int32_t tt, int32_t color) {
    // The assignment below is positional, so a change in the message's member order would put
    // these numbers into the wrong fields. The last value leaves IsRollback false, as for a
    // player's own move.
    auto record = std::make_shared<GpMessageManikinTransitionStarted>();
    *record = {from, to, fb, ft, tb, tt, color, false};
    return record;
}

// Tests compare this with ToJson() as a whole string, so field order and the lack of spaces
// matter. Its records equal Record(0, 3, 2, 3, 0, 1, 4) and Record(2, 0, 0, 1, 2, 3, 1).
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

    // Reading starts from a default state. Writing the result again then covers the fields that
    // are not checked one by one.
    StepRollbackState read;
    std::string error;
    ASSERT_TRUE(StepRollbackState::TryFromJson(TwoMoves, read, error)) << error;
    ASSERT_EQ(read.TransitionStack.size(), 2u);
    EXPECT_EQ(read.TransitionStack[0]->ToManikinIndex, 3);
    EXPECT_EQ(read.TransitionStack[1]->ToColorId, 1);
    EXPECT_EQ(read.ToJson(), TwoMoves);
    // A default state still writes all three fields, with an empty array and zeros.
    EXPECT_EQ(StepRollbackState{}.ToJson(), R"({"TransitionStack":[],"UsedRollbacksCount":0,"RewardedRollbackClicks":0})");
}

TEST_F(StepRollbackStateTest, FitsOnlyALevelThatHasEveryManikinItNames) {
    StepRollbackState read;
    std::string error;
    ASSERT_TRUE(StepRollbackState::TryFromJson(TwoMoves, read, error)) << error;
    // The highest manikin named is 3, so a level of four, with indices 0..3, is just enough.
    EXPECT_TRUE(read.FitsLevel(4, error)) << error;
    EXPECT_FALSE(read.FitsLevel(3, error));  // manikin 3 is not there
    EXPECT_EQ(error, "manikin 3 is not one of the level's 3");
}

TEST_F(StepRollbackStateTest, AStoredStateIsReadBack) {
    Saves::CachedStepRollbackState().SetValue(TwoMoves);
    const StepRollbackState state = StepRollbackState::ReadCached();
    EXPECT_EQ(state.TransitionStack.size(), 2u);
    EXPECT_EQ(state.UsedRollbacksCount, 1);
    EXPECT_EQ(state.RewardedRollbackClicks, 2);
    // A good read leaves the stored text as it was, unlike a read that fails.
    EXPECT_EQ(Saves::CachedStepRollbackState().Value(), TwoMoves);
    // Nothing stored: nothing to undo, and nothing said.
    Saves::CachedStepRollbackState().SetValue("");
    // The capture starts right before the read, so a line found in it comes from ReadCached.
    LogCapture log;
    EXPECT_TRUE(StepRollbackState::ReadCached().TransitionStack.empty());
    EXPECT_TRUE(log.Lines().empty());
}

// The name becomes part of the generated test's name, so it must be unique within the suite and
// hold no spaces.
struct CorruptCase {
    const char* name;
    std::string text;
    const char* reason;  // in the log line
};

// GoogleTest finds this by argument type and shows the JSON text when a case fails.
void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.text; }

// The counters around the record are valid, so a refusal can only come from the record itself.
std::string WithRecord(const std::string& record) {
    return R"({"TransitionStack":[)" + record + R"(],"UsedRollbacksCount":0,"RewardedRollbackClicks":0})";
}
// Manikins and color stay valid, which leaves the two layer ranges as the part under test.
std::string RecordWith(int32_t fb, int32_t ft, int32_t tb, int32_t tt) {
    return R"({"FromManikinIndex":0,"ToManikinIndex":1,"FromBottomIndex":)" + std::to_string(fb) +
           R"(,"FromTopIndex":)" + std::to_string(ft) + R"(,"ToBottomIndex":)" + std::to_string(tb) +
           R"(,"ToTopIndex":)" + std::to_string(tt) + R"(,"ToColorId":1,"IsRollback":false})";
}

class StepRollbackStateCorruptTest : public Testing::GameTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(StepRollbackStateCorruptTest, IsClearedWithALogLineAndLeavesNothingToUndo) {
    Saves::CachedStepRollbackState().SetValue(GetParam().text);
    LogCapture log;
    // A state that does not read is dropped as a whole: the caller gets the defaults and the
    // stored text is cleared, so the next read does not meet it again.
    const StepRollbackState state = StepRollbackState::ReadCached();
    EXPECT_TRUE(state.TransitionStack.empty());
    EXPECT_EQ(state.UsedRollbacksCount, 0);
    EXPECT_EQ(Saves::CachedStepRollbackState().Value(), "");
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"Undo", "unreadable", GetParam().reason})) << GetParam().text;
}

// Layers run 0..3. LayerAboveTheTop takes 2..4 and fills 0..2, both three layers long, so the top
// of 4 is what fails, not a difference in length. LayerBelowTheBottom likewise pairs 0..1 with
// -1..0.
INSTANTIATE_TEST_SUITE_P(
    Cases, StepRollbackStateCorruptTest,
    ::testing::Values(CorruptCase{"NotJson", "{\"TransitionStack\":[", "CachedStepRollbackState"},
                      CorruptCase{"NoStack", R"({"UsedRollbacksCount":0,"RewardedRollbackClicks":0})", "TransitionStack"},
                      CorruptCase{"CounterAsText", R"({"TransitionStack":[],"UsedRollbacksCount":"1","RewardedRollbackClicks":0})",
                                  "UsedRollbacksCount"},
                      CorruptCase{"RecordMissingAField", WithRecord(R"({"FromManikinIndex":0})"), "ToManikinIndex"},
                      CorruptCase{"LayerAboveTheTop", WithRecord(RecordWith(2, 4, 0, 2)), "FromBottomIndex..FromTopIndex"},
                      CorruptCase{"LayerBelowTheBottom", WithRecord(RecordWith(0, 1, -1, 0)), "ToBottomIndex..ToTopIndex"},
                      CorruptCase{"BottomAboveTop", WithRecord(RecordWith(3, 2, 0, 1)), "FromBottomIndex..FromTopIndex"}),
    [](const ::testing::TestParamInfo<CorruptCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Woolvane
