// The interaction module on knitted manikins: picking by tap-tap and by drag, the selection
// rules, legal and refused moves, the move record and the stacks it follows, both transfer
// pipelines, overlapping transfers and the end of a session in the middle of them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Tween.h"
#include "gameplay/manikin/ManikinElementsShaderV3.h"
#include "InteractionFixture.h"
#include "support/LogCapture.h"
#include "support/ManikinMoves.h"

namespace Woolvane::TestInteraction {
namespace {

using StackList = std::vector<std::vector<int32_t>>;

class ManikinsInteractionModuleTest : public InteractionFixture {};

// Both views, for the cases every pipeline must pass.
class BothPipelinesTest : public InteractionFixture, public ::testing::WithParamInterface<ManikinViewKind> {};

INSTANTIATE_TEST_SUITE_P(Views, BothPipelinesTest,
                         ::testing::Values(ManikinViewKind::ShaderV3, ManikinViewKind::Elements),
                         [](const auto& info) {
                             return info.param == ManikinViewKind::ShaderV3 ? std::string("Shader")
                                                                            : std::string("Elements");
                         });

TEST_P(BothPipelinesTest, TapTapMovesTheRunAndAnnouncesItAfterTheStacksChanged) {
    Build({{1, 2, 2, 0}, {2, 0, 0, 0}, {0, 0, 0, 0}}, GetParam());
    Begin();

    TapManikin(0);
    EXPECT_EQ(module->SelectedManikin(), &At(0));
    EXPECT_EQ(selectedMessages, 1);
    TapManikin(1);

    ASSERT_EQ(records.size(), 1u);
    const auto& r = *records[0];
    EXPECT_EQ((std::vector<int32_t>{r.FromManikinIndex, r.ToManikinIndex, r.FromBottomIndex, r.FromTopIndex,
                                    r.ToBottomIndex, r.ToTopIndex, r.ToColorId}),
              (std::vector<int32_t>{0, 1, 1, 2, 1, 2, 2}));
    EXPECT_FALSE(r.IsRollback);
    // The record went out with the stacks already changed, before any animation frame.
    EXPECT_EQ(stacksAtRecord[0], (StackList{{1, 0, 0, 0}, {2, 2, 2, 0}, {0, 0, 0, 0}}));
    EXPECT_EQ(selectedMessages, 2);
    EXPECT_EQ(module->SelectedManikin(), nullptr);
    EXPECT_EQ(context->TransitionsCount, 1);
    EXPECT_EQ(RopesInFlight(), 1);
    EXPECT_FALSE(ColliderOn(0));
    EXPECT_FALSE(ColliderOn(1));
    EXPECT_EQ(uiInput.calls, std::vector<bool>{false});

    RunUntilIdle();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(ropesAtEnd, std::vector<int>{0});  // the rope left the count before the end message
    EXPECT_TRUE(ColliderOn(0));
    EXPECT_TRUE(ColliderOn(1));
    EXPECT_EQ(uiInput.calls, (std::vector<bool>{false, true}));
    EXPECT_EQ(Stacks(), (StackList{{1, 0, 0, 0}, {2, 2, 2, 0}, {0, 0, 0, 0}}));
}

TEST_F(ManikinsInteractionModuleTest, PressesOnNothingOnTheSelectionOnEmptyAndOnCompleteManikins) {
    // 0 coloured, 1 another coloured, 2 empty, 3 complete.
    Build({{1, 2, 0, 0}, {3, 0, 0, 0}, {0, 0, 0, 0}, {4, 4, 4, 4}});
    Begin();
    struct Case {
        const char* name;
        int first;   // manikin tapped first (-1: none)
        int second;  // then pressed (-1: empty space)
        int selectedAfter;
        int selectedMessages;
        bool vibrated;
    };
    const Case cases[] = {
        {"the selected one again unselects it, silently", 0, 0, -1, 1, false},
        {"empty space drops the selection", 0, -1, -1, 1, false},
        {"an empty manikin with nothing selected selects nothing", -1, 2, -1, 1, false},
        {"a complete manikin shakes both and keeps the selection", 0, 3, 0, 1, true},
        {"a complete manikin with nothing selected selects nothing", -1, 3, -1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        selectedMessages = 0;
        vibration.calls.clear();
        if (c.first >= 0) TapManikin(static_cast<size_t>(c.first));
        Down(c.second >= 0 ? PointOf(static_cast<size_t>(c.second)) : Empty());
        EXPECT_EQ(module->SelectedManikin(), c.selectedAfter >= 0 ? &At(static_cast<size_t>(c.selectedAfter)) : nullptr);
        EXPECT_EQ(selectedMessages, c.selectedMessages);
        EXPECT_EQ(vibration.calls.size(), c.vibrated ? 1u : 0u);
        if (c.vibrated) {
            EXPECT_EQ(vibration.calls[0], VibrationConfigType::FastImpact);
        }
        if (c.second == 3) {
            EXPECT_TRUE(Engine::Tweens::IsTweening(&At(3).GetGameObject()->FindChild("View/Shake")->GetTransform()));
            EXPECT_FALSE(module->PreviewRope()->Enabled());
        }
        Up(Empty());
        // Back to nothing selected for the next case.
        if (module->SelectedManikin()) Tap(Empty());
        EXPECT_TRUE(records.empty());
    }
}

TEST_F(ManikinsInteractionModuleTest, TapReleaseLeavesTheRopeHangingFromTheSelection) {
    Build({{1, 2, 0, 0}, {3, 0, 0, 0}});
    Begin();
    TapManikin(0);
    Engine::Rope* rope = module->PreviewRope();
    EXPECT_TRUE(rope->Enabled());
    EXPECT_FALSE(module->FlagInputInProgress());
    EXPECT_FALSE(module->FlagProcessingDone());
    // The rope starts at the selected manikin's top colour and hangs beside it.
    Engine::Vector3 start = module->RopeStart()->GetTransform().Position();
    EXPECT_NEAR(start.x, At(0).GetTransform().Position().x, 1e-4f);
    EXPECT_GT(Engine::Vector3::Distance(start, module->RopeEnd()->GetTransform().Position()), 0.1f);
}

TEST_F(ManikinsInteractionModuleTest, RefusedMoveShakesBothAndDropsTheSelection) {
    Build({{1, 2, 2, 0}, {3, 0, 0, 0}});
    Begin();
    TapManikin(0);
    TapManikin(1);
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(Stacks(), (StackList{{1, 2, 2, 0}, {3, 0, 0, 0}}));
    EXPECT_EQ(vibration.calls, std::vector<VibrationConfigType>{VibrationConfigType::FastImpact});
    EXPECT_EQ(module->SelectedManikin(), nullptr);
    EXPECT_EQ(selectedMessages, 2);
    EXPECT_EQ(RopesInFlight(), 0);
    EXPECT_EQ(context->TransitionsCount, 0);
}

TEST_F(ManikinsInteractionModuleTest, DragCountsOnlyPastTwentyPixels) {
    struct Case {
        const char* name;
        float moved;       // pixels the pointer moves from the press before the release
        bool overTarget;   // released over the target (else over empty space)
        bool moves;
        bool keepsSelection;
    };
    const Case cases[] = {
        {"exactly 20 pixels is still a tap", 20.f, true, false, true},
        {"21 pixels released over the target moves", 21.f, true, true, false},
        {"a drag released over empty space drops the selection", 60.f, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& m : level.manikins) Engine::GameObject::Destroy(m->GetGameObject());
        level.manikins.clear();
        records.clear();
        Build({{1, 2, 0, 0}, {2, 0, 0, 0}});
        Begin();

        Engine::Vector2 press = PointOf(0);
        Down(press);
        EXPECT_TRUE(module->FlagPick());
        Drag(press + Engine::Vector2{c.moved, 0});
        EXPECT_EQ(module->FlagDrag(), c.moved > 20.f);
        EXPECT_EQ(module->PreviewRope()->Enabled(), c.moved > 20.f);
        Up(c.overTarget ? PointOf(1) : Empty());

        EXPECT_EQ(records.size(), c.moves ? 1u : 0u);
        EXPECT_EQ(module->SelectedManikin(), c.keepsSelection ? &At(0) : nullptr);
        EXPECT_EQ(module->PreviewRope()->Enabled(), c.keepsSelection);  // hanging, or hidden
        RunUntilIdle();
        EndSession();
    }
}

TEST_F(ManikinsInteractionModuleTest, DragMovesTheRopeEndOntoThePlaneUnderThePointer) {
    Build({{1, 2, 0, 0}, {2, 0, 0, 0}});
    Begin();
    Down(PointOf(0));
    const Engine::Vector2 p = PointOf(0) + Engine::Vector2{100, -50};
    Drag(p);
    const Engine::Vector3 end = module->RopeEnd()->GetTransform().Position();
    const Engine::Vector3 expected = camera->ScreenToWorldPoint({p.x, p.y, 10});
    EXPECT_NEAR(end.x, expected.x, 1e-3f);
    EXPECT_NEAR(end.y, expected.y, 1e-3f);
    EXPECT_NEAR(end.z, 0.f, 1e-4f);
}

TEST_F(ManikinsInteractionModuleTest, OverlappingMovesAnimateTogetherAndLockOnlyTheirManikins) {
    Build({{1, 1, 2, 0}, {2, 0, 0, 0}, {3, 3, 0, 0}, {0, 0, 0, 0}});
    Begin();
    TapManikin(0);
    TapManikin(1);
    RunFrames(3);
    TapManikin(2);
    TapManikin(3);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1]->FromManikinIndex, 2);
    EXPECT_EQ(records[1]->ToManikinIndex, 3);
    EXPECT_EQ(RopesInFlight(), 2);
    EXPECT_EQ(module->RunningTransitionsCount(), 2);
    EXPECT_TRUE(module->HasRopeTransitionsInProgress());

    // A manikin still in a transfer cannot be picked: the press finds nothing and selects nothing.
    Down(PointOf(0));
    EXPECT_EQ(module->SelectedManikin(), nullptr);
    EXPECT_TRUE(module->FlagProcessingDone());
    Up(PointOf(0));
    // The next move is judged on the stacks as they will be: 0 now holds [1, 1, 0, 0].
    TapManikin(1);
    EXPECT_EQ(module->SelectedManikin(), nullptr);
    EXPECT_EQ(records.size(), 2u);

    RunUntilIdle();
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(ropesAtEnd, (std::vector<int>{1, 0}));
    // The buttons came back once, when the last rope had gone.
    EXPECT_EQ(uiInput.calls, (std::vector<bool>{false, false, true}));
    for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(ColliderOn(i)) << i;
    EXPECT_EQ(Stacks(), (StackList{{1, 1, 0, 0}, {2, 2, 0, 0}, {0, 0, 0, 0}, {3, 3, 0, 0}}));
}

TEST_P(BothPipelinesTest, ButtonsComeBackOnlyWhenNoRopeIsInFlight) {
    // A short move overlapped by a long one that started earlier: the short one ends first.
    Build({{1, 1, 1, 2}, {2, 0, 0, 0}, {3, 3, 3, 0}, {0, 0, 0, 0}}, GetParam());
    Begin();
    TapManikin(2);
    TapManikin(3);  // three layers
    TapManikin(0);
    TapManikin(1);  // one layer
    RunUntilIdle();
    EXPECT_EQ(ropesAtEnd, (std::vector<int>{1, 0}));
    EXPECT_EQ(uiInput.calls, (std::vector<bool>{false, false, true}));
}

TEST_P(BothPipelinesTest, TransferRevealsTheHiddenRunItUncovers) {
    Build({{5, 7, 7, 4}, {4, 0, 0, 0}}, GetParam());
    auto question = std::make_shared<Engine::Material>();
    At(0).SetupQuestionLayers(std::vector<int32_t>{2, 1, 0}, std::vector<std::shared_ptr<Engine::Material>>(3, question),
                              question);
    Begin();
    TapManikin(0);
    TapManikin(1);
    RunUntilIdle();
    EXPECT_EQ(At(0).QuestionLayerIndexes(), std::vector<int32_t>{0});
}

TEST_P(BothPipelinesTest, TransferLastsItsEntryOfTheDurationList) {
    // Four layers can move only as an undo replay (a source of four is complete), so the moves are
    // made through PerformTransition.
    Build({{6, 6, 6, 6}, {0, 0, 0, 0}}, GetParam());
    Begin();
    for (int layers = 1; layers <= 4; ++layers) {
        SCOPED_TRACE(layers);
        ASSERT_EQ(At(0).CurrentColors(), (std::vector<int32_t>{6, 6, 6, 6}));
        const ManikinTransitionParam move{4 - layers, 3, 0, layers - 1, 6};
        module->PerformTransition(&At(0), &At(1), move.FromBottomIndex, move.FromTopIndex, move.ToBottomIndex,
                                  move.ToTopIndex, move.ToColorId, false);
        const float seconds = static_cast<float>(RunUntilIdle()) / 60.f;
        const float duration = Durations[static_cast<size_t>(layers - 1)];
        // The thread takes the listed time; the shader view adds two frames around it and the
        // element view the turn back to its rest angle.
        EXPECT_GE(seconds, duration - 1.f / 60.f);
        EXPECT_LE(seconds, duration + (GetParam() == ManikinViewKind::ShaderV3 ? 4.f / 60.f : 0.75f));
        Testing::UndoMove(At(0), At(1), move);
    }
}

TEST_P(BothPipelinesTest, TargetCompletedByATransferCelebrates) {
    Build({{2, 2, 0, 0}, {2, 2, 0, 0}}, GetParam());
    Begin();
    TapManikin(0);
    TapManikin(1);
    RunUntilIdle();
    EXPECT_TRUE(At(1).IsCompleted(false));
    EXPECT_EQ(vibration.calls, std::vector<VibrationConfigType>{VibrationConfigType::Easy});
}

TEST_F(ManikinsInteractionModuleTest, ShaderTransferCarriesTheThreadKnotByKnot) {
    Build({{1, 2, 2, 0}, {2, 0, 0, 0}});
    Begin();
    auto& source = static_cast<ManikinElementsShaderV3&>(At(0));
    auto& target = static_cast<ManikinElementsShaderV3&>(At(1));
    auto filled = [](const ManikinElementsShaderV3& m, int layer) {
        return m.ManikinLayers()[static_cast<size_t>(layer)]->CurrentFillValue();
    };
    const int sourceKnots = source.GetKnotsCountOnLayers(1, 2);
    const int targetKnots = target.GetKnotsCountOnLayers(1, 2);
    TapManikin(0);
    TapManikin(1);
    EXPECT_EQ(sound.calls, std::vector<std::string>{"play ROPE"});

    RunFrames(1 + 9);  // the first step, then half of the 0.3 s
    RopeDescriptor* rope = module->RopesContainer()->Child(0)->GetComponent<RopeDescriptor>();
    EXPECT_TRUE(rope->IsRopeVisible());
    // About half the run has left the source and arrived on the target.
    const int left = filled(source, 1) + filled(source, 2);
    const int arrived = filled(target, 1) + filled(target, 2);
    EXPECT_GT(left, sourceKnots / 4);
    EXPECT_LT(left, sourceKnots * 3 / 4);
    EXPECT_GT(arrived, targetKnots / 4);
    EXPECT_LT(arrived, targetKnots * 3 / 4);
    // The rope starts at the source's current knot (read before this frame's turn of the view).
    Engine::Vector3 sourceKnot;
    source.Fill(1, left, sourceKnot, false);
    EXPECT_LT(Engine::Vector3::Distance(rope->RopeStartTransform()->Position(), sourceKnot), 0.15f);

    RunUntilIdle();
    EXPECT_EQ(filled(source, 1) + filled(source, 2), 0);
    EXPECT_EQ(filled(target, 1) + filled(target, 2), targetKnots);
    EXPECT_EQ(sound.calls, (std::vector<std::string>{"play ROPE", "stop ROPE"}));
    EXPECT_EQ(ropeMaterials.begins, 1);
}

TEST_F(ManikinsInteractionModuleTest, UndoReplayIsMarkedAndNotCounted) {
    Build({{1, 0, 0, 0}, {2, 2, 2, 0}});
    Begin();
    module->PerformTransition(&At(1), &At(0), 1, 2, 1, 2, 2, true);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_TRUE(records[0]->IsRollback);
    EXPECT_EQ(context->TransitionsCount, 0);
    EXPECT_EQ(Stacks(), (StackList{{1, 2, 2, 0}, {2, 0, 0, 0}}));
    RunUntilIdle();
    EXPECT_EQ(ended, 1);
}

TEST_F(ManikinsInteractionModuleTest, TapTutorialKeepsItsSelectionAndItsLockedColliders) {
    Build({{1, 2, 0, 0}, {2, 0, 0, 0}, {3, 0, 0, 0}});
    auto tutorial = std::make_shared<SessionContext>();
    tutorial->IsTutorialFlow = true;
    tutorial->ABFlag = "tutor_tap";
    Begin(tutorial);
    module->SetIgnoreEnableCollidersOnTransitionEnded(true);
    TapManikin(0);
    Tap(Empty());
    EXPECT_EQ(module->SelectedManikin(), &At(0));  // a miss does not drop it
    TapManikin(1);
    ASSERT_EQ(records.size(), 1u);
    RunUntilIdle();
    EXPECT_FALSE(ColliderOn(0));
    EXPECT_FALSE(ColliderOn(1));
    EXPECT_TRUE(ColliderOn(2));
}

// A transfer that fails on its way (a colour the palette does not have) ends that flow only: its
// rope leaves the count, its manikins can be picked again, and the buttons come back with the
// last rope, so the level plays on and can still be solved.
TEST_P(BothPipelinesTest, ATransferThatFailsOnItsWayHandsBackItsRopeItsManikinsAndTheButtons) {
    Build({{1, 0, 0, 0}, {0, 0, 0, 0}, {3, 3, 0, 0}, {0, 0, 0, 0}}, GetParam());
    Begin();
    TapManikin(2);
    TapManikin(3);
    ASSERT_EQ(RopesInFlight(), 1);
    LogCapture log;
    module->PerformTransition(&At(0), &At(1), 0, 0, 0, 0, 42, true);
    RunFrames(3);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"colour id 42"}));
    EXPECT_EQ(RopesInFlight(), 1) << "only the good transfer's rope is left";
    EXPECT_FALSE(At(0).IsInTransfer());
    EXPECT_TRUE(ColliderOn(0));
    EXPECT_TRUE(ColliderOn(1));
    EXPECT_EQ(uiInput.calls, (std::vector<bool>{false, false})) << "the other rope is still in flight";

    RunUntilIdle();
    EXPECT_EQ(RopesInFlight(), 0);
    EXPECT_EQ(uiInput.calls.back(), true);
    EXPECT_EQ(ended, 1);
    // Both manikins of the failed transfer take part in moves again.
    TapManikin(1);
    TapManikin(0);
    EXPECT_EQ(records.size(), 3u);
}

TEST_P(BothPipelinesTest, EndingTheSessionMidTransferStopsEveryTransfer) {
    Build({{1, 1, 2, 0}, {2, 0, 0, 0}, {3, 3, 0, 0}, {0, 0, 0, 0}, {4, 4, 0, 0}, {0, 0, 0, 0}}, GetParam());
    Begin();
    TapManikin(0);
    TapManikin(1);
    RunFrames(2);
    TapManikin(2);
    TapManikin(3);
    RunFrames(2);
    TapManikin(4);
    TapManikin(5);
    RunFrames(2);
    ASSERT_EQ(module->RunningTransitionsCount(), 3);

    EndSession();
    // Not only the latest: no transfer routine of the session is left.
    EXPECT_EQ(Engine::Routines::RunningCount(), 0);
    EXPECT_EQ(module->RunningTransitionsCount(), 0);
    EXPECT_EQ(RopesInFlight(), 0);
    EXPECT_EQ(ropeMaterials.ends, 1);
    EXPECT_EQ(sound.calls.back(), "stop ROPE");
    // The level goes, as it does after a session ends; nothing may touch it afterwards.
    for (const auto& m : level.manikins) Engine::GameObject::Destroy(m->GetGameObject());
    level.manikins.clear();
    RunFrames(90);
    EXPECT_EQ(ended, 0);
}

}  // namespace
}  // namespace Woolvane::TestInteraction
