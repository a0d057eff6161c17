// Screen events as the panel manager, the panel handlers and the store handler raise them.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "framework/FeatureMessages.h"
#include "framework/GameplaySession.h"
#include "framework/MessageExt.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "sdk/events/PanelAnalyticsHandlers.h"
#include "sdk/events/StoreAnalyticsHandler.h"
#include "sdk/events/VeltricsEvents.h"
#include "../framework/UIPanelFixture.h"
#include "support/RecordingVeltrics.h"

namespace Woolvane {
namespace {

using Testing::RecordingVeltrics;
using Json = nlohmann::ordered_json;

class ScreenAnalyticsTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        veltrics = RecordingVeltrics::Bind();
    }
    std::shared_ptr<RecordingVeltrics> veltrics;
};

TEST_F(ScreenAnalyticsTest, PanelChangesSendTheirScreenWhileSubscribed) {
    UI* ui = MakeManager(PanelId::EmptyPanel, {PanelId::EmptyPanel, PanelId::GamePanel, PanelId::WinPanel,
                                               PanelId::LoadingPanel, PanelId::KeyChestPanel,
                                               PanelId::LeaderboardPanel, PanelId::WinLeaderboardPanel});
    RunFrames(1);
    VeltricsEvents::Subscribe();
    // Were the first subscription still in place, the game screen below would be sent twice and
    // the count of 1 would fail.
    VeltricsEvents::Subscribe();  // a second subscription replaces the first

    // Nine levels complete means the player is on the tenth, so the game screen reports 9 + 1 =
    // 10. The loading panel opened before it sends nothing.
    Saves::LevelComplete().SetValue(9);
    ui->Open(PanelId::LoadingPanel);
    ui->Open(PanelId::GamePanel);
    ASSERT_EQ(veltrics->sent.size(), 1u);
    EXPECT_EQ(veltrics->sent[0].name, "screen_show");
    // Comparing the dumped text of ordered JSON checks the order of the parameters as well as
    // their values.
    EXPECT_EQ(veltrics->sent[0].params.dump(), (Json{{"screen", "game"}, {"level_number", 10}}.dump()));

    // The win screen reports the level just won, so it sends the saved 10 as it is. Adding one, as
    // the game screen does, would name level 11.
    Saves::LevelComplete().SetValue(10);  // level 10 won
    ui->Open(PanelId::KeyChestPanel);
    ui->Open(PanelId::WinPanel);
    ui->Open(PanelId::WinLeaderboardPanel);
    ui->Open(PanelId::LeaderboardPanel);
    // Four panels were opened and only one event was added: the key chest and the leaderboard
    // panels are not reported as screens of their own.
    ASSERT_EQ(veltrics->sent.size(), 2u);
    EXPECT_EQ(veltrics->sent[1].params.dump(), (Json{{"screen", "win"}, {"level_number", 10}}.dump()));

    VeltricsEvents::Unsubscribe();
    ui->Open(PanelId::GamePanel);
    EXPECT_EQ(veltrics->sent.size(), 2u);
}

TEST_F(ScreenAnalyticsTest, SubscribingWithoutAPanelManagerDoesNothing) {
    // This test makes no panel manager, so both calls must cope with having nothing to attach to
    // or leave.
    VeltricsEvents::Subscribe();
    VeltricsEvents::Unsubscribe();
    EXPECT_TRUE(veltrics->sent.empty());
}

TEST_F(ScreenAnalyticsTest, PanelHandlersSendTheirButtonsForTheirPanel) {
    auto* object = Engine::GameObject::Create("Handlers");
    // The click methods are called directly and no frame runs, so each handler must know its
    // screen name without help from a panel.
    object->AddComponent<MainPanelAnalyticsHandler>()->OnPlayClicked();
    object->AddComponent<GamePanelAnalyticsHandler>()->OnHomeClicked();
    object->AddComponent<WinPanelAnalyticsHandler>()->OnLoseItClicked();
    object->AddComponent<MetaPanelAnalyticsHandler>()->OnContinueClicked();
    object->AddComponent<ChallengePanelAnalyticsHandler>()->OnCloseClicked();
    object->AddComponent<WinChallengePanelAnalyticsHandler>()->OnClaimClicked();
    object->AddComponent<DailyBonusPanelAnalyticsHandler>()->OnCloseClicked();
    object->AddComponent<StorePanelAnalyticsHandler>()->OnItemsClicked();
    std::vector<std::string> screens, actions;
    for (const auto& sent : veltrics->sent) {
        EXPECT_EQ(sent.name, "screen_action");
        screens.push_back(sent.params["screen"]);
        actions.push_back(sent.params["action"]);
    }
    EXPECT_EQ(screens, (std::vector<std::string>{"main", "game", "win", "meta", "challenge_list", "win_challenge",
                                                 "daily_bonus", "store"}));
    EXPECT_EQ(actions,
              (std::vector<std::string>{"play", "home", "lose_it", "continue", "close", "claim", "close", "items"}));
}

TEST_F(ScreenAnalyticsTest, LostChallengeOfferNamesWhatTheRunningChallengeAdds) {
    auto* object = Engine::GameObject::Create("Session");
    auto* session = object->AddComponent<GameplaySession>();
    session->Load();
    auto* handler = object->AddComponent<LoseChallengePanelAnalyticsHandler>();

    // Next sends an action only when the running challenge has something to add. Five clicks on it
    // give two events: none without a session, none for an ordinary level, one each for moves and
    // time, none for question layers.
    handler->OnNextClicked();  // no running session
    auto context = std::make_shared<SessionContext>();
    session->Begin(context);
    handler->OnNextClicked();  // an ordinary level
    for (ChallengeType type : {ChallengeType::Moves, ChallengeType::Time, ChallengeType::QuestionLayers}) {
        // The context is changed after Begin, and the session shares the pointer, so the handler
        // has to look at the current challenge on each click and not keep an earlier answer.
        context->ChallengeContext = std::make_shared<GameplayChallengeContext>();
        context->ChallengeContext->ChallengeType = type;
        handler->OnNextClicked();
    }
    // The question-layers challenge is still running here, so declining is reported even where
    // Next sends nothing.
    handler->OnNoClicked();
    std::vector<std::string> actions;
    for (const auto& sent : veltrics->sent) actions.push_back(sent.params["action"]);
    EXPECT_EQ(actions, (std::vector<std::string>{"add_move", "add_time", "no_thanks"}));
}

// Sets the store handler up in the order it needs: panel manager, then the page tables, then Load.
// The tables map a saved name to the number sent in events, with the items at 0 and 1 and the
// ropes at 10 and 13.
class StoreAnalyticsHandlerTest : public ScreenAnalyticsTest {
protected:
    void SetUp() override {
        ScreenAnalyticsTest::SetUp();
        ui = MakeManager(PanelId::MainPanel, {PanelId::MainPanel});
        RunFrames(1);
        handler = Engine::GameObject::Create("StoreAnalyticsHandler")->AddComponent<StoreAnalyticsHandler>();
        handler->SetPages({{"StoreItem0", 0}, {"StoreItem1", 1}}, {{"StoreRope0", 10}, {"StoreRope3", 13}});
        handler->Load();
    }
    std::vector<std::string> Names() const { return veltrics->Names(); }
    UI* ui = nullptr;
    StoreAnalyticsHandler* handler = nullptr;
};

TEST_F(StoreAnalyticsHandlerTest, SameItemOtherRopeSendsOneChangeThenTheCurrentScreen) {
    MessageExt::DispatchMessage(this, Modules::Store::MessageStoreOpened{});
    // The change is made between the two messages because the handler compares the selection at
    // closing with the one at opening. The item is left alone, so only the rope is reported.
    Saves::SelectedStoreRope().SetValue("StoreRope3");
    MessageExt::DispatchMessage(this, Modules::Store::MessageStoreClosed{});
    ASSERT_EQ(Names(), (std::vector<std::string>{"screen_show", "store_change_object", "screen_show"}));
    EXPECT_EQ(veltrics->sent[0].params.dump(), (Json{{"screen", "store"}}.dump()));
    // No rope was chosen before the opening, so the old id 10 is that of the default selection,
    // StoreRope0. With no level complete, the level number is 0 + 1 = 1.
    EXPECT_EQ(veltrics->sent[1].params.dump(),
              (Json{{"level_number", 1}, {"object_type", "ropes"}, {"object_old_id", 10}, {"object_new_id", 13}}.dump()));
    // Closing the store reports the screen the player returns to, which is the manager's main
    // panel.
    EXPECT_EQ(veltrics->sent[2].params.dump(), (Json{{"screen", "main"}}.dump()));
}

TEST_F(StoreAnalyticsHandlerTest, NoChangeForTheSameIdInAnotherCaseAnUnknownIdOrAnEmptySelection) {
    struct Row {
        const char* what;
        std::string item, rope;
    };
    // Three differences that must not count as a change: the same name in other letter case, a
    // name missing from the page table and so without a number to send, and no selection at all.
    const Row rows[] = {{"case only", "storeitem0", "STOREROPE0"},
                        {"not on the page", "StoreItem9", "StoreRope0"},
                        {"emptied", "", ""}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The selection is put back before each opening, since the row before has left its own
        // names in the saves. Old events are dropped too, so the list below holds this row's
        // alone.
        Saves::SelectedStoreItem().SetValue("StoreItem0");
        Saves::SelectedStoreRope().SetValue("StoreRope0");
        veltrics->sent.clear();
        MessageExt::DispatchMessage(this, Modules::Store::MessageStoreOpened{});
        Saves::SelectedStoreItem().SetValue(row.item);
        Saves::SelectedStoreRope().SetValue(row.rope);
        MessageExt::DispatchMessage(this, Modules::Store::MessageStoreClosed{});
        EXPECT_EQ(Names(), (std::vector<std::string>{"screen_show", "screen_show"}));
    }
}

TEST_F(StoreAnalyticsHandlerTest, BothPagesChangedItemsFirstAndNothingAfterUnload) {
    MessageExt::DispatchMessage(this, Modules::Store::MessageStoreOpened{});
    Saves::SelectedStoreItem().SetValue("StoreItem1");
    Saves::SelectedStoreRope().SetValue("StoreRope3");
    MessageExt::DispatchMessage(this, Modules::Store::MessageStoreClosed{});
    // The rope was not the only change this time: each page sends its own event, items before
    // ropes, and both come before the screen that follows the store.
    ASSERT_EQ(Names(), (std::vector<std::string>{"screen_show", "store_change_object", "store_change_object",
                                                 "screen_show"}));
    EXPECT_EQ(veltrics->sent[1].params["object_type"], "items");
    EXPECT_EQ(veltrics->sent[2].params["object_type"], "ropes");

    // After UnLoad the handler no longer listens, so even the opening and closing screens are
    // missing, not just the changes.
    handler->UnLoad();
    veltrics->sent.clear();
    MessageExt::DispatchMessage(this, Modules::Store::MessageStoreOpened{});
    MessageExt::DispatchMessage(this, Modules::Store::MessageStoreClosed{});
    EXPECT_TRUE(veltrics->sent.empty());
}

}  // namespace
}  // namespace Woolvane
