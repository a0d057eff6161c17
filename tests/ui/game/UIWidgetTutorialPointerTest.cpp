// The hand pointer on an overlay canvas over a level camera: where the hand, the hints and the
// drag stand on screen, and what hiding and stopping leave.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "framework/ServiceLocator.h"
#include "support/GameTest.h"
#include "ui/game/TutorialDragLine.h"
#include "ui/game/UIWidgetTutorialPointer.h"

namespace Woolvane {
namespace {

// Builds the pointer on an overlay canvas beside a level camera. Tests hand the pointer level
// points and compare where its parts stand with the camera's own projection of the same points, so
// no expected pixel is written down. Most positions are read after a frame has run.
class UIWidgetTutorialPointerTest : public Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Engine::Screen::SetSize(540, 960);
        // Build is given only the canvas, so the level camera stands in the scene under the main
        // camera's tag before the pointer is made.
        auto* cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->GetTransform().SetLocalPosition({0, 0, -10});
        camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(5.f);
        auto* canvas = Engine::GameObject::Create("UI");
        canvas->AddComponent<Engine::Canvas>();
        pointer = UIWidgetTutorialPointer::Build(canvas);
    }
    static void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) Engine::FrameLoop::RunFrame();
    }
    Engine::Vector2 ScreenOf(Engine::Vector3 world) const { return camera->WorldToScreenPoint(world).XY(); }
    // Where a part of the pointer stands (interface units are pixels on an overlay canvas).
    Engine::Vector2 ScreenOfObject(const std::string& path) const { return Part(path)->GetTransform().Position().XY(); }
    // A wrong path fails the test with the path in the message but still returns null, so callers
    // must name parts that exist.
    Engine::GameObject* Part(const std::string& path) const {
        Engine::GameObject* part = pointer->GetGameObject()->FindChild(path);
        EXPECT_NE(part, nullptr) << path;
        return part;
    }

    Engine::Camera* camera = nullptr;
    UIWidgetTutorialPointer* pointer = nullptr;
};

// Half a pixel of slack absorbs the rounding of the projection.
void ExpectNear(Engine::Vector2 a, Engine::Vector2 b) {
    EXPECT_NEAR(a.x, b.x, 0.5f);
    EXPECT_NEAR(a.y, b.y, 0.5f);
}

TEST_F(UIWidgetTutorialPointerTest, IsTheTutorialsPointerWhileEnabled) {
    EXPECT_EQ(ServiceLocator::TryResolve<IUIWidgetTutorialPointer>(), pointer);
    EXPECT_FALSE(pointer->IsHandShown());
    pointer->GetGameObject()->SetActive(false);
    // TryResolve gives null when nothing is registered, which shows that the pointer withdrew as
    // its object was switched off.
    EXPECT_EQ(ServiceLocator::TryResolve<IUIWidgetTutorialPointer>(), nullptr);
}

TEST_F(UIWidgetTutorialPointerTest, ShowsTheHandAndHintsAtLevelPointsAndHidesThem) {
    const Engine::Vector3 manikin{1.f, 2.f, 0.f};
    pointer->Show(manikin);
    pointer->EnableHint1(true, {1.f, 1.f, 0.f});
    RunFrames(1);
    EXPECT_TRUE(pointer->IsHandShown());
    // On an overlay canvas interface units are pixels: the fingertip is on the manikin's pixel.
    ExpectNear(ScreenOfObject("Pointer/Hand"), ScreenOf(manikin));
    ExpectNear(ScreenOfObject("Pointer/Hint1"), ScreenOf({1.f, 1.f, 0.f}));
    // The third hint was never enabled, yet it keeps its place at a fixed offset from the hand;
    // being placed and being shown are separate.
    ExpectNear(ScreenOfObject("Pointer/Hint3"),
               ScreenOf(manikin) + Engine::Vector2{UIWidgetTutorialPointer::Hint3Offset.x,
                                                   UIWidgetTutorialPointer::Hint3Offset.y});
    EXPECT_TRUE(pointer->IsHintShown(1));
    EXPECT_FALSE(pointer->IsHintShown(3));

    pointer->Hide();
    EXPECT_FALSE(pointer->IsHandShown());
    EXPECT_FALSE(pointer->IsHintShown(1));
}

TEST_F(UIWidgetTutorialPointerTest, CoMoveToGlidesTheHandToTheNewPoint) {
    pointer->Show({-1.f, 0.f, 0.f});
    // CoMoveTo only returns a routine; the hand moves once it is started and frames run. After 10
    // frames x must lie strictly between the ends, and after 40, about two thirds of a second, the
    // hand must have arrived.
    Engine::Routines::Start(pointer->CoMoveTo({1.f, -2.f, 0.f}));
    RunFrames(10);
    const Engine::Vector2 midway = ScreenOfObject("Pointer/Hand");
    EXPECT_GT(midway.x, ScreenOf({-1.f, 0.f, 0.f}).x);
    EXPECT_LT(midway.x, ScreenOf({1.f, -2.f, 0.f}).x);
    RunFrames(30);
    ExpectNear(ScreenOfObject("Pointer/Hand"), ScreenOf({1.f, -2.f, 0.f}));
}

TEST_F(UIWidgetTutorialPointerTest, TheDragCarriesTheHandAndTheLineFromStartToEnd) {
    const Engine::Vector3 from{0.f, 2.f, 0.f}, to{0.f, -2.f, 0.f};
    pointer->SetIsTutorialDrag(true);
    pointer->DragAnimationStart(from, to);
    // The ends are given in level units but kept as screen positions, ready before any frame runs.
    ExpectNear(pointer->StartPos().XY(), ScreenOf(from));
    ExpectNear(pointer->EndPos().XY(), ScreenOf(to));
    // Through one loop the blend runs from the start to the end; the hand's parent follows it.
    float lowest = 1.f, highest = 0.f;
    // The number of frames is one loop's length at 60 a second. Lowest starts at 1 and highest at
    // 0, so the exact 0 and 1 expected below must both come from blends seen during the loop.
    for (int frame = 0; frame < static_cast<int>(UIWidgetTutorialPointer::DragLoopDuration * 60.f); ++frame) {
        RunFrames(1);
        lowest = std::min(lowest, pointer->Blend());
        highest = std::max(highest, pointer->Blend());
    }
    EXPECT_FLOAT_EQ(lowest, 0.f);
    EXPECT_FLOAT_EQ(highest, 1.f);
    // Sets the drag to its midpoint, level y 0 between 2 and -2. The line must still begin at the
    // drag's start, whatever the blend.
    pointer->SetBlend(0.5f);
    RunFrames(1);
    const auto* line = Part("DragLine")->GetComponent<TutorialDragLine>();
    EXPECT_TRUE(line->GetGameObject()->ActiveSelf());
    ExpectNear(line->From().XY(), ScreenOf(from));

    // Stopping it hides everything and ends the tutorial's routines.
    bool tutorialRoutineRan = false;
    // The flag is passed as a parameter, not captured: the lambda object dies at the end of this
    // statement while the routine lives on, and a captured reference would die with it. The
    // parameter is kept in the routine itself and refers to a local that outlives it.
    Engine::Routines::Start(
        [](bool& ran) -> Engine::Routine {
            // Two waits keep the routine unfinished until the drag is stopped.
            co_await Engine::NextFrame{};
            co_await Engine::NextFrame{};
            ran = true;
        }(tutorialRoutineRan),
        "tutorial");
    pointer->DragAnimationStop();
    // One frame more than the routine's two waits, so had it survived the stop it would have set
    // the flag by now.
    RunFrames(3);
    EXPECT_FALSE(tutorialRoutineRan);
    EXPECT_FALSE(pointer->IsTutorialDrag());
    EXPECT_FALSE(pointer->IsHandShown());
    EXPECT_FALSE(line->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace Woolvane
