// The challenge screens as the game builds them, on a 540 x 960 screen: the timer's text and its
// pulse, the pulse that never restarts, the kinds' close-to-end rules, the cells' states, the
// lose panel's offer and the win panel's payout, pressed as a player would.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../ui/MenuFixture.h"
#include "engine/Localization.h"
#include "engine/Tween.h"
#include "framework/GameplayChallengeContext.h"
#include "framework/Saves.h"
#include "framework/UIMessages.h"
#include "framework/UIStyle.h"
#include "framework/services/IVideoAdsService.h"
#include "meta/challenges/ChallengesService.h"
#include "meta/challenges/ChallengesTemplates.h"
#include "meta/challenges/GpChallengeTypeHelperMoves.h"
#include "meta/challenges/GpChallengeTypeHelperTime.h"
#include "meta/challenges/UIChallengeLoseData.h"
#include "meta/challenges/UIChallengeWinData.h"
#include "meta/challenges/UIWidgetChallengeBadgePulse.h"
#include "meta/challenges/UIWidgetChallengeItem.h"
#include "meta/challenges/UIWidgetChallengeTime.h"

namespace Woolvane {
namespace {

using UIMessages::MessageUIChallengeLoseNextActionSelected;
using UIMessages::UIChallengeLoseActionToSelectType;

// Rewarded videos are always ready; the flow decides whether they reward.
class ReadyVideos : public IVideoAdsService {
public:
    // Both video calls finish at once with a default answer. The tests steer the outcome through
    // flow.rewarded, so nothing here has to be set for each case.
    Engine::Task<InterAdsAns> AsyncShowInterstitial(int, std::string, bool) override { co_return InterAdsAns{}; }
    Engine::Task<RewardAdsAns> AsyncShowRewarded(std::string) override { co_return RewardAdsAns{}; }
    bool IsRewardedAdAvailable(std::string_view) const override { return true; }
};

// Builds the menu with the real win and lose panels and records what they cause: opened gets the
// id of each panel change, choices gets each action the lose panel sends. Both lists grow through
// a whole test, so a test that runs several cases must clear them before the press it checks.
class ChallengeScreensTest : public Testing::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        Engine::Localization::Load();
        ServiceLocator::Register<IVideoAdsService>(&videos);
        BuildMenu(false);
        // A bare panel with a layout and an id is enough here, as the tests check only that the
        // win panel leads to this id, not what the panel shows.
        ui->AddPanelTemplate(PanelId::ChallengesPanel, [](Engine::GameObject* parent) {
            auto* o = Engine::GameObject::Create("ChallengesPanel", parent);
            o->AddComponent<Engine::RectLayout>();
            o->AddComponent<UIPanel>()->SetId(PanelId::ChallengesPanel);
            return o;
        });
        ui->AddPanelTemplate(PanelId::ChallengeWinPanel, &ChallengesTemplates::BuildWinPanel);
        ui->AddPanelTemplate(PanelId::ChallengeLosePanel, &ChallengesTemplates::BuildLosePanel);
        panelListener = ui->OnPanelChanged().Subscribe([this](int32_t id) { opened.push_back(id); });
        MessageManager<MessageUIChallengeLoseNextActionSelected>::Register(
            MessageDelegate<MessageUIChallengeLoseNextActionSelected>::Bind(
                this, [this](const MessageUIChallengeLoseNextActionSelected& m) { choices.push_back(m.SelectedActionType); }));
    }

    // Makes a loaded service whose config has three default entries, so level indexes 0 to 2 are
    // valid; the win test uses 2. The config has to be set before Load. The reference points at a
    // component of a new game object, so a caller that makes several must unload and destroy each
    // one.
    ChallengesService& MakeService() {
        auto* service = Engine::GameObject::Create("ChallengesService")->AddComponent<ChallengesService>();
        ChallengesConfig config;
        config.ConfigList.resize(3);
        service->SetConfig(config);
        service->Load();
        return *service;
    }

    ReadyVideos videos;
    std::vector<int32_t> opened;
    std::vector<UIChallengeLoseActionToSelectType> choices;
    // Declared last and so destroyed first, before the opened list that its callback writes to.
    Engine::Subscription panelListener;
};

TEST_F(ChallengeScreensTest, TheTimerShowsWholeSecondsAndHoursFromAnHourOn) {
    struct Case {
        float seconds;
        const char* text;
    };
    // The seconds are cut, not rounded, and never go below zero: 59.99 gives 00:59 and -0.3 gives
    // 00:00. The hour part appears only from 3600 whole seconds, so 3599.5 is still 59:59. 3725.9
    // is cut to 3725 = 3600 + 2 * 60 + 5, shown as 1:02:05 with the hour not padded.
    const Case cases[] = {
        {65.4f, "01:05"}, {65.1f, "01:05"}, {59.99f, "00:59"}, {0.f, "00:00"},     {-0.3f, "00:00"},
        {10.5f, "00:10"}, {3599.5f, "59:59"}, {3600.f, "1:00:00"}, {3725.9f, "1:02:05"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIWidgetChallengeTime::FormatTime(UIWidgetChallengeTime::ShownSeconds(c.seconds)), c.text) << c.seconds;
}

TEST_F(ChallengeScreensTest, ATimeUpdateWithinTheShownSecondChangesNeitherTextNorPulse) {
    auto* object = Engine::GameObject::Create("Timer", Engine::GameObject::Find("UI"));
    // Kept inactive until the parts are set, so that the timer first becomes active with its
    // content, text and pulse in place.
    object->SetActive(false);
    auto* content = Engine::GameObject::Create("Content", object);
    auto* text = Engine::GameObject::Create("Text", content)->AddComponent<Engine::Text>();
    auto* pulse = content->AddComponent<UIWidgetChallengeBadgePulse>();
    pulse->SetParts({nullptr, {}, {}, {text}, UIStyle::Ink, UIStyle::Wool, content});
    object->AddComponent<UIWidgetChallengeTime>()->SetParts({content, text, pulse});
    object->SetActive(true);
    auto send = [](float seconds, bool close) {
        MessageExt::DispatchMessage(nullptr, Gameplay::GpMessageChallengeTimeUpdated{seconds, close});
    };
    send(65.4f, false);
    EXPECT_EQ(text->GetText(), "01:05");
    // 65.4 and 65.1 both show as 65, so the widget passes over the whole update, its close flag
    // included. The flag takes effect with the next change of the shown second, here at 64.9,
    // which shows as 64.
    send(65.1f, true);
    EXPECT_EQ(text->GetText(), "01:05");
    EXPECT_FALSE(pulse->IsPulsing()) << "nothing changes within the second";
    send(64.9f, true);
    EXPECT_EQ(text->GetText(), "01:04");
    EXPECT_TRUE(pulse->IsPulsing());
}

TEST_F(ChallengeScreensTest, ThePulseSwellsOnWithoutRestartingAndSettlesWhenItEnds) {
    auto* object = Engine::GameObject::Create("Badge", Engine::GameObject::Find("UI"));
    auto* content = Engine::GameObject::Create("Content", object);
    auto* pulse = object->AddComponent<UIWidgetChallengeBadgePulse>();
    // Only the last part is given: the object whose local scale the pulse moves, which is what the
    // checks below read.
    pulse->SetParts({nullptr, {}, {}, {}, UIStyle::Ink, UIStyle::Wool, content});
    pulse->SetIsPulsing(true);
    // The frame counts depend on the length of the swelling: it must have passed 1.01 by frame 12
    // and still be growing at frame 18. With a much shorter swelling the scale would already be on
    // its way back and the later comparison would fail.
    RunFrames(12);
    const float swelling = content->GetTransform().LocalScale().x;
    EXPECT_GT(swelling, 1.01f);
    pulse->SetIsPulsing(true);
    EXPECT_FLOAT_EQ(content->GetTransform().LocalScale().x, swelling) << "reported again, the swelling goes on";
    RunFrames(6);
    EXPECT_GT(content->GetTransform().LocalScale().x, swelling);
    // Ending the pulse puts the scale back to 1 within the call, without waiting for a frame. The
    // six frames after it show that no tween is left running that would move the scale again.
    pulse->SetIsPulsing(false);
    EXPECT_FLOAT_EQ(content->GetTransform().LocalScale().x, 1.f);
    RunFrames(6);
    EXPECT_FLOAT_EQ(content->GetTransform().LocalScale().x, 1.f);
}

TEST_F(ChallengeScreensTest, TheCountersPulseFromFiveMovesAndFromElevenSecondsLeft) {
    struct Case {
        ChallengeType type;
        int32_t moves;
        float seconds;
        bool close;
    };
    // Both limits are inclusive: 5 moves and 11 seconds count as close, 6 moves and 11.05 seconds
    // do not, and a count at or below zero stays close. The field of the other kind is 0 in each
    // row, so the two false rows also prove that a helper reads only its own counter.
    const Case cases[] = {
        {ChallengeType::Moves, 6, 0, false}, {ChallengeType::Moves, 5, 0, true},  {ChallengeType::Moves, 0, 0, true},
        {ChallengeType::Time, 0, 11.05f, false}, {ChallengeType::Time, 0, 11.f, true}, {ChallengeType::Time, 0, -0.2f, true},
    };
    const GpChallengeTypeHelperMoves moves;
    const GpChallengeTypeHelperTime time;
    for (const Case& c : cases) {
        GameplayChallengeContext challenge;
        challenge.MovesCount = c.moves;
        challenge.TimeInSeconds = c.seconds;
        // The two helpers are sibling types, so one side is cast to the base to give the
        // conditional a common type; the other then converts by itself and the reference binds
        // without a copy.
        const GpChallengeTypeHelper& helper = c.type == ChallengeType::Moves ? static_cast<const GpChallengeTypeHelper&>(moves) : time;
        EXPECT_EQ(helper.IsCloseToEnd(challenge), c.close) << c.moves << " moves, " << c.seconds << " s";
    }
}

TEST_F(ChallengeScreensTest, ACellShowsItsStateWithTheRightTextsAndOneOfTwoCats) {
    auto* page = Engine::GameObject::Create("Page", Engine::GameObject::Find("UI"));
    auto make = [&](int32_t index, ChallengeLevelState state, int32_t required) {
        auto* cell = ChallengesTemplates::BuildCell(page)->GetComponent<UIWidgetChallengeItem>();
        cell->Setup({index, state, required});
        return cell->GetGameObject();
    };
    // The required level is stored from zero and shown from one: 14 reads "Level 15". The cell's
    // own number follows the same rule below, where index 3 reads "4".
    Engine::GameObject* locked = make(3, ChallengeLevelState::Locked, 14);
    EXPECT_EQ(locked->FindChild("ContentLocked/RequiredLevel")->GetComponent<Engine::Text>()->GetText(), "Level 15");
    EXPECT_FALSE(locked->FindChild("LevelNumber")->ActiveSelf()) << "no number on a locked cell";
    EXPECT_TRUE(locked->FindChild("NotEnteredUnderlay")->ActiveSelf());

    Engine::GameObject* available = make(3, ChallengeLevelState::Available, 2);
    EXPECT_EQ(available->FindChild("LevelNumber")->GetComponent<Engine::Text>()->GetText(), "4");
    EXPECT_TRUE(available->FindChild("ContentAvailable")->ActiveSelf());

    // Looks only at the first icon and takes the second cat as shown whenever the first is off.
    auto catShown = [](Engine::GameObject* cell, const char* content) {
        return cell->FindChild(std::string(content) + "/CatIcon_0")->ActiveSelf() ? 0 : 1;
    };
    // The cat follows the cell's index: 0 and 2 get the same one and 1 gets the other, in the
    // failed and in the completed state alike.
    for (auto [state, content] : {std::pair{ChallengeLevelState::Failed, "ContentFailed"},
                                  std::pair{ChallengeLevelState::Completed, "ContentCompleted"}}) {
        Engine::GameObject* first = make(0, state, 0);
        Engine::GameObject* second = make(1, state, 0);
        Engine::GameObject* third = make(2, state, 0);
        EXPECT_TRUE(first->FindChild(content)->ActiveSelf());
        EXPECT_FALSE(first->FindChild("NotEnteredUnderlay")->ActiveSelf());
        EXPECT_NE(catShown(first, content), catShown(second, content));
        EXPECT_EQ(catShown(first, content), catShown(third, content));
    }
}

TEST_F(ChallengeScreensTest, TheLosePanelOffersTheKindsBonusAndTellsTheChoiceOnlyAfterAReward) {
    struct Case {
        const char* name;
        std::shared_ptr<GpChallengeTypeHelper> helper;
        const char* offer;
        const char* placement;
    };
    const Case cases[] = {
        {"moves", std::make_shared<GpChallengeTypeHelperMoves>(), "+5 moves", "challenge_add_moves"},
        {"time", std::make_shared<GpChallengeTypeHelperTime>(), "+60 sec", "challenge_add_times"},
    };
    const std::string card = "UI/ChallengeLosePanel/Content/Window/Card/";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto data = std::make_shared<UIChallengeLoseData>();
        data->ChallengeTypeHelper = c.helper;
        ui->Open(PanelId::ChallengeLosePanel, data);
        RunSeconds(1.2f);
        EXPECT_EQ(Find(card + "ContinueButton/Label")->GetComponent<Engine::Text>()->GetText(), c.offer);
        // Both records outlive a round of the loop, so without clearing them the second kind would
        // see the first kind's entries.
        choices.clear();
        flow.rewardedPlacements.clear();
        flow.rewarded = false;
        // The first press asks for the video but earns nothing. The placement is checked before
        // the second press, which asks for a video again. That second press also shows that the
        // button can be used again after a video without a reward.
        TapObject(card + "ContinueButton");
        RunFrames(2);
        EXPECT_EQ(flow.rewardedPlacements, (std::vector<std::string>{c.placement}));
        EXPECT_TRUE(choices.empty()) << "a video that does not reward continues nothing";
        flow.rewarded = true;
        TapObject(card + "ContinueButton");
        RunFrames(2);
        EXPECT_EQ(choices, (std::vector<UIChallengeLoseActionToSelectType>{UIChallengeLoseActionToSelectType::ContinueWithBonus}));
        // The exit choice is sent within the tap, so no frames are run before the check. The list
        // already holds the bonus choice, hence the look at its last entry only.
        TapObject(card + "ExitButton");
        EXPECT_EQ(choices.back(), UIChallengeLoseActionToSelectType::Exit);
        // Leaves the lose panel, so the next round opens it afresh with its own helper.
        ui->Open(PanelId::MainPanel);
        RunSeconds(0.5f);
    }
}

TEST_F(ChallengeScreensTest, TheWinPanelPaysFiftyOrTwoHundredAfterARewardAndNothingWithoutOne) {
    struct Case {
        const char* name;
        const char* button;
        bool rewarded;
        int32_t paid;
        bool closes;
    };
    // Every round starts from 100 coins, so the balances to expect are 150, 300 and 100. Only a
    // press that pays also closes the panel.
    const Case cases[] = {
        {"claim", "CollectButton", false, 50, true},
        {"a rewarded video", "AddCoinsButton", true, 200, true},
        {"a video that does not reward", "AddCoinsButton", false, 0, false},
    };
    const std::string card = "UI/ChallengeWinPanel/Content/Card/";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChallengesService& service = MakeService();
        Saves::HardCurrency().SetValue(100);
        auto data = std::make_shared<UIChallengeWinData>();
        data->LevelIndex = 2;
        // Recording the win marks level index 2 as owed in the saves. The payout sets the mark
        // back to -1, while a video without a reward leaves it at 2.
        service.RecordWin(2);
        ui->Open(PanelId::ChallengeWinPanel, data);
        RunSeconds(1.2f);
        EXPECT_EQ(Find(card + "Reward/Text")->GetComponent<Engine::Text>()->GetText(), "+50");
        // Opening the win panel was itself reported, so the list is emptied to hold only what the
        // press causes.
        opened.clear();
        flow.rewarded = c.rewarded;
        TapObject(card + c.button);
        RunFrames(2);
        EXPECT_EQ(Saves::HardCurrency().Value(), 100 + c.paid);
        EXPECT_EQ(Saves::PendingChallengeWinReward().Value(), c.closes ? -1 : 2) << "owed until paid";
        EXPECT_EQ(opened, c.closes ? std::vector<int32_t>{ToNumber(PanelId::ChallengesPanel)} : std::vector<int32_t>{});
        service.UnLoad();
        Engine::GameObject::Destroy(service.GetGameObject());
        // These records live in the saves and outlast the destroyed service, so they are reset by
        // hand; otherwise the next round would start with level 2 already entered.
        Saves::EnteredChallenges().SetValue("");
        Saves::PendingChallengeWinReward().SetValue(-1);
        ui->Open(PanelId::MainPanel);
        RunSeconds(0.5f);
    }
}

}  // namespace
}  // namespace Woolvane
