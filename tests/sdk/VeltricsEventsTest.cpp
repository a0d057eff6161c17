// The catalogue of feature and screen events: names and parameters (in order) of each operation,
// the remembered challenge and knitting values, and the drop while no Veltrics service is bound.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/PanelId.h"
#include "framework/Saves.h"
#include "sdk/events/VeltricsEvents.h"
#include "support/GameTest.h"
#include "support/RecordingVeltrics.h"

namespace Woolvane {
namespace {

using Testing::RecordingVeltrics;
using A = UIScreensAnalyticsActions;
using Json = nlohmann::ordered_json;

// Calls the notifications of VeltricsEvents and compares what a recording service received with
// the exact events expected. Level numbers and balances come from Saves, prices and suit names
// from the two callbacks given to SetSources, and challenge results from a context such as this
// function builds. The event tables work row by row: clear the recorder, act, compare. Clearing
// does not touch what VeltricsEvents remembers from a challenge or knitting start, so the rows of
// the large table run in order on shared state.
GameplayChallengeContext Challenge(ChallengeType type, int32_t levelIndex, int32_t movesLeft, float secondsLeft) {
    GameplayChallengeContext context;
    context.ChallengeType = type;
    // Counted from zero; the events report one more, so index 6 is sent as level_number 7.
    context.LevelIndex = levelIndex;
    // What is left, not what was used: the event subtracts it from the limit given at the start,
    // so 5 left of 20 is sent as 15 steps.
    context.MovesCount = movesLeft;
    context.TimeInSeconds = secondsLeft;
    return context;
}

class VeltricsEventsTest : public Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        veltrics = RecordingVeltrics::Bind();
        // The price depends only on the type, and the two prices differ, so a mix-up of items and
        // ropes shows in both object_price and coins_left.
        VeltricsEvents::SetSources({[](StoreType type) { return type == StoreType::Items ? 450 : 300; },
                                    [](int32_t index) -> std::optional<std::string> {
                                        // Completing suit 1 reports "Scarf", the name after it, as
                                        // the new object and "Sweater" as the old one. After suit
                                        // 2 there is no further name, and the event says "none".
                                        static const std::vector<std::string> suits = {"Hat", "Sweater", "Scarf"};
                                        // The negative check must come before the cast, which
                                        // would turn -1 into a huge index.
                                        if (index < 0 || index >= static_cast<int32_t>(suits.size())) return std::nullopt;
                                        return suits[static_cast<size_t>(index)];
                                    }});
        // Nine completed levels make the current one 10. Events about the level just won, such as
        // the win screen or an item from a gift, send 9 itself.
        Saves::LevelComplete().SetValue(9);
        // No row lowers this balance when something is bought, so coins_left shows the event's own
        // subtraction: 1000 - 450 = 550 for the item and 1000 - 300 = 700 for the rope.
        Saves::HardCurrency().SetValue(1000);
    }
    // Held by the fixture, so the recorded events can still be read after a test unbinds the
    // service.
    std::shared_ptr<RecordingVeltrics> veltrics;
};

struct Case {
    const char* what;
    std::function<void()> act;
    std::vector<std::pair<std::string, Json>> expected;  // name and parameters of each event
};

TEST_F(VeltricsEventsTest, EachOperationSendsItsEventWithItsParametersInOrder) {
    // The last argument of NotifyUnlockRopeForFree picks the level: true sends 9, the level just
    // won, and false sends 10. Values without a name, such as unlock source 7 or bonus type 3,
    // still send their event, with an empty string in the name's place. A random rope skin reports
    // count_bonus 1 although 50 is passed, while the unknown bonus type passes its 9 through.
    const Case cases[] = {
        {"move challenge start", [] { VeltricsEvents::NotifyChallengeStart(4, ChallengeType::Moves, 25, 60); },
         {{"game_start_challenge", {{"level_number", 5}, {"challenge_type", "steps"}, {"mark_to_win", 25}}}}},
        {"time challenge start", [] { VeltricsEvents::NotifyChallengeStart(0, ChallengeType::Time, 25, 60); },
         {{"game_start_challenge", {{"level_number", 1}, {"challenge_type", "time"}, {"mark_to_win", 60}}}}},
        {"question challenge start",
         [] { VeltricsEvents::NotifyChallengeStart(2, ChallengeType::QuestionLayers, 25, 60); },
         {{"game_start_challenge", {{"level_number", 3}, {"challenge_type", ""}, {"mark_to_win", 0}}}}},
        {"time challenge won with 12.4 s of 60 left: the step count rounds up",
         [] {
             // The third argument is the move limit and the fourth the time limit; the type
             // decides which becomes mark_to_win, here 60. A question challenge takes neither and
             // sends 0.
             VeltricsEvents::NotifyChallengeStart(2, ChallengeType::Time, 0, 60);
             // 60 - 12.4 = 47.6 seconds were used and steps_count is 48; cutting off the fraction
             // would give 47.
             auto context = Challenge(ChallengeType::Time, 2, 0, 12.4f);
             VeltricsEvents::NotifyChallengeFinished(&context, true, false);
         },
         {{"game_start_challenge", {{"level_number", 3}, {"challenge_type", "time"}, {"mark_to_win", 60}}},
          {"game_complete_challenge",
           {{"level_number", 3}, {"challenge_type", "time"}, {"mark_to_win", 60}, {"steps_count", 48}}}}},
        {"move challenge lost",
         [] {
             VeltricsEvents::NotifyChallengeStart(1, ChallengeType::Moves, 20, 0);
             auto context = Challenge(ChallengeType::Moves, 1, 5, 0.f);
             VeltricsEvents::NotifyChallengeFinished(&context, false, false);
         },
         {{"game_start_challenge", {{"level_number", 2}, {"challenge_type", "steps"}, {"mark_to_win", 20}}},
          {"game_fail_challenge",
           {{"level_number", 2}, {"challenge_type", "steps"}, {"mark_to_win", 20}, {"steps_count", 15}}}}},
        {"left challenge: exit, even when won; the next finish has no start values",
         [] {
             VeltricsEvents::NotifyChallengeStart(1, ChallengeType::Moves, 20, 0);
             auto context = Challenge(ChallengeType::Moves, 1, 18, 0.f);
             // The last flag outranks the won flag: with both true the event is
             // game_exit_challenge, not game_complete_challenge. With 18 of 20 moves left it
             // reports 2 steps.
             VeltricsEvents::NotifyChallengeFinished(&context, true, true);
             // The finish before used up the remembered start, so the limit counts as 0:
             // mark_to_win is 0 and steps_count is 0 - 18 = -18. The type and level still come
             // from the context.
             VeltricsEvents::NotifyChallengeFinished(&context, false, false);
         },
         {{"game_start_challenge", {{"level_number", 2}, {"challenge_type", "steps"}, {"mark_to_win", 20}}},
          {"game_exit_challenge",
           {{"level_number", 2}, {"challenge_type", "steps"}, {"mark_to_win", 20}, {"steps_count", 2}}},
          {"game_fail_challenge",
           {{"level_number", 2}, {"challenge_type", "steps"}, {"mark_to_win", 0}, {"steps_count", -18}}}}},
        {"question challenge finished",
         [] {
             // This type has neither a limit nor steps: both are sent as 0, despite the 4 moves
             // and 3 seconds left in the context.
             auto context = Challenge(ChallengeType::QuestionLayers, 6, 4, 3.f);
             VeltricsEvents::NotifyChallengeFinished(&context, true, false);
         },
         {{"game_complete_challenge",
           {{"level_number", 7}, {"challenge_type", ""}, {"mark_to_win", 0}, {"steps_count", 0}}}}},
        {"finish without a context", [] { VeltricsEvents::NotifyChallengeFinished(nullptr, true, false); }, {}},
        {"item bought", [] { VeltricsEvents::NotifyStoreBuyObject(StoreType::Items, 7); },
         {{"store_buy_object",
           {{"level_number", 10}, {"object_type", "items"}, {"object_id", 7}, {"object_price", 450}, {"coins_left", 550}}}}},
        {"rope bought", [] { VeltricsEvents::NotifyStoreBuyObject(StoreType::Ropes, 2); },
         {{"store_buy_object",
           {{"level_number", 10}, {"object_type", "ropes"}, {"object_id", 2}, {"object_price", 300}, {"coins_left", 700}}}}},
        {"selection changed", [] { VeltricsEvents::NotifyStoreChangeObject(StoreType::Ropes, 1, 4); },
         {{"store_change_object",
           {{"level_number", 10}, {"object_type", "ropes"}, {"object_old_id", 1}, {"object_new_id", 4}}}}},
        {"coins for a video", [] { VeltricsEvents::NotifyStoreAddCoinsForRewardedAds(100, 250); },
         {{"store_get_coins", {{"level_number", 10}, {"coins", 100}, {"coins_update", 250}}}}},
        {"item from a gift: the level just won",
         [] { VeltricsEvents::NotifyUnlockItemForFree(AnalyticsObjectsUnlockSources::Reward, 3); },
         {{"game_change_object", {{"level_number", 9}, {"gift_type", "reward"}, {"object_type", "items"}, {"object_id", 3}}}}},
        {"rope from the daily bonus: the next level",
         [] { VeltricsEvents::NotifyUnlockRopeForFree(AnalyticsObjectsUnlockSources::DailyBonus, 5, false); },
         {{"game_change_object",
           {{"level_number", 10}, {"gift_type", "daily_bonus"}, {"object_type", "ropes"}, {"object_id", 5}}}}},
        {"rope from the win screen, free",
         [] { VeltricsEvents::NotifyUnlockRopeForFree(AnalyticsObjectsUnlockSources::Free, 6, true); },
         {{"game_change_object", {{"level_number", 9}, {"gift_type", "free"}, {"object_type", "ropes"}, {"object_id", 6}}}}},
        {"unknown unlock source",
         [] { VeltricsEvents::NotifyUnlockRopeForFree(static_cast<AnalyticsObjectsUnlockSources>(7), 6, true); },
         {{"game_change_object", {{"level_number", 9}, {"gift_type", ""}, {"object_type", "ropes"}, {"object_id", 6}}}}},
        {"daily coins", [] { VeltricsEvents::NotifyDailyBonusClaim(2, DailyBonusesType::Money, 100); },
         {{"daily_bonus_get", {{"bonus_type", "coins"}, {"bonus_day", 2}, {"count_bonus", 100}}}}},
        {"daily undo moves", [] { VeltricsEvents::NotifyDailyBonusClaim(3, DailyBonusesType::AdditionalCancellation, 2); },
         {{"daily_bonus_get", {{"bonus_type", "step_back"}, {"bonus_day", 3}, {"count_bonus", 2}}}}},
        {"daily extra manikin", [] { VeltricsEvents::NotifyDailyBonusClaim(4, DailyBonusesType::FreeObjectUnlock, 1); },
         {{"daily_bonus_get", {{"bonus_type", "free_object"}, {"bonus_day", 4}, {"count_bonus", 1}}}}},
        {"daily rope skin counts 1 whatever its value",
         [] { VeltricsEvents::NotifyDailyBonusClaim(7, DailyBonusesType::RandomRopeSkinUnlock, 50); },
         {{"daily_bonus_get", {{"bonus_type", "ropes"}, {"bonus_day", 7}, {"count_bonus", 1}}}}},
        {"unknown daily bonus", [] { VeltricsEvents::NotifyDailyBonusClaim(1, static_cast<DailyBonusesType>(3), 9); },
         {{"daily_bonus_get", {{"bonus_type", ""}, {"bonus_day", 1}, {"count_bonus", 9}}}}},
        {"knitting from 30 ropes down to 12",
         [] {
             Saves::MetaSuit().SetValue(1);
             Saves::CurrencyRopes().SetValue(30);
             // The start call must come while the save still holds 30. That number is remembered,
             // because by the end call the save holds 12 and steps_done has to be 30 - 12 = 18.
             VeltricsEvents::NotifyMetaStartKnitting();
             Saves::CurrencyRopes().SetValue(12);
             VeltricsEvents::NotifyMetaKnittingEnd();
         },
         {{"meta_knit_start", {{"level_number", 10}, {"steps_available", 30}, {"object_id", "Sweater"}}},
          {"meta_knit_end",
           {{"level_number", 10}, {"steps_available", 30}, {"steps_left", 12}, {"object_id", "Sweater"}, {"steps_done", 18}}}}},
        {"knitting past the last suit", [] {
             // One past the last index, 2, so the callback gives no name. The event still goes out
             // with an empty object_id, unlike meta_new_object, which says "none".
             Saves::MetaSuit().SetValue(3);
             Saves::CurrencyRopes().SetValue(0);
             VeltricsEvents::NotifyMetaStartKnitting();
         },
         {{"meta_knit_start", {{"level_number", 10}, {"steps_available", 0}, {"object_id", ""}}}}},
        {"suit completed", [] { VeltricsEvents::NotifyMetaNewObjectUnlocked(1); },
         {{"meta_new_object", {{"level_number", 10}, {"object_new_id", "Scarf"}, {"object_old_id", "Sweater"}}}}},
        {"last suit completed", [] { VeltricsEvents::NotifyMetaNewObjectUnlocked(2); },
         {{"meta_new_object", {{"level_number", 10}, {"object_new_id", "none"}, {"object_old_id", "Scarf"}}}}},
        {"settings shown and vibration switched",
         [] {
             // Switching vibration is an action on the settings screen, so all three events carry
             // "settings", though neither call is given a panel.
             VeltricsEvents::NotifyUIOpenSettings();
             VeltricsEvents::NotifyUISettingsAction(A::Vibration_Off);
             VeltricsEvents::NotifyUISettingsAction(A::Vibration_On);
         },
         {{"screen_show", {{"screen", "settings"}}},
          {"screen_action", {{"screen", "settings"}, {"action", "vibration_off"}}},
          {"screen_action", {{"screen", "settings"}, {"action", "vibration_on"}}}}},
        {"store shown and its buttons",
         [] {
             VeltricsEvents::NotifyUIOpenStore();
             VeltricsEvents::NotifyUIStoreAction(A::Ropes);
         },
         {{"screen_show", {{"screen", "store"}}}, {"screen_action", {{"screen", "store"}, {"action", "ropes"}}}}},
        {"actions on panels: level number only where the screen adds it",
         [] {
             VeltricsEvents::NotifyUIAction(ToNumber(PanelId::MainPanel), A::DailyBonus);
             VeltricsEvents::NotifyUIAction(ToNumber(PanelId::GamePanel), A::Step_Back);
             // The win panel sends 9, the level just won, while the game panel and the challenge
             // lose panel send 10.
             VeltricsEvents::NotifyUIAction(ToNumber(PanelId::WinPanel), A::Get_It);
             VeltricsEvents::NotifyUIAction(ToNumber(PanelId::ChallengeLosePanel), A::No_Thanks);
             // The loading panel adds no event: five calls are made and four events expected.
             VeltricsEvents::NotifyUIAction(ToNumber(PanelId::LoadingPanel), A::Close);
         },
         {{"screen_action", {{"screen", "main"}, {"action", "dailybonus"}}},
          {"screen_action", {{"screen", "game"}, {"action", "step_back"}, {"level_number", 10}}},
          {"screen_action", {{"screen", "win"}, {"action", "get_it"}, {"level_number", 9}}},
          {"screen_action", {{"screen", "lose_challenge"}, {"action", "no_thanks"}, {"level_number", 10}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        veltrics->sent.clear();
        c.act();
        // Stops the test on a wrong count, so the loop cannot read past the end of the recorded
        // events. Rows after the failing one are then not run.
        ASSERT_EQ(veltrics->sent.size(), c.expected.size());
        for (size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(veltrics->sent[i].name, c.expected[i].first);
            // Compared as the text of an ordered object, so a swapped pair of parameters fails,
            // and so does 60.0 in place of 60.
            EXPECT_EQ(veltrics->sent[i].params.dump(), c.expected[i].second.dump());
            EXPECT_FALSE(veltrics->sent[i].force);
        }
    }
}

TEST_F(VeltricsEventsTest, ScreensByPanel) {
    struct Row {
        PanelId panel;
        std::optional<Json> params;  // none: no event
    };
    // The level is 9 for the win panel and 10 for the others that carry one; the remaining named
    // screens send the name alone. GameChallengePanel and LosePanel are among the rows without
    // parameters, so opening either sends no screen_show, although the challenge's own win and
    // lose panels do.
    const Row rows[] = {
        {PanelId::GamePanel, Json{{"screen", "game"}, {"level_number", 10}}},
        {PanelId::WinPanel, Json{{"screen", "win"}, {"level_number", 9}}},
        {PanelId::MainPanel, Json{{"screen", "main"}}},
        {PanelId::MetaKnitPanel, Json{{"screen", "meta"}}},
        {PanelId::ChallengesPanel, Json{{"screen", "challenge_list"}}},
        {PanelId::ChallengeWinPanel, Json{{"screen", "win_challenge"}, {"level_number", 10}}},
        {PanelId::ChallengeLosePanel, Json{{"screen", "lose_challenge"}, {"level_number", 10}}},
        {PanelId::DailyBonusesPanel, Json{{"screen", "daily_bonus"}}},
        {PanelId::EmptyPanel, std::nullopt},
        {PanelId::LoadingPanel, std::nullopt},
        {PanelId::LosePanel, std::nullopt},
        {PanelId::NoMovesPanel, std::nullopt},
        {PanelId::GameChallengePanel, std::nullopt},
        {PanelId::KeyChestPanel, std::nullopt},
        {PanelId::LeaderboardPanel, std::nullopt},
        {PanelId::WinLeaderboardPanel, std::nullopt},
        {PanelId::NewChallengesPanel, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(ToString(row.panel));
        veltrics->sent.clear();
        VeltricsEvents::NotifyUIOpenScreen(ToNumber(row.panel));
        if (!row.params) {
            EXPECT_TRUE(veltrics->sent.empty());
            continue;
        }
        ASSERT_EQ(veltrics->sent.size(), 1u);
        EXPECT_EQ(veltrics->sent[0].name, "screen_show");
        EXPECT_EQ(veltrics->sent[0].params.dump(), row.params->dump());
    }
}

TEST_F(VeltricsEventsTest, ActionNamesAreTheMembersLowerCased) {
    // Only the case changes: an underscore in the member stays and none is added, so DailyBonus
    // gives "dailybonus" although the screen is called "daily_bonus".
    const std::pair<A, const char*> rows[] = {
        {A::Store, "store"},          {A::Meta, "meta"},
        {A::Settings, "settings"},    {A::Challenge, "challenge"},
        {A::DailyBonus, "dailybonus"}, {A::Play, "play"},
        {A::Home, "home"},            {A::Step_Back, "step_back"},
        {A::Continue, "continue"},    {A::Get_It, "get_it"},
        {A::Lose_It, "lose_it"},      {A::Close, "close"},
        {A::Items, "items"},          {A::Ropes, "ropes"},
        {A::Vibration_On, "vibration_on"}, {A::Vibration_Off, "vibration_off"},
        {A::Privacy_Policy, "privacy_policy"}, {A::Terms_Of_Use, "terms_of_use"},
        {A::Claim, "claim"},          {A::Add_Move, "add_move"},
        {A::Add_Time, "add_time"},    {A::No_Thanks, "no_thanks"},
    };
    for (const auto& [action, name] : rows) EXPECT_EQ(ToAnalyticsName(action), name);
    EXPECT_EQ(ToAnalyticsName(static_cast<A>(99)), "");
    EXPECT_EQ(ToAnalyticsName(StoreType::Items), "items");
    EXPECT_EQ(ToAnalyticsName(StoreType::Ropes), "ropes");
}

TEST_F(VeltricsEventsTest, WithoutABoundServiceEventsAreDroppedQuietly) {
    Tarvix::Tarvix::ServiceLocator().UnBind<Tarvix::IVeltricsService>();
    // Cleared after unbinding, so that only what the two calls below log is counted.
    Engine::Log::ClearRecent();
    VeltricsEvents::NotifyUIOpenSettings();
    VeltricsEvents::NotifyStoreBuyObject(StoreType::Items, 1);
    EXPECT_TRUE(veltrics->sent.empty());
    EXPECT_TRUE(Engine::Log::Recent().empty());
}

}  // namespace
}  // namespace Woolvane
