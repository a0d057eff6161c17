// The small widgets of every screen: the safe area, a button shown and hidden with its tween,
// the goal effect's hide timer, coins flying into the coin counter, the elements hidden while the
// store is open and the click sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/FrameLoop.h"
#include "engine/ParticleSystem.h"
#include "engine/Screen.h"
#include "engine/ui/Button.h"
#include "framework/FeatureMessages.h"
#include "framework/MessageExt.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "framework/services/ISoundService.h"
#include "support/UiScene.h"
#include "kit/OffsetSafeArea.h"
#include "ui/win/ParticleSystemGoal_FX.h"
#include "ui/win/UIParticleGoalService.h"
#include "kit/UIUtility.h"
#include "kit/UIWidgetSoundOnClick.h"
#include "ui/store/UIWidgetSwitchElementsOnStoreShow.h"
#include "ui/store/CurrencyGoldUpdater.h"

namespace Woolvane {
namespace {

// Never reports itself muted and ignores Mute, so a widget that asks first still plays. Only
// one-shot sounds are kept, in order.
class RecordingSound final : public ISoundService {
public:
    bool IsMuted() const override { return false; }
    void Mute(bool) override {}
    void PlayOneShot(std::string_view key) override { played.emplace_back(key); }
    void PlayLoop(std::string_view) override {}
    void StopLoop(std::string_view) override {}
    std::vector<std::string> played;
};

class SmallWidgetsTest : public TestSupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas()->GetGameObject();
        // Registered before a test adds its widgets, so they can find the sound service from the
        // start.
        ServiceLocator::Register<ISoundService>(&sound);
    }
    static void RunSeconds(float seconds) {
        // Adding a half rounds to the nearest frame: 2.1 s gives 126 frames even when the float
        // product falls just below 126. No extra frame is added, so the waits below can be counted
        // exactly.
        for (int i = 0; i < static_cast<int>(seconds * 60.f + 0.5f); ++i) Engine::FrameLoop::RunFrame();
    }

    Engine::GameObject* canvas = nullptr;
    RecordingSound sound;
};

TEST_F(SmallWidgetsTest, TheSafeAreaMovesTheTopEdgeDownToItsTop) {
    struct Case {
        Engine::Rect safeArea;
        float anchorMaxY;
    };
    // In the second case the area starts at 60 and is 1780 high, so its top is at 1840 and the
    // upper anchor becomes 1840 / 1920, about 0.958. The first case fills the screen and must
    // leave the anchor at 1.
    for (const Case& c : {Case{{0, 0, 1080, 1920}, 1.f}, Case{{0, 60, 1080, 1780}, 1840.f / 1920.f}}) {
        Engine::Screen::SetSafeArea(c.safeArea);
        // Starts stretched over the whole canvas, so an x anchor still at 1 afterwards shows that
        // only the height was cut.
        auto* rect = MakeRect(canvas, "SafeArea", {0, 0}, {0, 0}, {0, 0}, {1, 1});
        auto* safeArea = rect->GetGameObject()->AddComponent<OffsetSafeArea>();
        // Adding the component calculates nothing yet; the anchors are right only after a frame
        // has run, and code that reads them earlier has to ask IsCalculated.
        EXPECT_FALSE(safeArea->IsCalculated());
        Engine::FrameLoop::RunFrame();
        EXPECT_TRUE(safeArea->IsCalculated());
        EXPECT_FLOAT_EQ(rect->AnchorMax().y, c.anchorMaxY);
        EXPECT_FLOAT_EQ(rect->AnchorMax().x, 1.f);
    }
}

TEST_F(SmallWidgetsTest, AHiddenButtonTakesNoTouchUntilItIsShownAgain) {
    auto* image = MakeImage(canvas, "Button", {0, 0}, {200, 100});
    auto* button = image->GetGameObject()->AddComponent<Engine::Button>();
    button->SetTargetGraphic(image);
    const Engine::AnimationCurve curve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

    UIUtility::ShowButtonWithTween(*button, false, 0.2f, curve);
    // Touch goes off in the call itself, before any frame, so a button that is shrinking away
    // cannot be pressed.
    EXPECT_FALSE(image->RaycastTarget());
    RunSeconds(0.25f);
    // 15 frames outlast the 0.2 s tween, and only its end switches the object off.
    EXPECT_FALSE(button->GetGameObject()->ActiveSelf());

    UIUtility::ShowButtonWithTween(*button, true, 0.2f, curve);
    EXPECT_TRUE(button->GetGameObject()->ActiveSelf());
    // Showing works the other way round: the object is on at once but at scale zero, and it takes
    // touch last.
    EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().x, 0.f);
    RunSeconds(0.1f);
    // Halfway through the tween touch is still off. The next 0.15 s bring the total to 0.25 s,
    // past the end, where both touch and full scale must be back.
    EXPECT_FALSE(image->RaycastTarget());
    RunSeconds(0.15f);
    EXPECT_TRUE(image->RaycastTarget());
    EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().x, 1.f);
}

TEST_F(SmallWidgetsTest, ASecondGoalEffectWithinFiveSecondsRestartsTheHideTimer) {
    auto* effectObject = Engine::GameObject::Create("GoalFx", canvas);
    auto* effect = effectObject->AddComponent<ParticleSystemGoal_FX>();
    effect->Setup(effectObject->AddComponent<Engine::ParticleSystem>(), Engine::GameObject::Create("Coin", canvas));
    auto* service = Engine::GameObject::Create("Goal", canvas)->AddComponent<UIParticleGoalService>();
    service->SetEffect(effect);
    // The test never registers the service, so finding it here shows that it registers itself.
    EXPECT_EQ(ServiceLocator::TryResolve<UIParticleGoalService>(), service);

    service->Play({10, 20, 0});
    EXPECT_TRUE(effectObject->ActiveSelf());
    EXPECT_EQ(effectObject->GetTransform().Position(), (Engine::Vector3{10, 20, 0}));
    RunSeconds(3.f);
    service->Play({30, 40, 0});
    RunSeconds(3.f);
    // Six seconds after the first Play its own five seconds are over, but the second Play came at
    // 3 s and moved the end to 8 s. The following 2.1 s reach 8.1 s, just past it.
    EXPECT_TRUE(effectObject->ActiveSelf());
    RunSeconds(2.1f);
    EXPECT_FALSE(effectObject->ActiveSelf());
    // Restarting the timer does not swallow the sound: each of the two calls plays it.
    EXPECT_EQ(std::count(sound.played.begin(), sound.played.end(), "CASH_REGISTER"), 2);
}

TEST_F(SmallWidgetsTest, TheCoinCounterFollowsTheCoinsWhileEnabled) {
    Saves::HardCurrency().SetValue(40);
    CurrencyGoldUpdater* counter = CurrencyGoldUpdater::Build(canvas, {1, 1}, {0, 0});
    // Looks the text up afresh at each call, so every check reads what the counter shows at that
    // moment.
    auto text = [&] { return counter->GetGameObject()->FindChild("Text")->GetComponent<Engine::Text>()->GetText(); };
    EXPECT_EQ(text(), "40");
    Saves::HardCurrency().Add(35);
    EXPECT_EQ(text(), "75");
    counter->SetEnabled(false);
    Saves::HardCurrency().Add(5);
    // The save already holds 80 here; the disabled counter keeps its old text.
    EXPECT_EQ(text(), "75");
    counter->SetEnabled(true);
    // No coins change between enabling and this check, so the counter must read the saved value
    // itself when it is enabled.
    EXPECT_EQ(text(), "80");
}

TEST_F(SmallWidgetsTest, EarnedCoinsFlyIntoTheScenesCoinCounterAndPulseItsCoin) {
    CurrencyGoldUpdater* counter = CurrencyGoldUpdater::Build(canvas, {1, 1}, {-20, -20});
    UIParticleGoalService* goal = UIParticleGoalService::BuildCoins(canvas);
    Engine::GameObject* coin = counter->CoinPosition();
    Engine::FrameLoop::RunFrame();
    // From the lower left of the screen, far from the counter at the upper right.
    goal->Play({200, 300, 0});
    auto* effect = canvas->FindChild("CoinsGoal/CoinsFx")->GetComponent<ParticleSystemGoal_FX>();
    float largest = 1.f;
    // The scale is sampled after each of the 24 frames, about 0.4 s, and the peak kept, because a
    // pulse may already have fallen back by the last frame.
    for (int i = 0; i < 24; ++i) {
        Engine::FrameLoop::RunFrame();
        largest = std::max(largest, coin->GetTransform().LocalScale().x);
    }
    // The test sets no target; the effect has found the counter's coin on its own.
    EXPECT_EQ(effect->GetTargetTransform(), coin);
    EXPECT_GT(largest, 1.3f) << "arriving coins pulse the counter's coin";
    EXPECT_EQ(std::count(sound.played.begin(), sound.played.end(), "COINS"), 1);
    auto* particles = effect->GetGameObject()->GetComponent<Engine::ParticleSystem>();
    EXPECT_FALSE(particles->drawnByCamera) << "the canvas draws the coins, not the cameras";
    effect->GetGameObject()->SetActive(false);
    // Switching the effect off must put the coin back to its normal scale, whatever point a pulse
    // has reached; otherwise the counter would keep a swollen coin.
    EXPECT_FLOAT_EQ(coin->GetTransform().LocalScale().x, 1.f);
}

TEST_F(SmallWidgetsTest, ElementsHideWhileTheStoreIsOpen) {
    auto* element = Engine::GameObject::Create("Coins", canvas);
    auto* widget = Engine::GameObject::Create("Switch", canvas)->AddComponent<UIWidgetSwitchElementsOnStoreShow>();
    widget->SetElements({element});
    MessageExt::DispatchMessage(this, Modules::Store::MessageStoreOpened{});
    // No frame runs between the message and the check, so the widget has to act while the message
    // is being dispatched.
    EXPECT_FALSE(element->ActiveSelf());
    MessageExt::DispatchMessage(this, Modules::Store::MessageStoreClosed{});
    EXPECT_TRUE(element->ActiveSelf());
    widget->SetEnabled(false);
    MessageExt::DispatchMessage(this, Modules::Store::MessageStoreOpened{});
    // The element was visible when the widget was disabled, so a second opening that reaches
    // nobody leaves it visible.
    EXPECT_TRUE(element->ActiveSelf());
}

TEST_F(SmallWidgetsTest, AClickPlaysTheKindsSoundWhileEnabled) {
    auto* image = MakeImage(canvas, "Button", {0, 0}, {200, 100});
    auto* button = image->GetGameObject()->AddComponent<Engine::Button>();
    auto* click = image->GetGameObject()->AddComponent<UIWidgetSoundOnClickPushButton>();
    button->Press();
    click->SetEnabled(false);
    button->Press();
    // Two presses but one entry: the second press, with the widget disabled, must stay silent.
    // Comparing the whole list also rules out any other sound.
    EXPECT_EQ(sound.played, std::vector<std::string>{"PUSH_BUTTON"});
}

}  // namespace
}  // namespace Woolvane
