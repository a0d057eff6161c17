// Undo on a playable level: the stack and its limit, the replay of a move, the stock and its
// rewarded refill, a manikin still in a transfer, and the state carried by the session context.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/Saves.h"
#include "gameplay/modules/StepRollbackModule.h"
#include "engine/FrameLoop.h"
#include "support/FakeAppFlow.h"
#include "support/LogCapture.h"
#include "InteractionFixture.h"

namespace Woolvane::TestInteraction {
namespace {

using Gameplay::GpMessageRollbackPerformed;
using Gameplay::GpMessageRollbacksStateUpdated;

class StepRollbackModuleTest : public InteractionFixture {
protected:
    void SetUp() override {
        InteractionFixture::SetUp();
        ServiceLocator::Register<IAppFlow>(&flow);
        MessageManager<GpMessageRollbacksStateUpdated>::Register(MessageDelegate<GpMessageRollbacksStateUpdated>::Bind(
            this, [this](const GpMessageRollbacksStateUpdated& m) { updates.push_back(m); }));
        MessageManager<GpMessageRollbackPerformed>::Register(MessageDelegate<GpMessageRollbackPerformed>::Bind(
            this, [this](const GpMessageRollbackPerformed&) { ++performed; }));
    }
    void AddModules(Engine::GameObject* sessionObject) override {
        undo = Engine::GameObject::Create("StepRollbackModule", sessionObject)->AddComponent<StepRollbackModule>();
    }

    // A tap-tap move, run to the end of its transfer.
    void Move(size_t from, size_t to) {
        TapManikin(from);
        TapManikin(to);
        RunUntilIdle();
    }
    void Undo() {
        undo->TryPerformRollback();
        RunUntilIdle();
    }
    static void SetStock(int32_t count) { Saves::RollbacksCount().SetValue(count); }
    static int32_t Stock() { return Saves::RollbacksCount().Value(); }

    FakeAppFlow flow;
    StepRollbackModule* undo = nullptr;
    std::vector<GpMessageRollbacksStateUpdated> updates;
    int performed = 0;
};

TEST_F(StepRollbackModuleTest, TheStackKeepsTheLatestFiftyMovesAndUndoesThemInTurn) {
    Build({{1, 0, 0, 0}, {0, 0, 0, 0}});
    Begin();
    SetStock(100);
    // 51 moves of the one thread back and forth; after move 1 it stands on manikin 1.
    for (int i = 0; i < 51; ++i) Move(i % 2 == 0 ? 0 : 1, i % 2 == 0 ? 1 : 0);
    ASSERT_EQ(records.size(), 51u);
    ASSERT_EQ(undo->TransitionStack().size(), StepRollbackModule::StackCapacity);
    EXPECT_EQ(undo->TransitionStack().front(), records[1]);
    EXPECT_EQ(undo->TransitionStack().back(), records[50]);

    for (int i = 0; i < 50; ++i) Undo();
    EXPECT_EQ(Stacks(), (std::vector<std::vector<int32_t>>{{0, 0, 0, 0}, {1, 0, 0, 0}}));
    EXPECT_FALSE(undo->HasStepsBack());
    EXPECT_EQ(Stock(), 50);
    EXPECT_EQ(performed, 50);

    // Nothing left: a further undo spends nothing and sends nothing.
    const size_t recordsBefore = records.size();
    const size_t updatesBefore = updates.size();
    Undo();
    EXPECT_EQ(records.size(), recordsBefore);
    EXPECT_EQ(updates.size(), updatesBefore);
    EXPECT_EQ(Stock(), 50);
    EXPECT_TRUE(flow.rewardedPlacements.empty());
}

TEST_F(StepRollbackModuleTest, AnUndoReplaysTheLatestMoveBackwards) {
    Build({{3, 3, 4, 4}, {1, 1, 0, 0}, {2, 2, 0, 0}, {0, 0, 0, 0}});
    Begin();
    SetStock(1);
    Move(0, 3);  // layers 2..3 of manikin 0 onto 0..1 of manikin 3
    ASSERT_EQ(Stacks()[3], (std::vector<int32_t>{4, 4, 0, 0}));
    // The end of the transfer told the button: one in stock, a move to undo.
    ASSERT_FALSE(updates.empty());
    EXPECT_EQ(updates.back().CurrentCount, 1);
    EXPECT_TRUE(updates.back().HasStepsBack);
    updates.clear();

    undo->TryPerformRollback();
    ASSERT_EQ(records.size(), 2u);
    const auto& replay = *records[1];
    EXPECT_TRUE(replay.IsRollback);
    EXPECT_EQ(replay.FromManikinIndex, 3);
    EXPECT_EQ(replay.ToManikinIndex, 0);
    EXPECT_EQ(replay.FromBottomIndex, 0);
    EXPECT_EQ(replay.FromTopIndex, 1);
    EXPECT_EQ(replay.ToBottomIndex, 2);
    EXPECT_EQ(replay.ToTopIndex, 3);
    EXPECT_EQ(replay.ToColorId, 4);
    EXPECT_EQ(Stacks()[0], (std::vector<int32_t>{3, 3, 4, 4}));
    EXPECT_EQ(Stacks()[3], (std::vector<int32_t>{0, 0, 0, 0}));
    // The replay is not recorded, counts no move, and spends the last undo.
    EXPECT_FALSE(undo->HasStepsBack());
    EXPECT_EQ(context->TransitionsCount, 1);
    EXPECT_EQ(undo->UsedRollbacksCount(), 1);
    EXPECT_EQ(Stock(), 0);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].CurrentCount, 0);
    EXPECT_FALSE(updates[0].HasStepsBack);
    EXPECT_EQ(performed, 1);
    // The replay's own transfer end tells the button again.
    RunUntilIdle();
    EXPECT_EQ(updates.size(), 2u);
}

TEST_F(StepRollbackModuleTest, AnEmptyStockOffersTheRewardedVideoAndOnlyARewardRefillsIt) {
    Build({{1, 1, 2, 2}, {2, 2, 0, 0}, {1, 1, 0, 0}});
    Begin();
    SetStock(0);
    // Even with nothing to undo the press offers the video.
    undo->TryPerformRollback();
    EXPECT_EQ(flow.rewardedPlacements, (std::vector<std::string>{"step_back"}));
    EXPECT_EQ(Stock(), 0);

    Move(0, 1);
    flow.rewarded = false;
    undo->TryPerformRollback();
    EXPECT_EQ(flow.rewardedPlacements.size(), 2u);
    EXPECT_EQ(Stock(), 0);
    EXPECT_EQ(undo->RewardedRollbackClicks(), 0);

    flow.rewarded = true;
    updates.clear();
    undo->TryPerformRollback();
    // The reward refills the stock and undoes nothing by itself.
    EXPECT_EQ(Stock(), flow.rollbacksPerRewarded);
    EXPECT_EQ(undo->RewardedRollbackClicks(), 1);
    EXPECT_TRUE(undo->HasStepsBack());
    EXPECT_EQ(records.size(), 1u);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].CurrentCount, flow.rollbacksPerRewarded);

    // The next press undoes.
    Undo();
    EXPECT_EQ(Stacks()[0], (std::vector<int32_t>{1, 1, 2, 2}));
    EXPECT_EQ(Stock(), flow.rollbacksPerRewarded - 1);
    EXPECT_EQ(flow.rewardedPlacements.size(), 3u);
}

TEST_F(StepRollbackModuleTest, PressesWhileTheRewardedVideoRunsAskForNoSecondVideoAndTheRewardCountsOnce) {
    Build({{1, 1, 2, 2}, {2, 2, 0, 0}, {1, 1, 0, 0}});
    Begin();
    SetStock(0);
    flow.rewarded = true;
    flow.holdAnswer = true;
    undo->TryPerformRollback();
    undo->TryPerformRollback();
    EXPECT_TRUE(undo->IsRewardedInFlight());
    EXPECT_EQ(flow.rewardedPlacements.size(), 1u);
    flow.answer = true;
    Engine::FrameLoop::RunFrame();
    EXPECT_FALSE(undo->IsRewardedInFlight());
    EXPECT_EQ(Stock(), flow.rollbacksPerRewarded);
    EXPECT_EQ(undo->RewardedRollbackClicks(), 1);
}

TEST_F(StepRollbackModuleTest, AManikinStillInATransferRefusesUndosAndMoves) {
    Build({{1, 1, 2, 2}, {2, 2, 0, 0}, {1, 1, 0, 0}, {0, 0, 0, 0}});
    Begin();
    SetStock(5);
    TapManikin(0);
    TapManikin(1);  // the 2s of manikin 0 start onto manikin 1
    ASSERT_EQ(records.size(), 1u);
    ASSERT_TRUE(At(0).IsInTransfer());
    ASSERT_TRUE(At(1).IsInTransfer());

    // The undo button is a screen press: it can come while the thread is on its way.
    LogCapture log;
    undo->TryPerformRollback();
    EXPECT_EQ(records.size(), 1u);
    EXPECT_TRUE(undo->HasStepsBack());
    EXPECT_EQ(Stock(), 5);
    EXPECT_EQ(performed, 0);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Info, {"Undo refused", "transfer"}));

    // A manikin in a transfer takes no other move either, even when its collider is on.
    At(0).EnableCollider(true);
    TapManikin(2);
    TapManikin(0);
    EXPECT_EQ(records.size(), 1u);
    EXPECT_EQ(Stacks()[0], (std::vector<int32_t>{1, 1, 0, 0}));

    // Once the transfer ended the undo goes through.
    RunUntilIdle();
    EXPECT_FALSE(At(0).IsInTransfer());
    EXPECT_FALSE(At(1).IsInTransfer());
    Undo();
    EXPECT_EQ(Stacks()[0], (std::vector<int32_t>{1, 1, 2, 2}));
    EXPECT_EQ(Stock(), 4);
}

TEST_F(StepRollbackModuleTest, EndingTheSessionMidTransferLeavesNoManikinInATransfer) {
    Build({{1, 1, 2, 2}, {2, 2, 0, 0}}, ManikinViewKind::Elements);
    Begin();
    TapManikin(0);
    TapManikin(1);
    RunFrames(2);
    ASSERT_TRUE(At(0).IsInTransfer());
    EndSession();
    EXPECT_FALSE(At(0).IsInTransfer());
    EXPECT_FALSE(At(1).IsInTransfer());
}

TEST_F(StepRollbackModuleTest, TheStateTravelsWithTheSessionContext) {
    Build({{1, 1, 2, 2}, {2, 2, 0, 0}, {1, 1, 3, 3}, {3, 3, 0, 0}});
    Begin();
    SetStock(5);
    Move(0, 1);
    Move(2, 3);
    Move(2, 0);
    Undo();
    const StepRollbackState state = undo->GetStepRollbackState();
    ASSERT_EQ(state.TransitionStack.size(), 2u);
    EXPECT_EQ(state.TransitionStack[0], records[0]);
    EXPECT_EQ(state.TransitionStack[1], records[1]);
    EXPECT_EQ(state.UsedRollbacksCount, 1);

    // The end writes the stack and counters back; the next begin of that context takes them up.
    std::shared_ptr<SessionContext> saved = context;
    EndSession();
    EXPECT_EQ(saved->ManikinTransitionStack, state.TransitionStack);
    EXPECT_EQ(saved->UsedRollbacksCount, 1);
    auto next = std::make_shared<SessionContext>();
    next->ManikinTransitionStack = saved->ManikinTransitionStack;
    next->UsedRollbacksCount = saved->UsedRollbacksCount;
    next->RewardedRollbackClicks = 2;
    Begin(next);
    EXPECT_EQ(undo->TransitionStack(), state.TransitionStack);
    EXPECT_EQ(undo->UsedRollbacksCount(), 1);
    EXPECT_EQ(undo->RewardedRollbackClicks(), 2);
    EXPECT_EQ(ServiceLocator::TryResolve<StepRollbackModule>(), undo);
}

TEST_F(StepRollbackModuleTest, SavedMovesThatDoNotFitTheLevelAreLeftOutAndTheOthersUndo) {
    Build({{1, 1, 2, 2}, {2, 2, 0, 0}, {1, 1, 0, 0}});
    auto context = std::make_shared<SessionContext>();
    auto fits = std::make_shared<GpMessageManikinTransitionStarted>();
    *fits = {1, 0, 2, 3, 2, 3, 2, false};  // the 2 2 on manikin 0 came from manikin 1
    auto outside = std::make_shared<GpMessageManikinTransitionStarted>();
    *outside = {0, 7, 0, 0, 0, 0, 1, false};  // the level has three manikins
    auto wrongColour = std::make_shared<GpMessageManikinTransitionStarted>();
    *wrongColour = {2, 1, 2, 2, 2, 2, 42, false};
    context->ManikinTransitionStack = {fits, outside, wrongColour};
    context->UsedRollbacksCount = 2;

    LogCapture log;
    Begin(context);
    EXPECT_EQ(undo->TransitionStack(), (std::vector<std::shared_ptr<GpMessageManikinTransitionStarted>>{fits}));
    EXPECT_EQ(undo->UsedRollbacksCount(), 2);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"Undo", "left out", "manikin 7 is not one of the level's 3"}));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"Undo", "left out", "do not hold colour 42"}));
    // The kept move undoes; the level plays on.
    SetStock(1);
    Undo();
    EXPECT_EQ(Stacks(), (std::vector<std::vector<int32_t>>{{1, 1, 0, 0}, {2, 2, 2, 2}, {1, 1, 0, 0}}));
    EXPECT_FALSE(undo->HasStepsBack());
}

}  // namespace
}  // namespace Woolvane::TestInteraction
