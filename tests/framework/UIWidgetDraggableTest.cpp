/*
 * Checks that a draggable panel takes its starting place, follows the pointer and remembers where
 * it was dropped. The fixture builds a canvas with one earlier child and hands out a panel whose
 * widget is configured before activation. Pointer input is queued first and acted on when a frame
 * runs, so the two kinds of call alternate. Places are read back from the panel and from the
 * preference store, whose two fixed keys link a finished drag with a later enable.
 */
#include "framework/UIWidgetDraggable.h"

#include <gtest/gtest.h>

#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PreferenceStore.h"
#include "engine/ui/EventSystem.h"
#include "support/UiScene.h"

namespace Woolvane {
namespace {

class UIWidgetDraggableTest : public TestSupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Engine::EventSystem::Install();
        canvas = MakeCanvas();
        // Made before the floating panel, so a sibling index of 0 for that panel shows that the
        // widget moved its object down.
        MakeImage(canvas->GetGameObject(), "Backdrop", {0, 0}, {50, 50});
    }

    // A 200 × 100 floating panel, last among the canvas's children, woken with its widget set.
    UIWidgetDraggable* MakeFloatingPanel() {
        Engine::UIImage* image = MakeImage(canvas->GetGameObject(), "Floating", {0, 0}, {200, 100});
        Engine::GameObject* object = image->GetGameObject();
        // Kept inactive while the component is added and configured, because activation takes the
        // starting place and needs the panel and default by then.
        object->SetActive(false);
        auto* widget = object->AddComponent<UIWidgetDraggable>();
        widget->SetPanel(object->GetComponent<Engine::RectLayout>());
        widget->SetDefaultPosition({-300, 500, 7});
        object->SetActive(true);
        return widget;
    }
    static Engine::Vector2 Anchored(UIWidgetDraggable* widget) { return widget->Panel()->AnchoredPosition(); }

    Engine::Canvas* canvas = nullptr;
};

TEST_F(UIWidgetDraggableTest, StartsAtItsDefaultPlaceBeneathItsSiblings) {
    UIWidgetDraggable* widget = MakeFloatingPanel();
    EXPECT_EQ(widget->PrefsKeyPositionX(), "Language.DebugWidgetPositionX");
    EXPECT_EQ(widget->PrefsKeyPositionY(), "Language.DebugWidgetPositionY");
    EXPECT_EQ(widget->GetGameObject()->SiblingIndex(), 0);
    EXPECT_EQ(Anchored(widget), (Engine::Vector2{-300, 500}));
}

TEST_F(UIWidgetDraggableTest, DragFollowsThePointerAndStoresWhereItWasLeft) {
    UIWidgetDraggable* widget = MakeFloatingPanel();
    const float z = widget->GetTransform().Position().z;
    // The panel's centre on screen: the canvas's centre (540, 960) plus its anchored place.
    const Engine::Vector2 start{540 - 300, 960 + 500};
    // Pressing at the panel's centre, (240, 1460), leaves no offset to the pointer, so later
    // positions can be compared with the pointer directly.
    Engine::Input::QueuePointerDown(start);
    Engine::FrameLoop::RunFrame();
    Engine::Input::QueuePointerMove({start.x + 40, start.y - 20});
    Engine::FrameLoop::RunFrame();
    EXPECT_EQ(widget->GetTransform().Position(), (Engine::Vector3{start.x + 40, start.y - 20, z}));
    Engine::Input::QueuePointerMove({700, 1100});
    Engine::FrameLoop::RunFrame();
    EXPECT_EQ(widget->GetTransform().Position(), (Engine::Vector3{700, 1100, z}));
    EXPECT_FALSE(Engine::PreferenceStore::HasKey(widget->PrefsKeyPositionX()));  // stored only when let go
    Engine::Input::QueuePointerUp({700, 1100});
    Engine::FrameLoop::RunFrame();

    // Anchored places count from the canvas's centre: 700 - 540 = 160 and 1100 - 960 = 140.
    EXPECT_EQ(Anchored(widget), (Engine::Vector2{160, 140}));
    EXPECT_FLOAT_EQ(Engine::PreferenceStore::GetFloat("Language.DebugWidgetPositionX"), 160);
    EXPECT_FLOAT_EQ(Engine::PreferenceStore::GetFloat("Language.DebugWidgetPositionY"), 140);

    // Back to the default, then the next enable takes the stored place again.
    widget->ResetPosition();
    EXPECT_EQ(Anchored(widget), (Engine::Vector2{-300, 500}));
    widget->GetGameObject()->SetActive(false);
    widget->GetGameObject()->SetActive(true);
    EXPECT_EQ(Anchored(widget), (Engine::Vector2{160, 140}));
}

TEST_F(UIWidgetDraggableTest, StoredPlaceIsTakenWhenEnabled) {
    // Both values must be stored before the panel is made, since its activation reads them in
    // place of (-300, 500).
    Engine::PreferenceStore::SetFloat("Language.DebugWidgetPositionX", 12.5f);
    Engine::PreferenceStore::SetFloat("Language.DebugWidgetPositionY", -40);
    EXPECT_EQ(Anchored(MakeFloatingPanel()), (Engine::Vector2{12.5f, -40}));
}

}  // namespace
}  // namespace Woolvane
