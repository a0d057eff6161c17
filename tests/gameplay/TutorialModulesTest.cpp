// The tutorials on a playable level: which variant runs, what the player can pick at each step of
// the tap tutorial, the drag tutorial's move, and input handed back when a tutorial ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ABModuleDecoratorTutorialDrag.h"
#include "framework/ABModuleDecoratorTutorialTap.h"
#include "framework/services/IUIWidgetTutorialPointer.h"
#include "gameplay/modules/InputModule.h"
#include "gameplay/modules/TutorialModuleA.h"
#include "gameplay/modules/TutorialModuleB.h"
#include "InteractionFixture.h"

namespace Woolvane::TestInteraction {
namespace {

// The pointer as the tutorials see it: what it was asked, and a glide that takes its 0.5 s.
class FakePointer : public IUIWidgetTutorialPointer {
public:
    // The two overloads log different names, so a test can tell a hand placed at a point from one
    // laid out on a rect.
    void Show(Engine::Vector3) override { calls.push_back("Show"), shown = true; }
    void Show(const Engine::RectLayout&) override { calls.push_back("ShowAtRect"), shown = true; }
    // Hiding clears both hints as well, so a test that finds them off after a Hide can't tell
    // whether the tutorial also switched them off one by one.
    void Hide() override { calls.push_back("Hide"), shown = false, hints = {false, false}; }
    void EnableHint1(bool status, Engine::Vector3) override { hints[0] = status; }
    void EnableHint2(bool status, Engine::Vector3) override { hints[1] = status; }
    void EnableHint3(bool) override {}
    // Logs at the start of the glide, then suspends for half a second. A tutorial that awaits this
    // stays held that long, which gives the tests a window for tapping mid-glide.
    Engine::Routine CoMoveTo(Engine::Vector3) override {
        calls.push_back("MoveTo");
        co_await Engine::WaitForSeconds{0.5f};
    }
    void StartAnimationVariantA() override {}
    void DragAnimationStart(Engine::Vector3 start, Engine::Vector3 end) override {
        calls.push_back("DragStart");
        dragFrom = start;
        dragTo = end;
    }
    // Stops the routines tagged "tutorial" and then hides the hand through Hide, so a single stop
    // leaves two entries in calls: "DragStop", then "Hide".
    void DragAnimationStop() override {
        calls.push_back("DragStop");
        drag = false;
        Engine::Routines::Stop("tutorial");
        Hide();
    }
    bool IsTutorialDrag() const override { return drag; }
    void SetIsTutorialDrag(bool value) override { drag = value; }

    std::vector<std::string> calls;
    // Hint 1 is at index 0 and hint 2 at index 1; hint 3 is not kept.
    std::vector<bool> hints{false, false};
    bool shown = false;
    bool drag = false;
    Engine::Vector3 dragFrom{}, dragTo{};
};

// Keeps just the last ShowElements value. It starts as shown, so a false seen in a test must have
// come from a call.
class FakeElements : public IUIWidgetInput {
public:
    void EnableUIInput(bool) override {}
    void ShowElements(bool value) override { shown = value; }
    bool shown = true;
};

class TutorialModulesTest : public InteractionFixture {
protected:
    // The fakes are members registered by address, so they last as long as the test object, and
    // they are in place before a test begins its session.
    void SetUp() override {
        InteractionFixture::SetUp();
        ServiceLocator::Register<IUIWidgetTutorialPointer>(&pointer);
        ServiceLocator::Register<IUIWidgetInput>(&elements);
    }
    // Each tutorial sits on its own child object beside its variant decorator, so one can be
    // switched off without touching the other. RunsTap and RunsDrag read that switch.
    void AddModules(Engine::GameObject* sessionObject) override {
        input = Engine::GameObject::Create("InputModule", sessionObject)->AddComponent<InputModule>();
        auto* tap = Engine::GameObject::Create("TutorialModuleA", sessionObject);
        tap->AddComponent<ABModuleDecoratorTutorialTap>();
        tapTutorial = tap->AddComponent<TutorialModuleA>();
        auto* drag = Engine::GameObject::Create("TutorialModuleB", sessionObject);
        drag->AddComponent<ABModuleDecoratorTutorialDrag>();
        dragTutorial = drag->AddComponent<TutorialModuleB>();
    }

    // The flow flag depends on the level alone, not on the variant: levels 0 and 1 start with it
    // true, level 2 with it false. A later false on level 1 therefore means that something cleared
    // it.
    void BeginTutorial(int32_t levelIndex, const std::string& variant) {
        auto context = std::make_shared<SessionContext>();
        context->LevelIndex = levelIndex;
        context->ABFlag = variant;
        context->IsTutorialFlow = levelIndex < 2;
        Begin(context);
    }
    // One entry per manikin in level order, so {true, false} reads as manikin 0 pickable and
    // manikin 1 not.
    std::vector<bool> Colliders() const {
        std::vector<bool> on;
        for (size_t i = 0; i < level.manikins.size(); ++i) on.push_back(ColliderOn(i));
        return on;
    }
    // Tells whether the object is on, not whether the tutorial guides: on level 2 the tap object
    // stays active while the pointer gets no call.
    bool RunsTap() const { return tapTutorial->GetGameObject()->ActiveSelf(); }
    bool RunsDrag() const { return dragTutorial->GetGameObject()->ActiveSelf(); }
    // Counts 60 frames to the second and adds one, so that a wait of the same length is over: 0.6
    // s runs 37 frames, enough for the 0.5 s glide.
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60.f) + 1); }

    FakePointer pointer;
    FakeElements elements;
    InputModule* input = nullptr;
    TutorialModuleA* tapTutorial = nullptr;
    TutorialModuleB* dragTutorial = nullptr;
};

// The shipped first two levels.
const std::vector<std::vector<int32_t>> Level0{{1, 1, 0, 0}, {1, 1, 0, 0}};
// Zeros are free places and the last non-zero entries leave first. Moving 0 onto 2 takes the 2s
// and gives {1,1,0,0}, {2,2,1,1}, {2,2,0,0}; then the 1s of manikin 1 fit onto manikin 0.
const std::vector<std::vector<int32_t>> Level1{{1, 1, 2, 2}, {2, 2, 1, 1}, {0, 0, 0, 0}};

struct VariantCase {
    const char* name;
    std::string flag;
    int32_t levelIndex;
    bool tap;
    bool drag;
    bool guided;             // the pointer shows something
    bool tutorialFlowAfter;  // IsTutorialFlow once the first frames ran
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter of a
// failing case.
void PrintTo(const VariantCase& c, std::ostream* os) { *os << "\"" << c.flag << "\" on level " << c.levelIndex; }

class TutorialVariantTest : public TutorialModulesTest, public ::testing::WithParamInterface<VariantCase> {};

TEST_P(TutorialVariantTest, OnlyThePlayersVariantRunsAndOnlyOnItsLevels) {
    const VariantCase& c = GetParam();
    // Levels other than 1 are built from the level 0 stacks, so the level 2 case differs from
    // level 0 in its index and flow flag, not in its manikins.
    Build(c.levelIndex == 1 ? Level1 : Level0);
    BeginTutorial(c.levelIndex, c.flag);
    RunFrames(3);
    EXPECT_EQ(RunsTap(), c.tap);
    EXPECT_EQ(RunsDrag(), c.drag);
    EXPECT_EQ(!pointer.calls.empty(), c.guided);
    EXPECT_EQ(context->IsTutorialFlow, c.tutorialFlowAfter);
}

// On level 1 the drag variant stays active without guiding, yet the flow flag goes from true to
// false. With no variant both tutorials are off and nothing clears the flag. The names become test
// names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, TutorialVariantTest,
    ::testing::Values(VariantCase{"TapLevel0", "tutor_tap", 0, true, false, true, true},
                      VariantCase{"TapLevel1", "tutor_tap", 1, true, false, true, true},
                      VariantCase{"TapLevel2", "tutor_tap", 2, true, false, false, false},
                      VariantCase{"DragLevel0", "tutor_drag", 0, false, true, true, true},
                      VariantCase{"DragLevel1", "tutor_drag", 1, false, true, false, false},
                      VariantCase{"NoVariant", "", 0, false, false, false, true}),
    [](const ::testing::TestParamInfo<VariantCase>& info) { return std::string(info.param.name); });

TEST_F(TutorialModulesTest, TapTutorialOnLevel0GuidesTheOneMoveAndHandsInputBack) {
    Build(Level0);
    BeginTutorial(0, "tutor_tap");
    RunFrames(2);
    EXPECT_FALSE(elements.shown);
    // Taps only, and only manikin 0 can be picked.
    EXPECT_TRUE(input->IsEnabledInputDown());
    EXPECT_FALSE(input->IsEnabledInputDrag());
    EXPECT_EQ(Colliders(), (std::vector<bool>{true, false}));
    EXPECT_TRUE(pointer.hints[0]);

    TapManikin(1);  // not yet: its collider is off
    EXPECT_EQ(selectedMessages, 0);
    TapManikin(0);
    RunFrames(1);
    EXPECT_FALSE(pointer.hints[0]);
    // The picked manikin loses its collider too, which leaves manikin 1 as the one place where the
    // next tap can land.
    EXPECT_EQ(At(0).GetCollider()->Enabled(), false);
    EXPECT_EQ(module->SelectedManikin(), &At(0));
    EXPECT_EQ(Colliders(), (std::vector<bool>{false, true}));

    RunSeconds(0.6f);  // the hand glides to manikin 1
    EXPECT_TRUE(pointer.hints[1]);
    TapManikin(1);
    ASSERT_EQ(records.size(), 1u);
    RunFrames(1);
    EXPECT_FALSE(pointer.shown);
    // The tutorial is over: every input kind on; the colliders come back with the transfer's end.
    EXPECT_TRUE(input->IsEnabledInputDrag());
    RunUntilIdle();
    EXPECT_EQ(Colliders(), (std::vector<bool>{true, true}));
    // Level 0 leaves the screen's elements hidden.
    EXPECT_FALSE(elements.shown);
}

TEST_F(TutorialModulesTest, TapTutorialOnLevel0TakesTheSecondTapDuringTheGlideAndLeavesNothingOnScreen) {
    Build(Level0);
    BeginTutorial(0, "tutor_tap");
    RunFrames(2);
    TapManikin(0);
    RunFrames(1);
    RunSeconds(0.1f);  // the hand is still on its way to manikin 1
    // Guards the premise: about 0.1 s of the 0.5 s glide has run, so hint 2 can't be up yet.
    // Without this the test could pass by tapping after the glide.
    ASSERT_FALSE(pointer.hints[1]);
    TapManikin(1);
    ASSERT_EQ(records.size(), 1u);
    RunFrames(1);
    // The tutorial is over at once: no hint 2 waiting for a tap that was already made.
    EXPECT_FALSE(pointer.shown);
    EXPECT_EQ(pointer.hints, (std::vector<bool>{false, false}));
    EXPECT_TRUE(input->IsEnabledInputDrag());
    // Longer than the rest of the glide, so a routine still waiting on it would wake here and
    // bring hint 2 back.
    RunSeconds(1.f);
    EXPECT_FALSE(pointer.shown);
    EXPECT_EQ(pointer.hints, (std::vector<bool>{false, false}));
    RunUntilIdle();
    EXPECT_EQ(Colliders(), (std::vector<bool>{true, true}));
}

TEST_F(TutorialModulesTest, EndingTheSessionMidTutorialHidesTheHandAndItsHints) {
    Build(Level0);
    BeginTutorial(0, "tutor_tap");
    RunFrames(2);
    TapManikin(0);
    RunFrames(1);
    RunSeconds(0.6f);
    // Both must be on before the session ends, or the checks after it would prove nothing.
    ASSERT_TRUE(pointer.shown);
    ASSERT_TRUE(pointer.hints[1]);
    EndSession();
    EXPECT_FALSE(pointer.shown);
    EXPECT_EQ(pointer.hints, (std::vector<bool>{false, false}));
}

TEST_F(TutorialModulesTest, TapTutorialOnLevel0HandsEveryColliderBackOnALevelOfMoreManikins) {
    // Level 0 as shipped is won by its one move; on any other level 0 the player goes on playing.
    Build({{1, 1, 2, 2}, {2, 2, 0, 0}, {1, 1, 0, 0}});
    BeginTutorial(0, "tutor_tap");
    RunFrames(2);
    EXPECT_EQ(Colliders(), (std::vector<bool>{true, false, false}));
    TapManikin(0);
    RunFrames(1);
    RunSeconds(0.6f);
    TapManikin(1);
    RunFrames(1);
    // The move has begun and the tutorial is over: manikin 2 is handed back at once, while the two
    // in the transfer wait for it to end.
    EXPECT_EQ(Colliders(), (std::vector<bool>{false, false, true}));
    RunUntilIdle();
    EXPECT_EQ(Colliders(), (std::vector<bool>{true, true, true}));
    // A drag now moves thread.
    Down(PointOf(2));
    // The first move left {1,1,0,0}, {2,2,2,2}, {1,1,0,0}, so the 1s of manikin 2 may go onto
    // manikin 0 and make the second record.
    Drag(PointOf(0));
    Up(PointOf(0));
    EXPECT_EQ(records.size(), 2u);
}

TEST_F(TutorialModulesTest, TapTutorialOnLevel1GuidesTwoMovesThenEndsTheTutorialFlow) {
    Build(Level1);
    BeginTutorial(1, "tutor_tap");
    RunFrames(2);
    // While this is set, the end of a transfer does not switch colliders back on. Otherwise the
    // player could pick freely between the two guided moves.
    EXPECT_TRUE(module->IgnoreEnableCollidersOnTransitionEnded());
    EXPECT_EQ(Colliders(), (std::vector<bool>{true, false, false}));

    TapManikin(0);
    RunFrames(1);
    // The target can be tapped one frame after the pick, so this test does not wait for a glide.
    EXPECT_EQ(Colliders(), (std::vector<bool>{false, false, true}));
    TapManikin(2);  // manikin 0's 2s onto manikin 2
    RunFrames(1);
    ASSERT_EQ(records.size(), 1u);
    RunUntilIdle();
    // The transfer left its colliders off; only manikin 1 can be picked now.
    EXPECT_EQ(Colliders(), (std::vector<bool>{false, true, false}));
    TapManikin(1);
    RunFrames(1);
    EXPECT_EQ(Colliders(), (std::vector<bool>{true, false, false}));
    TapManikin(0);  // manikin 1's 1s onto manikin 0
    RunFrames(1);
    ASSERT_EQ(records.size(), 2u);
    // The stacks change when a move starts, so the result can be read here before the transfer has
    // landed.
    EXPECT_EQ(Stacks(), (std::vector<std::vector<int32_t>>{{1, 1, 1, 1}, {2, 2, 0, 0}, {2, 2, 0, 0}}));

    EXPECT_FALSE(context->IsTutorialFlow);
    // Has to be cleared before the second transfer lands, or that landing would leave colliders
    // off and the level could not be played on.
    EXPECT_FALSE(module->IgnoreEnableCollidersOnTransitionEnded());
    EXPECT_TRUE(input->IsEnabledInputDrag());
    EXPECT_TRUE(elements.shown);
    RunUntilIdle();
    EXPECT_EQ(Colliders(), (std::vector<bool>{true, true, true}));
}

TEST_F(TutorialModulesTest, APausedSessionDelaysTheTapTutorial) {
    Build(Level0);
    BeginTutorial(0, "tutor_tap");
    // Paused before the first frame runs, so the tutorial has had no chance to show the hand or
    // narrow the colliders.
    session->TryPause();
    RunFrames(5);
    EXPECT_TRUE(pointer.calls.empty());
    EXPECT_EQ(Colliders(), (std::vector<bool>{true, true}));
    session->TryResume();
    RunFrames(1);
    EXPECT_EQ(pointer.calls, (std::vector<std::string>{"Show"}));
    EXPECT_EQ(Colliders(), (std::vector<bool>{true, false}));
}

TEST_F(TutorialModulesTest, DragTutorialShowsTheDragUntilTheMoveAndLeavesInputOn) {
    Build(Level0);
    BeginTutorial(0, "tutor_drag");
    RunFrames(2);
    EXPECT_FALSE(elements.shown);
    EXPECT_EQ(pointer.calls, (std::vector<std::string>{"DragStart"}));
    EXPECT_TRUE(pointer.drag);
    EXPECT_EQ(pointer.dragFrom, At(0).GetTransform().Position());
    EXPECT_EQ(pointer.dragTo, At(1).GetTransform().Position());

    Down(PointOf(0));
    Drag(PointOf(1));
    Up(PointOf(1));
    ASSERT_EQ(records.size(), 1u);
    RunFrames(1);
    // The Hide here is the one that DragAnimationStop makes itself. The exact list also shows that
    // the drag was started once and stopped once.
    EXPECT_EQ(pointer.calls, (std::vector<std::string>{"DragStart", "DragStop", "Hide"}));
    EXPECT_FALSE(pointer.drag);
    EXPECT_TRUE(input->IsEnabledInputDown());
    EXPECT_TRUE(input->IsEnabledInputDrag());
    // The stop ended the level's routine before it could show the elements again.
    RunFrames(3);
    EXPECT_FALSE(elements.shown);
}

}  // namespace
}  // namespace Woolvane::TestInteraction
