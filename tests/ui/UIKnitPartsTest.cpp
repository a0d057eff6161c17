// Every button of the game panel, the no-moves panel, the main panel with its settings popup, and
// the popups is a game button: a wrapper on its own button with the push-button click sound and
// the easy click vibration, and its action runs through the wrapper (so a locked button takes no
// press); a press clicks and vibrates once and asks for its action once.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "meta/sound/SoundKeys.h"
#include "ui/MenuFixture.h"
#include "ui/UIGamePanelTemplate.h"
#include "ui/UIKnitParts.h"
#include "ui/UINoMovesPanelTemplate.h"
#include "ui/UIWidgetBeginGameplay.h"
#include "ui/UIWidgetButtonWrapper.h"
#include "ui/UIWidgetSoundOnClick.h"
#include "ui/UIWidgetVibrateOnClick.h"

namespace Woolvane {
namespace {

class UIKnitPartsTest : public Testing::MenuFixture {
protected:
    Engine::GameObject* Canvas() {
        auto* object = Engine::GameObject::Create("Screens");
        object->AddComponent<Engine::Canvas>();
        UIKnitParts::AddScreenScaler(*object);
        return object;
    }
};

TEST_F(UIKnitPartsTest, EveryButtonOfEveryScreenIsAGameButton) {
    struct Case {
        const char* name;
        Engine::GameObject* (*build)(Engine::GameObject*);
        std::set<std::string> buttons;  // at least these, by object name
    };
    const Case cases[] = {
        {"game panel", &UIGamePanelTemplate::Build, {"ExitButton", "RestartButton", "RollbackButton", "SkipButton"}},
        {"no-moves panel", &UINoMovesPanelTemplate::Build, {"RollbackButton", "RestartButton"}},
        {"main panel", &MainPanelTemplate::Build,
         {"SettingsButton", "PlayButton", "Button", "CloseButton", "PrivacySettingsButton", "PrivacyPolicyButton",
          "TermsOfUseButton"}},
        {"popups", &PopupsTemplate::Build, {"ContinueButton", "RateButton", "CloseButton", "Star_0", "Star_4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::GameObject* root = c.build(Canvas());
        std::set<std::string> seen;
        for (Engine::Button* button : root->GetComponentsInChildren<Engine::Button>(true)) {
            Engine::GameObject* object = button->GetGameObject();
            SCOPED_TRACE(object->Path());
            seen.insert(object->Name());
            auto* wrapper = object->GetComponent<UIWidgetButtonWrapper>();
            ASSERT_NE(wrapper, nullptr);
            EXPECT_EQ(wrapper->TargetButton(), button);
            EXPECT_NE(object->GetComponent<UIWidgetSoundOnClickPushButton>(), nullptr);
            EXPECT_NE(object->GetComponent<UIWidgetVibrateOnClickEasy>(), nullptr);
        }
        for (const std::string& name : c.buttons) EXPECT_TRUE(seen.count(name)) << name;
    }
}

TEST_F(UIKnitPartsTest, APressClicksVibratesAndActsOnceAndALockedButtonTakesNone) {
    Engine::GameObject* panel = UIGamePanelTemplate::Build(Canvas());
    panel->SetActive(true);
    RunFrames(1);
    const std::string restart = "Screens/GamePanel/Content/SafeArea/BottomBar/RestartButton";
    TapObject(restart);
    EXPECT_EQ(flow.restartCalls, 1);
    EXPECT_EQ(sound.played, std::vector<std::string>{std::string(SoundKeys::PUSH_BUTTON)});
    EXPECT_EQ(vibration.vibrated, std::vector<VibrationConfigType>{VibrationConfigType::Easy});

    Find(restart)->GetComponent<UIWidgetButtonWrapper>()->Lock(true);
    TapObject(restart);
    EXPECT_EQ(flow.restartCalls, 1);
}

TEST_F(UIKnitPartsTest, TheBeginButtonHoldsUntilTheLevelStands) {
    Engine::GameObject* canvas = Canvas();
    UIKnitParts::KnitButton play =
        UIKnitParts::PillButton(UIKnitParts::At(canvas, "Play", {0.5f, 0.5f}, {0, 0}, {300, 100}), "Play",
                                Engine::Color::White(), Engine::Color::Black(), 40);
    play.object->AddComponent<UIWidgetBeginGameplay>();
    RunFrames(1);
    flow.holdBegin = true;
    TapObject("Screens/Play");
    TapObject("Screens/Play");
    EXPECT_EQ(flow.beginCalls, 1);
    flow.holdBegin = false;
    RunFrames(2);
    TapObject("Screens/Play");
    EXPECT_EQ(flow.beginCalls, 2);
}

}  // namespace
}  // namespace Woolvane
