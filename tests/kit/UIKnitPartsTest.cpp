// Every button of the game panel, the no-moves panel, the main panel with its settings popup, and
// the popups is a game button: a wrapper on its own button with the push-button click sound and
// the easy click vibration, and its action runs through the wrapper (so a locked button takes no
// press); a press clicks and vibrates once and asks for its action once.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "meta/sound/SoundKeys.h"
#include "ui/MenuFixture.h"
#include "ui/game/UIGamePanelTemplate.h"
#include "kit/UIKnitParts.h"
#include "ui/game/UINoMovesPanelTemplate.h"
#include "ui/game/UIWidgetBeginGameplay.h"
#include "kit/UIWidgetButtonWrapper.h"
#include "ui/store/UIWidgetOpenStore.h"
#include "kit/UIWidgetSoundOnClick.h"
#include "kit/UIWidgetVibrateOnClick.h"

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
        {"game panel", &UIGamePanelTemplate::Build, {"ExitButton", "StoreButton", "RestartButton", "RollbackButton", "SkipButton"}},
        {"no-moves panel", &UINoMovesPanelTemplate::Build, {"RollbackButton", "RestartButton"}},
        {"main panel", &MainPanelTemplate::Build,
         {"SettingsButton", "StoreButton", "PlayButton", "Button", "CloseButton", "PrivacySettingsButton", "PrivacyPolicyButton",
          "TermsOfUseButton", "LanguageButton", "Dismiss", "Option_0"}},
        {"popups", &PopupsTemplate::Build, {"ContinueButton", "RateButton", "CloseButton", "Star_0", "Star_4", "RetryButton"}},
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
            // The suit carousel's arrows are heard and felt through the slide they start (the
            // swoosh and its vibration), not through a click of their own.
            const bool slides = object->Parent() && object->Parent()->Name() == "SuitsCarousel";
            EXPECT_EQ(object->GetComponent<UIWidgetSoundOnClickPushButton>() != nullptr, !slides);
            EXPECT_EQ(object->GetComponent<UIWidgetVibrateOnClickEasy>() != nullptr, !slides);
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

// Phones of two sizes and a wide window, each with and without a status bar (and a navigation
// bar, which the screens leave alone): the game panel's top bar and the main panel's settings
// button stand just under the status bar, the bottom bar stays on the screen's lower edge.
TEST_F(UIKnitPartsTest, TheScreensKeepTheirTopUnderTheStatusBarOnEveryScreen) {
    struct Case {
        const char* name;
        int width, height;
        float top, bottom;  // insets in pixels
    };
    const Case cases[] = {{"540x960", 540, 960, 0, 0},         {"540x960 insets", 540, 960, 48, 24},
                          {"1080x1920", 1080, 1920, 0, 0},     {"1080x1920 insets", 1080, 1920, 96, 48},
                          {"1600x900 insets", 1600, 900, 40, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Screen::SetSize(c.width, c.height);
        Engine::Screen::SetSafeArea(c.top + c.bottom > 0 ? Engine::Rect{0, c.bottom, static_cast<float>(c.width),
                                                                        c.height - c.top - c.bottom}
                                                         : Engine::Rect{});
        Engine::GameObject* screens = Canvas();
        UIGamePanelTemplate::Build(screens)->SetActive(true);
        MainPanelTemplate::Build(screens)->SetActive(true);
        RunFrames(1);
        const float scale = static_cast<float>(c.height) / 960.f;
        auto box = [&](const char* path) {
            return Find(std::string("Screens/") + path)->GetComponent<Engine::RectLayout>()->ScreenBox(nullptr);
        };
        EXPECT_NEAR(box("GamePanel/Content/SafeArea/TopBar").YMax(), c.height - c.top, 0.5f);
        EXPECT_NEAR(box("GamePanel/Content/SafeArea/BottomBar").y, 0.f, 0.5f);
        EXPECT_NEAR(box("MainPanel/SafeArea/SettingsButton").YMax(), c.height - c.top - 20.f * scale, 0.5f);
        Engine::GameObject::Destroy(screens);
        RunFrames(1);
    }
}

// Without a store screen the store button only says so; with one, a press switches its root on.
TEST_F(UIKnitPartsTest, TheStoreButtonSwitchesTheStoreOnWhereThereIsOne) {
    Engine::GameObject* panel = MainPanelTemplate::Build(Canvas());
    panel->SetActive(true);
    RunFrames(1);
    const std::string button = "Screens/MainPanel/SafeArea/StoreButton";
    TapObject(button);
    EXPECT_EQ(sound.played.size(), 1u);

    auto* store = Engine::GameObject::Create("Store");
    store->SetActive(false);
    Find(button)->GetComponent<UIWidgetOpenStore>()->SetStoreRoot(store);
    TapObject(button);
    EXPECT_TRUE(store->ActiveSelf());
}

}  // namespace
}  // namespace Woolvane
