// The daily-bonus panel built from its template in a panel manager, over a daily bonus the test
// sets: the cells' looks and the buttons for the current day, the claim with its effect (one
// picture, or three with three sounds on the last day) that ends on the main panel, a second
// press during the effect, the close button's interstitial, a language change, and the main
// panel's badge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/FrameLoop.h"
#include "engine/Localization.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenScaler.h"
#include "framework/FeatureMessages.h"
#include "framework/MessageExt.h"
#include "framework/ServiceLocator.h"
#include "framework/UI.h"
#include "framework/UIPanel.h"
#include "framework/services/IDailyBonusesService.h"
#include "framework/services/IInternetConnectionCheck.h"
#include "framework/services/ISoundService.h"
#include "framework/services/IVideoAdsService.h"
#include "meta/dailybonus/DailyBonusesPanelTemplate.h"
#include "meta/dailybonus/UIWidgetAvailableDailyBonusNotification.h"
#include "meta/dailybonus/UIWidgetDailyBonusesFX.h"
#include "meta/dailybonus/UIWidgetDailyBonusesItem.h"
#include "meta/dailybonus/UIWidgetLastDayBonus.h"
#include "support/UiScene.h"
#include "ui/game/UIEmptyPanelTemplate.h"
#include "kit/UIKnitParts.h"

namespace Woolvane {
namespace {

class FakeDailyBonuses : public IDailyBonusesService {
public:
    FakeDailyBonuses() {
        for (int i = 1; i <= 6; ++i) {
            UsualDayDescription day;
            day.DayNumber = i;
            // Odd days give money and even days give cancellations, each worth ten times the day
            // number: day 1 is 10 money, day 2 is 20 cancellations.
            day.Bonus = {i % 2 ? DailyBonusesType::Money : DailyBonusesType::AdditionalCancellation, i * 10};
            days.push_back(day);
        }
        lastDay.Bonuses = {{DailyBonusesType::Money, 300},
                           {DailyBonusesType::AdditionalCancellation, 5},
                           {DailyBonusesType::RandomRopeSkinUnlock, 1}};
        lastDay.LastDayRopeUnlockId = 3;
    }
    const std::vector<UsualDayDescription>& DaysDescription() const override { return days; }
    // The method has the same name as the type, so inside this class the type has to be written
    // with "struct" in front. The field below needs the same form.
    const struct LastDayBonuses& LastDayBonuses() const override { return lastDay; }
    bool IsCurrentDayBonusClaimed() const override { return claimed; }
    // The active day stays the same across a claim. With two days claimed and today open it is 2 +
    // 1 = 3; after ClaimReward the count is 3 and today is taken, so it is 3 + 0 = 3.
    int32_t CurrentActiveBonusDay() const override { return claimedDay + (claimed ? 0 : 1); }
    void Validate() override { ++validations; }
    // Changes the count and the flag together, which is what keeps CurrentActiveBonusDay steady.
    // It has no guard against a second call, so a repeated claim would show up in the claims
    // counter.
    void ClaimReward() override {
        ++claims;
        ++claimedDay;
        claimed = true;
    }
    void Cheat() override {}

    std::vector<UsualDayDescription> days;
    struct LastDayBonuses lastDay;
    bool claimed = false;
    int claimedDay = 0;
    int validations = 0;
    int claims = 0;
};

// Keeps the game time of each unlock sound, so a test can check the number of sounds and the gaps
// between them. Other keys are ignored.
class SoundRecorder : public ISoundService {
public:
    bool IsMuted() const override { return false; }
    void Mute(bool) override {}
    void PlayOneShot(std::string_view key) override {
        if (key == UIWidgetDailyBonusesFX::UnlockSound) unlockTimes.push_back(Engine::Time::GameTime());
    }
    void PlayLoop(std::string_view) override {}
    void StopLoop(std::string_view) override {}
    std::vector<double> unlockTimes;
};

class ConnectivityRecorder : public IInternetConnectionCheck {
public:
    void TryCheckInternetConnection() override { ++checks; }
    int checks = 0;
};

// Writes down each interstitial's placement, with a suffix when the loading popup was asked for,
// so one string comparison covers both arguments. The coroutines finish without waiting on
// anything, so no ad delays the panel.
class InterstitialRecorder : public IVideoAdsService {
public:
    Engine::Task<InterAdsAns> AsyncShowInterstitial(int, std::string placement, bool loading) override {
        shown.push_back(placement + (loading ? " with loading popup" : ""));
        co_return InterAdsAns{};
    }
    Engine::Task<RewardAdsAns> AsyncShowRewarded(std::string) override { co_return RewardAdsAns{}; }
    bool IsRewardedAdAvailable(std::string_view) const override { return false; }
    std::vector<std::string> shown;
};

// The main panel of these tests: a panel of that number with nothing on it.
Engine::GameObject* BuildMainPanel(Engine::GameObject* parent) {
    auto* root = Engine::GameObject::Create("MainPanel", parent);
    Engine::RectLayout::Ensure(*root)->StretchToParent();
    auto* panel = root->AddComponent<UIPanel>();
    panel->SetId(PanelId::MainPanel);
    auto* content = Engine::GameObject::Create("Content", root);
    Engine::RectLayout::Ensure(*content)->StretchToParent();
    panel->SetContent(content);
    content->SetActive(false);
    return root;
}

class DailyBonusesPanelTest : public TestSupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Engine::EventSystem::Install();
        Engine::Localization::Load();
        Engine::Localization::SetCurrentLanguage("English");
        ServiceLocator::Register<IDailyBonusesService>(&bonuses);
        ServiceLocator::Register<ISoundService>(&sound);
        ServiceLocator::Register<IInternetConnectionCheck>(&connectivity);
        ServiceLocator::Register<IVideoAdsService>(&ads);
        auto* object = Engine::GameObject::Create("Screens");
        // The object stays inactive until the manager has its three templates, so nothing is
        // activated with the set incomplete. Its name is part of the paths that Card and Effects
        // look up.
        object->SetActive(false);
        object->AddComponent<Engine::Canvas>();
        UIKnitParts::AddScreenScaler(*object);
        auto* ui = object->AddComponent<UI>();
        ui->AddPanelTemplate(PanelId::EmptyPanel, &UIEmptyPanelTemplate::Build);
        ui->AddPanelTemplate(PanelId::MainPanel, &BuildMainPanel);
        ui->AddPanelTemplate(PanelId::DailyBonusesPanel, &DailyBonusesPanelTemplate::Build);
        object->SetActive(true);
    }

    // Shows the panel for the day the fake says.
    void OpenPanel() {
        UI::Instance()->Open(PanelId::DailyBonusesPanel);
        Frames(2);
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::FrameLoop::RunFrame();
    }
    static Engine::GameObject* Card() { return Engine::GameObject::Find("Screens/DailyBonusesPanel/Content/Card"); }
    // Gives the screen point to tap for a named part of the card. The panel has to be built first,
    // since neither the lookup nor the layout is checked for null.
    static Engine::Vector2 Centre(const char* part) {
        return Card()->FindChild(part)->GetComponent<Engine::RectLayout>()->ScreenRect()->Center();
    }
    static Engine::Button* Claim() { return Card()->FindChild("ClaimButton")->GetComponent<Engine::Button>(); }
    static Engine::GameObject* Close() { return Card()->FindChild("CloseButton"); }
    // Walks the page anew on each call, because a new showing rebuilds the cells and pointers from
    // an earlier one should not be reused. Child order is taken as day order, so index 0 is day 1.
    static std::vector<const UIWidgetDailyBonusesItem*> Cells() {
        std::vector<const UIWidgetDailyBonusesItem*> cells;
        Engine::GameObject* page = Card()->FindChild("Days/Content")->Child(0);
        for (int i = 0; i < page->ChildCount(); ++i) cells.push_back(page->Child(i)->GetComponent<UIWidgetDailyBonusesItem>());
        return cells;
    }
    static const UIWidgetLastDayBonus* LastDay() { return Card()->FindChild("LastDay")->GetComponent<UIWidgetLastDayBonus>(); }
    static const UIWidgetDailyBonusesFX* Effects() {
        return Engine::GameObject::Find("Screens/DailyBonusesPanel/Content/Effects")->GetComponent<UIWidgetDailyBonusesFX>();
    }
    // Seven names: the six cells, then the last day. Index n therefore stands for day n + 1.
    std::vector<std::string> States() const {
        std::vector<std::string> states;
        for (const auto* cell : Cells()) states.push_back(ToString(cell->State()));
        states.push_back(ToString(LastDay()->State()));
        return states;
    }

    FakeDailyBonuses bonuses;
    SoundRecorder sound;
    ConnectivityRecorder connectivity;
    InterstitialRecorder ads;
};

TEST_F(DailyBonusesPanelTest, TheCellsAndButtonsFollowTheCurrentDay) {
    const std::string C = "Claimed", A = "Available", U = "Unavailable";
    struct Case {
        int claimedDay;
        bool claimed;
        std::vector<std::string> states;  // days 1 to 6, then the last day
        bool claimable;
        bool closeShown;
    } cases[] = {
        {2, false, {C, C, A, U, U, U, U}, true, false},
        {3, true, {C, C, C, U, U, U, U}, false, true},
        {6, false, {C, C, C, C, C, C, A}, true, false},
        {7, true, {C, C, C, C, C, C, C}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "claimed day " << c.claimedDay << (c.claimed ? ", today" : ""));
        bonuses.claimedDay = c.claimedDay;
        bonuses.claimed = c.claimed;
        // The counter runs on through all the cases, so each one compares with the value just
        // before its own opening.
        const int validations = bonuses.validations;
        OpenPanel();
        EXPECT_EQ(bonuses.validations, validations + 1) << "a new cycle is looked for at each showing";
        EXPECT_EQ(States(), c.states);
        EXPECT_EQ(Claim()->Interactable(), c.claimable);
        EXPECT_EQ(Close()->ActiveSelf(), c.closeShown);
        // Leaves the panel, so that the next OpenPanel is a new showing that has to validate and
        // rebuild.
        UI::Instance()->Open(PanelId::EmptyPanel);
        Frames(2);
    }
    OpenPanel();
    EXPECT_EQ(Cells().size(), 6u) << "rebuilt on each showing, no cells left over";
    EXPECT_EQ(Cells()[1]->DayNumber(), 2);
    EXPECT_EQ(Card()->FindChild("LastDay/Bonus_2/Text")->GetComponent<Engine::Text>()->GetText(), "FREE");
    EXPECT_EQ(Card()->FindChild("LastDay/Bonus_0/Text")->GetComponent<Engine::Text>()->GetText(), "+300");
}

TEST_F(DailyBonusesPanelTest, ClaimingPlaysTheEffectThenGoesToTheMainPanel) {
    struct Case {
        int claimedDay;
        const char* element;  // the effect's set of pictures that shows
        size_t sounds;
    } cases[] = {{2, "Single", 1}, {6, "Triple", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        // The previous case left its day claimed, so day, flag and recorders are all put back
        // before the panel opens. A count of 2 with today open makes day 3 the one to claim.
        bonuses.claimedDay = c.claimedDay;
        bonuses.claimed = false;
        bonuses.claims = 0;
        connectivity.checks = 0;
        sound.unlockTimes.clear();
        OpenPanel();
        Tap(Centre("ClaimButton"));
        EXPECT_EQ(bonuses.claims, 1);
        EXPECT_FALSE(Claim()->Interactable());
        EXPECT_FALSE(Close()->ActiveSelf()) << "no way out during the effect";
        EXPECT_TRUE(Effects()->IsPlaying());
        Frames(2);
        EXPECT_TRUE(Engine::GameObject::Find(std::string("Screens/DailyBonusesPanel/Content/Effects/") + c.element)->ActiveSelf());
        // The number of days claimed before the tap is also the index of the day just claimed: 2
        // picks day 3, and 6 picks the last day.
        EXPECT_EQ(States()[static_cast<size_t>(c.claimedDay)], "Claimed");
        Tap(Centre("ClaimButton"));  // the effect's background takes it; nothing is claimed again
        EXPECT_EQ(bonuses.claims, 1);
        Frames(60 * 3);
        EXPECT_EQ(sound.unlockTimes.size(), c.sounds);
        // Starts at the second sound, so the single-picture case has no gap to compare.
        for (size_t i = 1; i < sound.unlockTimes.size(); ++i)
            EXPECT_NEAR(sound.unlockTimes[i] - sound.unlockTimes[i - 1], 0.5, 0.02);
        // Cleared before the opening, so the one check covers the whole way from showing the panel
        // to arriving on the main panel.
        EXPECT_EQ(connectivity.checks, 1);
        EXPECT_EQ(UI::Instance()->CurrentPanelId(), ToNumber(PanelId::MainPanel));
    }
}

TEST_F(DailyBonusesPanelTest, TheCloseButtonShowsTheInterstitialAndLeavesForTheMainPanel) {
    bonuses.claimedDay = 2;
    // Today has to be claimed already, since the close button is hidden while a bonus is waiting.
    bonuses.claimed = true;
    OpenPanel();
    Tap(Centre("CloseButton"));
    Frames(2);
    EXPECT_EQ(ads.shown, (std::vector<std::string>{"int_daily_bonus with loading popup"}));
    EXPECT_EQ(UI::Instance()->CurrentPanelId(), ToNumber(PanelId::MainPanel));
    EXPECT_EQ(bonuses.claims, 0);
}

TEST_F(DailyBonusesPanelTest, ALanguageChangeWritesTheDayAndFreeTextsAgain) {
    OpenPanel();
    const UIWidgetDailyBonusesItem* first = Cells()[0];
    auto text = [](const char* path) { return Card()->FindChild(path)->GetComponent<Engine::Text>()->GetText(); };
    EXPECT_EQ(text("LastDay/DayNumber"), "Day 7");
    ASSERT_TRUE(Engine::Localization::SetCurrentLanguage("Korean"));
    // The test sends the message itself after switching the language. No frame runs before the
    // checks, so the texts have to be rewritten during the dispatch.
    MessageExt::DispatchMessage(nullptr, Localization::MessageLanguageChanged{});
    EXPECT_EQ(Cells()[0], first) << "the same cells";
    EXPECT_EQ(first->GetGameObject()->FindChild("DayNumber")->GetComponent<Engine::Text>()->GetText(), "1일차");
    EXPECT_EQ(text("LastDay/DayNumber"), "7일차");
    EXPECT_EQ(text("LastDay/Bonus_2/Text"), *Engine::Localization::Translate("FREE"));
}

TEST_F(DailyBonusesPanelTest, TheBadgeShowsWhileTodaysBonusWaits) {
    auto* button = Engine::GameObject::Create("DailyBonusButton");
    auto* badge = Engine::GameObject::Create("Badge", button);
    // Hidden at first, so that finding it active proves the widget switched it on.
    badge->SetActive(false);
    button->AddComponent<UIWidgetAvailableDailyBonusNotification>()->SetGoIndicator(badge);
    Frames(2);
    EXPECT_TRUE(badge->ActiveSelf());
    bonuses.claimed = true;
    Frames(1);
    EXPECT_FALSE(badge->ActiveSelf());
}

}  // namespace
}  // namespace Woolvane
