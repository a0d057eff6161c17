// The button wrapper: its look follows the interactable state, a lock holds it, and a click's
// flow locks the button until it ends, so a second press meanwhile does nothing.
#include <gtest/gtest.h>

#include "engine/FrameLoop.h"
#include "engine/Routine.h"
#include "engine/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "support/UiScene.h"
#include "kit/UIWidgetButtonWithGlossWrapper.h"

namespace Woolvane {
namespace {

const Engine::Color Active{0.1f, 0.8f, 0.2f, 1.f};
const Engine::Color Inactive{0.5f, 0.5f, 0.5f, 1.f};

class UIWidgetButtonWrapperTest : public TestSupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        auto* canvas = MakeCanvas();
        image = MakeImage(canvas->GetGameObject(), "Button", {0, 0}, {300, 120});
        button = image->GetGameObject()->AddComponent<Engine::Button>();
        button->SetTargetGraphic(image);
        label = MakeRect(image->GetGameObject(), "Label", {0, 0}, {280, 100})->GetGameObject()->AddComponent<Engine::Text>();
        wrapper = image->GetGameObject()->AddComponent<UIWidgetButtonWithGlossWrapper>();
        UIWidgetButtonWrapper::Look look;
        look.isSwitchTextColor = true;
        look.targetText = label;
        look.colorActive = Active;
        look.colorInactive = Inactive;
        wrapper->Setup(button, look);
        gloss = std::make_shared<Engine::Material>();
        wrapper->SetGlossMaterial(gloss);
        Engine::FrameLoop::RunFrame();
    }
    void Press() { button->Press(); }

    Engine::UIImage* image = nullptr;
    Engine::Button* button = nullptr;
    Engine::Text* label = nullptr;
    UIWidgetButtonWithGlossWrapper* wrapper = nullptr;
    std::shared_ptr<Engine::Material> gloss;
};

TEST_F(UIWidgetButtonWrapperTest, ALockHoldsTheStateUnlessTheLockIsIgnored) {
    wrapper->SetInteractable(true);
    EXPECT_TRUE(button->Interactable());
    EXPECT_EQ(label->GetColor(), Active);
    EXPECT_EQ(image->GetMaterial(), gloss);

    wrapper->Lock(true);
    wrapper->SetInteractable(false);
    EXPECT_TRUE(button->Interactable());
    EXPECT_EQ(label->GetColor(), Active);

    // Ignoring the lock changes the state; a locked button keeps no gloss even when interactable.
    wrapper->SetInteractable(false, true);
    EXPECT_FALSE(button->Interactable());
    EXPECT_EQ(label->GetColor(), Inactive);
    EXPECT_NE(image->GetMaterial(), gloss);
    wrapper->SetInteractable(true, true);
    EXPECT_TRUE(button->Interactable());
    EXPECT_EQ(image->GetMaterial(), gloss);
}

TEST_F(UIWidgetButtonWrapperTest, AClickFlowLocksTheButtonUntilItEnds) {
    int runs = 0;
    bool done = false;
    wrapper->AddFlowOnClick([&]() -> Engine::Task<void> {
        ++runs;
        co_await Engine::WaitUntil{[&] { return done; }};
    });
    Press();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(wrapper->IsLocked());
    EXPECT_FALSE(button->Interactable());

    Press();  // while the first runs
    wrapper->SetInteractable(true);  // the lock holds the button off
    Press();
    EXPECT_EQ(runs, 1);

    done = true;
    Engine::FrameLoop::RunFrame();
    EXPECT_FALSE(wrapper->IsLocked());
    EXPECT_TRUE(button->Interactable());
    Press();
    EXPECT_EQ(runs, 2);
}

TEST_F(UIWidgetButtonWrapperTest, AfterAClickFlowTheButtonKeepsTheStateItsOwnerLastSet) {
    // A widget that holds the button's state (past the lock) turns it off while the flow runs:
    // the end of the flow leaves it off, in its inactive look.
    bool done = false;
    wrapper->AddFlowOnClick([&]() -> Engine::Task<void> { co_await Engine::WaitUntil{[&] { return done; }}; });
    Press();
    wrapper->SetInteractable(false, true);
    done = true;
    Engine::FrameLoop::RunFrame();
    EXPECT_FALSE(wrapper->IsLocked());
    EXPECT_FALSE(button->Interactable());
    EXPECT_EQ(label->GetColor(), Inactive);

    // Turned on again by its owner, the next flow restores it on.
    wrapper->SetInteractable(true);
    done = false;
    Press();
    done = true;
    Engine::FrameLoop::RunFrame();
    EXPECT_TRUE(button->Interactable());
    EXPECT_EQ(label->GetColor(), Active);
}

TEST_F(UIWidgetButtonWrapperTest, ALockedButtonRunsNoClickAction) {
    int runs = 0;
    wrapper->AddListenerOnClick([&] { ++runs; });
    wrapper->Lock(true);
    button->Press();
    EXPECT_EQ(runs, 0);
    wrapper->Lock(false);
    button->Press();
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace Woolvane
