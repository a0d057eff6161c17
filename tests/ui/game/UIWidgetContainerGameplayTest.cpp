// The game panel's container: the blocker that swallows touches, the level buttons it shows or
// hides from the panel's record, and its place under IUIWidgetInput.
#include <memory>
#include <optional>

#include "engine/ui/EventSystem.h"
#include "framework/UIGameplayContainerData.h"
#include "framework/UIWinLeaderboardData.h"
#include "gameplay/modules/InputModule.h"
#include "ui/game/UIWidgetContainerGameplay.h"
#include "ui/GamePanelFixture.h"

namespace Woolvane::Testing {
namespace {

class UIWidgetContainerGameplayTest : public GamePanelTest {
protected:
    UIWidgetContainerGameplay* Container() const { return panel->GetComponent<UIWidgetContainerGameplay>(); }

    // The topmost object a touch at the middle of the screen lands on, or null.
    static Engine::GameObject* TouchAtMiddle() {
        auto hits = Engine::EventSystem::RaycastAll(
            {static_cast<float>(Engine::Screen::Width()) / 2, static_cast<float>(Engine::Screen::Height()) / 2});
        return hits.empty() ? nullptr : hits.front();
    }

    // The middle of the object's screen rectangle, where the harness taps it.
    static Engine::Vector2 CentreOf(const Engine::GameObject* object) {
        for (const auto& component : object->Components())
            if (std::optional<Engine::Rect> rect = component->ScreenRect()) return rect->Center();
        ADD_FAILURE() << object->Name() << " has no screen rectangle";
        return {};
    }

    bool ButtonsShown() const {
        return Part("TopBar/ExitButton")->ActiveSelf() && Part("BottomBar/RestartButton")->ActiveSelf() &&
               Part("BottomBar/RollbackButton")->ActiveSelf() && Part("TopBar/StoreButton")->ActiveSelf();
    }
    bool ButtonsHidden() const {
        return !Part("TopBar/ExitButton")->ActiveSelf() && !Part("BottomBar/RestartButton")->ActiveSelf() &&
               !Part("BottomBar/RollbackButton")->ActiveSelf() && !Part("TopBar/StoreButton")->ActiveSelf();
    }
};

TEST_F(UIWidgetContainerGameplayTest, BlockingInputHoldsBackTheButtonsButNotTheLevelUntilOpenedAgain) {
    BuildPanel();
    IUIWidgetInput* input = ServiceLocator::Resolve<IUIWidgetInput>();
    ASSERT_EQ(input, static_cast<IUIWidgetInput*>(Container()));
    EXPECT_EQ(TouchAtMiddle(), nullptr);  // the level area is open
    const Engine::Vector2 restart = CentreOf(Part("BottomBar/RestartButton"));
    ASSERT_FALSE(Engine::EventSystem::RaycastAll(restart).empty());
    EXPECT_NE(Engine::EventSystem::RaycastAll(restart).front()->Name(), "Blocker");

    input->EnableUIInput(false);
    // A touch on a button lands on the blocker...
    EXPECT_EQ(Engine::EventSystem::RaycastAll(restart).front()->Name(), "Blocker");
    ASSERT_NE(TouchAtMiddle(), nullptr);
    EXPECT_EQ(TouchAtMiddle()->Name(), "Blocker");
    // ...while the input module lets a press on the level through to the manikins.
    EXPECT_FALSE(Engine::EventSystem::IsPointerOverUI(
        {static_cast<float>(Engine::Screen::Width()) / 2, static_cast<float>(Engine::Screen::Height()) / 2},
        InputModule::IgnoreGpInputRaycastTag));
    EXPECT_TRUE(Engine::EventSystem::IsPointerOverUI(restart, InputModule::IgnoreGpInputRaycastTag));

    input->EnableUIInput(true);
    EXPECT_EQ(TouchAtMiddle(), nullptr);
    EXPECT_NE(Engine::EventSystem::RaycastAll(restart).front()->Name(), "Blocker");
}

TEST_F(UIWidgetContainerGameplayTest, IsTheInputServiceOnlyWhileEnabledAndEnablingOpensInput) {
    BuildPanel();
    Container()->EnableUIInput(false);
    panel->SetActive(false);
    EXPECT_FALSE(ServiceLocator::IsRegistered<IUIWidgetInput>());
    ServiceLocator::Resolve<IUIWidgetInput>()->EnableUIInput(false);  // the fallback: nothing happens

    panel->SetActive(true);
    EXPECT_EQ(ServiceLocator::Resolve<IUIWidgetInput>(), static_cast<IUIWidgetInput*>(Container()));
    EXPECT_FALSE(panel->FindChild("Content/Blocker")->ActiveSelf());
}

TEST_F(UIWidgetContainerGameplayTest, InputBlockedAtTheEndOfALevelIsOpenAgainWhenTheNextLevelsPanelShows) {
    MakePanelManager();
    auto data = std::make_shared<UIGameplayContainerData>();
    data->IsShowElements = true;
    Open(PanelId::GamePanel, data);
    ASSERT_NE(panel, nullptr);
    ServiceLocator::Resolve<IUIWidgetInput>()->EnableUIInput(false);  // the level is won
    ASSERT_TRUE(panel->FindChild("Content/Blocker")->ActiveSelf());

    Open(PanelId::EmptyPanel);  // the win sequence
    EXPECT_FALSE(ServiceLocator::IsRegistered<IUIWidgetInput>());

    Open(PanelId::GamePanel, data);  // the next level
    EXPECT_EQ(ServiceLocator::Resolve<IUIWidgetInput>(), static_cast<IUIWidgetInput*>(Container()));
    EXPECT_FALSE(panel->FindChild("Content/Blocker")->ActiveSelf());
    EXPECT_EQ(TouchAtMiddle(), nullptr);
}

TEST_F(UIWidgetContainerGameplayTest, ThePanelRecordShowsOrHidesTheLevelButtonsAndNothingElse) {
    BuildPanel();
    skip.enabled = true;
    auto record = [](bool show) {
        auto data = std::make_shared<UIGameplayContainerData>();
        data->IsShowElements = show;
        return data;
    };

    Container()->SetData(record(false));  // a tutorial level
    EXPECT_TRUE(ButtonsHidden());
    EXPECT_TRUE(Part("TopBar/LevelNumber")->ActiveSelf());
    EXPECT_TRUE(Part("BottomBar/SkipLevel")->ActiveSelf());

    // Records of another kind and none leave the buttons as they are.
    Container()->SetData(nullptr);
    Container()->SetData(std::make_shared<UIWinLeaderboardData>());
    EXPECT_TRUE(ButtonsHidden());

    Container()->SetData(record(true));
    EXPECT_TRUE(ButtonsShown());
    Container()->SetData(nullptr);
    EXPECT_TRUE(ButtonsShown());
}

}  // namespace
}  // namespace Woolvane::Testing
