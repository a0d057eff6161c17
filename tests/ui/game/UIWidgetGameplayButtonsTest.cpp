// The buttons that begin, leave and restart a level: a press on each asks the application flow
// for its step, once.
#include "engine/ui/Button.h"
#include "ui/GamePanelFixture.h"
#include "ui/game/UIWidgetBeginGameplay.h"

namespace Woolvane::Testing {
namespace {

class UIWidgetGameplayButtonsTest : public GamePanelTest {
protected:
    static Engine::Vector2 Centre(Engine::GameObject* object) {
        return object->GetComponent<Engine::RectLayout>()->ScreenRect()->Center();
    }
};

TEST_F(UIWidgetGameplayButtonsTest, ThePanelsExitAndRestartAskTheFlow) {
    BuildPanel();
    Tap(Centre(Part("TopBar/ExitButton")));
    EXPECT_EQ(flow.exitCalls, 1);
    EXPECT_EQ(flow.restartCalls, 0);
    Tap(Centre(Part("BottomBar/RestartButton")));
    EXPECT_EQ(flow.restartCalls, 1);
    EXPECT_EQ(flow.exitCalls, 1);
}

TEST_F(UIWidgetGameplayButtonsTest, ABeginButtonAsksTheFlowToBeginTheLevel) {
    Engine::UIImage* image = MakeImage(canvas->GetGameObject(), "PlayButton", {0, 0}, {200, 80});
    image->GetGameObject()->AddComponent<Engine::Button>()->SetTargetGraphic(image);
    image->GetGameObject()->AddComponent<UIWidgetBeginGameplay>();
    Tap(Centre(image->GetGameObject()));
    EXPECT_EQ(flow.beginCalls, 1);
    EXPECT_EQ(flow.restartCalls + flow.exitCalls, 0);
}

}  // namespace
}  // namespace Woolvane::Testing
