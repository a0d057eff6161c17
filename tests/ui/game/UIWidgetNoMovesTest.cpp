// The no-moves panel's actions: restart, the undo that waits for a video, and the way back to
// the level once the stock holds steps again.
#include "engine/FrameLoop.h"
#include "framework/GameplayMessages.h"
#include "framework/MessageExt.h"
#include "framework/services/IUIWidgetInput.h"
#include "gameplay/modules/InputModule.h"
#include "ui/GamePanelFixture.h"

namespace Woolvane::Testing {
namespace {

using Gameplay::GpMessageRollbacksStateUpdated;

// Each test begins with the game panel opened, its buttons blocked and the no-moves panel opened
// after it. The tests then press the card's buttons or send a new undo count, and read the result
// from the fake flow, the current panel and the blocker.
class UIWidgetNoMovesTest : public GamePanelTest {
protected:
    void SetUp() override {
        GamePanelTest::SetUp();
        MakePanelManager();
        Open(PanelId::GamePanel);
        // Resolved between the two opens, because the input service is the game panel's container
        // and is registered only while that panel is enabled.
        ServiceLocator::Resolve<IUIWidgetInput>()->EnableUIInput(false);
        Open(PanelId::NoMovesPanel);
    }

    static Engine::GameObject* Card() { return Engine::GameObject::Find("Screens/NoMovesPanel/Content/Card"); }
    static Engine::Vector2 Centre(const char* button) {
        return Card()->FindChild(button)->GetComponent<Engine::RectLayout>()->ScreenRect()->Center();
    }
};

TEST_F(UIWidgetNoMovesTest, RestartAsksTheFlowToBeginTheLevelAgain) {
    Tap(Centre("RestartButton"));
    EXPECT_EQ(flow.restartCalls, 1);
}

TEST_F(UIWidgetNoMovesTest, UndoWaitsForAVideoAndIsReadyOnceOneIs) {
    auto* undo = Card()->FindChild("RollbackButton")->GetComponent<Engine::Button>();
    EXPECT_FALSE(undo->Interactable());
    EXPECT_TRUE(Card()->FindChild("RollbackButton/Spinner")->ActiveSelf());
    ads.available = true;
    // Seventy frames are a little over a second at 60 a second, enough for the next check of the
    // video's readiness.
    for (int i = 0; i < 70; ++i) Engine::FrameLoop::RunFrame();
    EXPECT_TRUE(undo->Interactable());
}

TEST_F(UIWidgetNoMovesTest, ARefilledStockTakesThePlayerBackToTheLevelWithInputOn) {
    auto* inputObject = Engine::GameObject::Create("InputModule");
    auto* input = inputObject->AddComponent<InputModule>();
    ServiceLocator::Register<InputModule>(input);
    // Starts from everything off, so the flags checked at the end can only have been turned on by
    // the way back.
    input->EnableInputAll(false);

    // The count decides, not HasStepsBack: with 0 in stock the panel stays even though there are
    // moves to undo.
    MessageExt::DispatchMessage(nullptr, GpMessageRollbacksStateUpdated{.CurrentCount = 0, .HasStepsBack = true});
    EXPECT_EQ(UI::Instance()->CurrentPanelId(), ToNumber(PanelId::NoMovesPanel));

    MessageExt::DispatchMessage(nullptr, GpMessageRollbacksStateUpdated{.CurrentCount = 3, .HasStepsBack = true});
    // The frame allows the return to finish after the dispatch instead of within it.
    Engine::FrameLoop::RunFrame();
    EXPECT_EQ(UI::Instance()->CurrentPanelId(), ToNumber(PanelId::GamePanel));
    EXPECT_FALSE(panel->FindChild("Content/Blocker")->ActiveSelf());
    EXPECT_TRUE(input->IsEnabledInputDown() && input->IsEnabledInputUp() && input->IsEnabledInputDrag());
    ServiceLocator::UnRegister<InputModule>(input);
}

}  // namespace
}  // namespace Woolvane::Testing
