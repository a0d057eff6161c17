// The rewarded-availability widgets: the base's poll (nothing until a placement is set, then an
// answer at once and one a second, stopped while disabled, started anew when enabled), the
// store kind's two looks, with and without its optional parts, and the wrapper-based kinds,
// which leave a locked wrapper's button as it is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "framework/ServiceLocator.h"
#include "framework/services/IVideoAdsService.h"
#include "support/GameTest.h"
#include "kit/UIWidgetAdsAvailabilityRollback.h"
#include "ui/game/UIWidgetAdsAvailabilitySkipLevel.h"
#include "ui/store/UIWidgetAdsAvailabilityStore.h"
#include "kit/UIWidgetButtonWrapper.h"

namespace {

using namespace Woolvane;

// Checks the poll of the base widget and the looks of its kinds separately. For the poll, a
// recording subclass asks a fake ads service, and the test counts frames against the answers and
// the placements asked. For the store, skip-level and undo kinds, the tests call DoSetAvailability
// directly, so they run no frames and what they see comes from that one call.
class FakeVideoAds : public IVideoAdsService {
public:
    bool available = true;
    // Mutable because the availability query that fills it is const. Each entry is a string of its
    // own, so it doesn't depend on the caller's view staying alive.
    mutable std::vector<std::string> asked;
    Engine::Task<InterAdsAns> AsyncShowInterstitial(int, std::string, bool) override { co_return InterAdsAns{}; }
    Engine::Task<RewardAdsAns> AsyncShowRewarded(std::string) override { co_return RewardAdsAns{}; }
    bool IsRewardedAdAvailable(std::string_view placement) const override {
        asked.emplace_back(placement);
        return available;
    }
};

class RecordingWidget : public UIWidgetAdsAvailability {
public:
    // One entry per answer, repeats included, so the size counts the polls and the contents give
    // their order.
    std::vector<bool> looks;
    void DoSetAvailability(bool status) override { looks.push_back(status); }
};

class UIWidgetAdsAvailabilityTest : public Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The locator gets the address of the fixture's own member, so a test can change the
        // answer through ads while a widget is polling.
        ServiceLocator::Register<IVideoAdsService>(&ads);
    }
    static void Frames(int n) {
        // Runs whole frames back to back without waiting on a clock. The counts in the poll test
        // take sixty frames as a second.
        for (int i = 0; i < n; ++i) Engine::FrameLoop::RunFrame();
    }
    FakeVideoAds ads;
};

TEST_F(UIWidgetAdsAvailabilityTest, ThePollWaitsForAPlacementThenAsksOnceASecondWhileEnabled) {
    auto* widget = Engine::GameObject::Create("Button")->AddComponent<RecordingWidget>();
    // One and a half poll intervals, long enough for a poll that ignored the missing placement to
    // show itself.
    Frames(90);
    EXPECT_TRUE(widget->looks.empty()) << "no placement, no change";
    widget->SetupAdsPlacement("shop_add_coins");
    Frames(1);
    EXPECT_EQ(widget->looks, (std::vector<bool>{true})) << "the first answer at once";
    // Changed only after the first answer is in, so the false that follows must come from a second
    // question. 61 frames just pass one interval: long enough for one more poll, too short for
    // two.
    ads.available = false;
    Frames(61);
    EXPECT_EQ(widget->looks, (std::vector<bool>{true, false})) << "the next one a second later";
    EXPECT_EQ(ads.asked, (std::vector<std::string>{"shop_add_coins", "shop_add_coins"}));

    widget->SetEnabled(false);
    // Three intervals, so a timer left running while disabled would have added entries.
    Frames(180);
    EXPECT_EQ(widget->looks.size(), 2u) << "disabled, it asks nothing";
    // Cleared while still disabled, so enabling finds no placement; with the old one left in
    // place, the fresh start would ask at once.
    widget->ClearAdsPlacement();
    widget->SetEnabled(true);
    Frames(90);
    EXPECT_EQ(widget->looks.size(), 2u) << "enabled again without a placement it waits again";
    widget->SetupAdsPlacement("step_back");
    Frames(1);
    EXPECT_EQ(widget->looks.size(), 3u);
    // The new name must reach the service, not the one cleared before.
    EXPECT_EQ(ads.asked.back(), "step_back");
}

TEST_F(UIWidgetAdsAvailabilityTest, TheStoreKindSwitchesItsButtonTextsIconsGlossAndSpinner) {
    auto* root = Engine::GameObject::Create("StoreButton");
    // The root stays inactive for the whole test. The checks below read ActiveSelf, the child's
    // own flag, which can be true under an inactive parent.
    root->SetActive(false);
    auto make = [&](const char* name) { return Engine::GameObject::Create(name, root); };
    UIWidgetAdsAvailabilityStore::Parts parts;
    parts.button = root->AddComponent<Engine::Button>();
    parts.textBig = make("TextBig")->AddComponent<Engine::Text>();
    parts.textAdditional = make("TextAdditional")->AddComponent<Engine::Text>();
    parts.adsIcon = make("AdsIcon")->AddComponent<Engine::UIImage>();
    parts.currencyIconActive = make("CurrencyActive");
    parts.currencyIconInactive = make("CurrencyInactive");
    parts.fxGloss = make("Gloss");
    parts.goSpinner = make("Spinner");
    parts.inactiveColor = {0.5f, 0.5f, 0.5f, 1.f};
    auto* widget = root->AddComponent<UIWidgetAdsAvailabilityStore>();
    widget->Setup(parts);

    // Unavailable comes first, so the pass that follows has to undo every change. It ends on true,
    // which leaves the gloss on for the check with the bare parts.
    for (bool status : {false, true}) {
        widget->DoSetAvailability(status);
        EXPECT_EQ(parts.button->Interactable(), status);
        const Engine::Color expected = status ? Engine::Color{1, 1, 1, 1} : parts.inactiveColor;
        EXPECT_EQ(parts.textBig->GetColor(), expected);
        EXPECT_EQ(parts.textAdditional->GetColor(), expected);
        EXPECT_EQ(parts.adsIcon->GetGameObject()->ActiveSelf(), status);
        EXPECT_EQ(parts.currencyIconActive->ActiveSelf(), status);
        EXPECT_EQ(parts.currencyIconInactive->ActiveSelf(), !status);
        EXPECT_EQ(parts.fxGloss->ActiveSelf(), status);
        EXPECT_EQ(parts.goSpinner->ActiveSelf(), !status);
    }

    // Without its optional parts it changes only what it has.
    UIWidgetAdsAvailabilityStore::Parts bare;
    // The parts not set here stay empty, and the call below has to pass over them. The gloss was
    // left on by the loop, so finding it still on shows that the second Setup replaced the old
    // parts instead of merging with them.
    bare.button = parts.button;
    bare.textBig = parts.textBig;
    bare.adsIcon = parts.adsIcon;
    widget->Setup(bare);
    widget->DoSetAvailability(false);
    EXPECT_FALSE(parts.button->Interactable());
    EXPECT_TRUE(parts.fxGloss->ActiveSelf()) << "no longer its part";
}

TEST_F(UIWidgetAdsAvailabilityTest, TheSkipLevelAndUndoKindsGoThroughTheButtonsWrapperAndKeepItsLock) {
    struct Case {
        const char* name;
        bool locked;
    } cases[] = {{"unlocked", false}, {"locked", true}};
    for (const Case& c : cases) {
        // Two lock states by two kinds make four passes, each on a new button, wrapper and
        // spinner.
        for (const bool undoKind : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (undoKind ? " undo" : " skip level"));
            auto* object = Engine::GameObject::Create("Button");
            auto* button = object->AddComponent<Engine::Button>();
            auto* wrapper = object->AddComponent<UIWidgetButtonWrapper>();
            wrapper->Setup(button);
            auto* spinner = Engine::GameObject::Create("Spinner", object);
            // The setters are called on the concrete kinds, the answer through the base, so both
            // kinds share the checks below.
            UIWidgetAdsAvailability* widget = nullptr;
            if (undoKind) {
                auto* kind = object->AddComponent<UIWidgetAdsAvailabilityRollback>();
                kind->SetButton(wrapper);
                kind->SetGoSpinner(spinner);
                widget = kind;
            } else {
                auto* kind = object->AddComponent<UIWidgetAdsAvailabilitySkipLevel>();
                kind->SetButton(wrapper);
                kind->SetGoSpinner(spinner);
                widget = kind;
            }
            // The button starts opposite to the answer about to come, so an ignored answer can be
            // told from an applied one. After the false answer an unlocked button is off, while a
            // locked one is still on, hence the comparison with c.locked.
            button->SetInteractable(true);
            wrapper->Lock(c.locked);
            widget->DoSetAvailability(false);
            EXPECT_EQ(button->Interactable(), c.locked) << "a locked wrapper keeps the button as it is";
            EXPECT_TRUE(spinner->ActiveSelf()) << "the spinner follows the answer either way";
            // The same check the other way round: from off, a true answer turns the unlocked
            // button on and leaves the locked one off.
            button->SetInteractable(false);
            widget->DoSetAvailability(true);
            EXPECT_EQ(button->Interactable(), !c.locked);
            Engine::GameObject::Destroy(object);
        }
    }
}

}  // namespace
