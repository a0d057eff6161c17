/*
 * Builds the game's analytics events as parameter objects and sends them through the SDK's
 * IVeltricsService. The Notify methods draw on the saves, the registered sources and one shared
 * State, and all sending ends in SendReportEvent. Challenge and knitting events come in pairs: the
 * start call stores an amount from which the end call works out what was used. SetSources has to
 * come before store purchases and suit events, because without it prices are 0 and suit names are
 * missing. After Subscribe, panel changes report themselves until Unsubscribe.
 */
#include "sdk/events/VeltricsEvents.h"
#include "engine/ProcessState.h"

#include <cmath>
#include <utility>

#include "engine/Event.h"
#include "framework/PanelId.h"
#include "framework/Saves.h"
#include "framework/UI.h"
#include "sdk/analytics/IAnalytics.h"
#include "sdk/core/ServiceLocator.h"
#include "sdk/core/Tarvix.h"

namespace Woolvane {
namespace {

struct State {
    // The limits of the running challenge, kept because the context given at the finish holds only
    // what remains of them.
    int32_t challengeMoves = 0;
    int32_t challengeSeconds = 0;
    bool isChallengeStarted = false;
    // Rope balance when knitting began; NotifyMetaKnittingEnd subtracts the balance at the end
    // from it.
    int32_t ropesAtKnitStart = 0;
    VeltricsEvents::Sources sources;
    // The open-screen reports while it lives (Subscribe to Unsubscribe).
    Engine::Subscription panelChanged;
};

State& S() {
    static State state;
    return state;
}

// The level being played is the one after the last completed: 4 completed gives 5.
int32_t LevelNumber() { return Saves::LevelComplete().Value() + 1; }

std::string ChallengeTypeName(ChallengeType type) {
    switch (type) {
        // A moves challenge is called "steps" in the events, matching the steps_count sent at its
        // finish.
        case ChallengeType::Moves: return "steps";
        case ChallengeType::Time: return "time";
        default: return "";
    }
}

std::string SuitName(int32_t index) {
    // A missing source and an index without a suit both give empty text.
    if (!S().sources.SuitName) return "";
    return S().sources.SuitName(index).value_or("");
}

std::string CurrentSuitName() { return SuitName(Saves::MetaSuit().Value()); }

std::string BonusTypeName(DailyBonusesType type) {
    switch (type) {
        case DailyBonusesType::Money: return "coins";
        case DailyBonusesType::AdditionalCancellation: return "step_back";
        case DailyBonusesType::FreeObjectUnlock: return "free_object";
        case DailyBonusesType::RandomRopeSkinUnlock: return "ropes";
    }
    // Reached only by a number that names no bonus type, since the cases above all return.
    return "";
}

// The screen's parameters of a panel, or none when the panel has no screen name.
std::optional<VeltricsEvents::Parameters> ScreenParameters(int32_t panelId) {
    std::optional<VeltricsEvents::Screen> screen = VeltricsEvents::ScreenOf(panelId);
    // Having no screen name is how a panel opts out: callers send no event at all for it.
    if (!screen) return std::nullopt;
    VeltricsEvents::Parameters parameters = VeltricsEvents::Parameters::object();
    parameters["screen"] = std::string(screen->Name);
    return parameters;
}

void AddLevelOfScreen(int32_t panelId, VeltricsEvents::Parameters& parameters) {
    std::optional<VeltricsEvents::Screen> screen = VeltricsEvents::ScreenOf(panelId);
    if (!screen || !screen->AddsLevelNumber) return;
    // With 5 levels completed, a screen flagged LevelIsCompletedCount sends 5, while the others
    // that add a level send 6.
    parameters["level_number"] = screen->LevelIsCompletedCount ? Saves::LevelComplete().Value() : LevelNumber();
}

}  // namespace

void VeltricsEvents::SetSources(Sources sources) { S().sources = std::move(sources); }

std::optional<VeltricsEvents::Screen> VeltricsEvents::ScreenOf(int32_t panelId) {
    // The id arrives as a plain number; one that matches no listed panel falls to the default and
    // gives no screen.
    switch (static_cast<PanelId>(panelId)) {
        case PanelId::GamePanel: return Screen{"game", true, false};
        // The win screen alone sets both flags, so it reports the completed count instead of the
        // next level.
        case PanelId::WinPanel: return Screen{"win", true, true};
        case PanelId::MainPanel: return Screen{"main", false, false};
        case PanelId::MetaKnitPanel: return Screen{"meta", false, false};
        case PanelId::ChallengesPanel: return Screen{"challenge_list", false, false};
        case PanelId::ChallengeWinPanel: return Screen{"win_challenge", true, false};
        case PanelId::ChallengeLosePanel: return Screen{"lose_challenge", true, false};
        case PanelId::DailyBonusesPanel: return Screen{"daily_bonus", false, false};
        default: return std::nullopt;
    }
}

void VeltricsEvents::NotifyChallengeStart(int32_t level, ChallengeType challengeType, int32_t movesCount,
                                          int32_t timeInSeconds) {
    S().challengeMoves = movesCount;
    S().challengeSeconds = timeInSeconds;
    S().isChallengeStarted = true;
    Parameters parameters = Parameters::object();
    // Levels are counted from 0 in the game and from 1 in the events, so level 0 is sent as 1.
    parameters["level_number"] = level + 1;
    parameters["challenge_type"] = ChallengeTypeName(challengeType);
    // The mark is the moves limit or the time limit in seconds, depending on the type, and 0 for
    // other types.
    parameters["mark_to_win"] = challengeType == ChallengeType::Moves  ? movesCount
                                : challengeType == ChallengeType::Time ? timeInSeconds
                                                                       : 0;
    SendReportEvent("game_start_challenge", parameters);
}

void VeltricsEvents::NotifyChallengeFinished(const GameplayChallengeContext* context, bool isWin, bool isRageQuit) {
    // Returning before the limits are taken leaves them stored for a later call that has a
    // context.
    if (!context) return;
    // Taking the limits also zeroes them, so each start serves one finish.
    const int32_t moves = std::exchange(S().challengeMoves, 0);
    const int32_t seconds = std::exchange(S().challengeSeconds, 0);
    S().isChallengeStarted = false;
    int32_t mark = 0;
    int32_t steps = 0;
    if (context->ChallengeType == ChallengeType::Moves) {
        mark = moves;
        // The context counts down: a limit of 20 with 6 moves left gives 14 steps.
        steps = moves - context->MovesCount;
    } else if (context->ChallengeType == ChallengeType::Time) {
        mark = seconds;
        // A begun second counts in full: a limit of 60 with 12.4 seconds left is 47.6 used, sent
        // as 48. For time challenges steps_count therefore carries seconds.
        steps = static_cast<int32_t>(std::ceil(static_cast<double>(seconds) - static_cast<double>(context->TimeInSeconds)));
    }
    Parameters parameters = Parameters::object();
    parameters["level_number"] = context->LevelIndex + 1;
    parameters["challenge_type"] = ChallengeTypeName(context->ChallengeType);
    parameters["mark_to_win"] = mark;
    parameters["steps_count"] = steps;
    // Quitting takes precedence over the result, so isWin is ignored when isRageQuit is set.
    SendReportEvent(isRageQuit ? "game_exit_challenge" : isWin ? "game_complete_challenge" : "game_fail_challenge",
                    parameters);
}

void VeltricsEvents::NotifyStoreBuyObject(StoreType storeType, int32_t itemId) {
    const int32_t price = S().sources.StoreUnlockPrice ? S().sources.StoreUnlockPrice(storeType) : 0;
    Parameters parameters = Parameters::object();
    parameters["level_number"] = LevelNumber();
    parameters["object_type"] = ToAnalyticsName(storeType);
    parameters["object_id"] = itemId;
    parameters["object_price"] = price;
    // The price is subtracted here, so the call expects the balance from before the purchase is
    // charged: 500 coins and a price of 200 send 300. Called after charging, it would subtract the
    // price twice.
    parameters["coins_left"] = Saves::HardCurrency().Value() - price;
    SendReportEvent("store_buy_object", parameters);
}

void VeltricsEvents::NotifyStoreChangeObject(StoreType storeType, int32_t oldId, int32_t newId) {
    Parameters parameters = Parameters::object();
    parameters["level_number"] = LevelNumber();
    parameters["object_type"] = ToAnalyticsName(storeType);
    parameters["object_old_id"] = oldId;
    parameters["object_new_id"] = newId;
    SendReportEvent("store_change_object", parameters);
}

void VeltricsEvents::NotifyStoreAddCoinsForRewardedAds(int32_t prevBalance, int32_t newBalance) {
    Parameters parameters = Parameters::object();
    parameters["level_number"] = LevelNumber();
    parameters["coins"] = prevBalance;
    parameters["coins_update"] = newBalance;
    SendReportEvent("store_get_coins", parameters);
}

void VeltricsEvents::NotifyUnlockItemForFree(AnalyticsObjectsUnlockSources source, int32_t id) {
    // Free items are always reported as from the win screen, so the level sent is the completed
    // count itself; for ropes the caller decides.
    NotifyUnlockObjectForFree(ToAnalyticsName(source), ToAnalyticsName(StoreType::Items), id, true);
}

void VeltricsEvents::NotifyUnlockRopeForFree(AnalyticsObjectsUnlockSources source, int32_t id, bool isFromWinScreen) {
    NotifyUnlockObjectForFree(ToAnalyticsName(source), ToAnalyticsName(StoreType::Ropes), id, isFromWinScreen);
}

void VeltricsEvents::NotifyUnlockObjectForFree(const std::string& source, const std::string& objectType, int32_t id,
                                               bool isFromWinScreen) {
    Parameters parameters = Parameters::object();
    // With 5 levels completed, an unlock on the win screen is sent with level 5 and one made
    // elsewhere with level 6.
    parameters["level_number"] = Saves::LevelComplete().Value() + (isFromWinScreen ? 0 : 1);
    parameters["gift_type"] = source;
    parameters["object_type"] = objectType;
    parameters["object_id"] = id;
    SendReportEvent("game_change_object", parameters);
}

void VeltricsEvents::NotifyDailyBonusClaim(int32_t day, DailyBonusesType bonusType, int32_t value) {
    Parameters parameters = Parameters::object();
    parameters["bonus_type"] = BonusTypeName(bonusType);
    parameters["bonus_day"] = day;
    // A random rope skin is a single gift, so the value passed in is ignored for it.
    parameters["count_bonus"] = bonusType == DailyBonusesType::RandomRopeSkinUnlock ? 1 : value;
    SendReportEvent("daily_bonus_get", parameters);
}

void VeltricsEvents::NotifyMetaStartKnitting() {
    // Stored as well as sent, because the balance in the saves may have dropped by the time
    // knitting ends.
    S().ropesAtKnitStart = Saves::CurrencyRopes().Value();
    Parameters parameters = Parameters::object();
    parameters["level_number"] = LevelNumber();
    parameters["steps_available"] = S().ropesAtKnitStart;
    parameters["object_id"] = CurrentSuitName();
    SendReportEvent("meta_knit_start", parameters);
}

// Sets the starting balance without sending "meta_knit_start", for an end event that should be
// measured from a given count.
void VeltricsEvents::RememberMetaKnitStartRopes(int32_t ropes) { S().ropesAtKnitStart = ropes; }

void VeltricsEvents::NotifyMetaKnittingEnd() {
    const int32_t ropes = Saves::CurrencyRopes().Value();
    Parameters parameters = Parameters::object();
    parameters["level_number"] = LevelNumber();
    parameters["steps_available"] = S().ropesAtKnitStart;
    parameters["steps_left"] = ropes;
    parameters["object_id"] = CurrentSuitName();
    // With 30 ropes at the start and 12 left, 18 steps were done.
    parameters["steps_done"] = S().ropesAtKnitStart - ropes;
    SendReportEvent("meta_knit_end", parameters);
}

void VeltricsEvents::NotifyMetaNewObjectUnlocked(int32_t completedSuitIndex) {
    std::optional<std::string> next;
    // The suit after the completed one is the new object. When there is none, or no source is set,
    // "none" is sent, whereas a missing old suit is sent as empty text.
    if (S().sources.SuitName) next = S().sources.SuitName(completedSuitIndex + 1);
    Parameters parameters = Parameters::object();
    parameters["level_number"] = LevelNumber();
    parameters["object_new_id"] = next.value_or("none");
    parameters["object_old_id"] = SuitName(completedSuitIndex);
    SendReportEvent("meta_new_object", parameters);
}

void VeltricsEvents::NotifyUIOpenScreen(int32_t panelId) {
    std::optional<Parameters> parameters = ScreenParameters(panelId);
    if (!parameters) return;
    AddLevelOfScreen(panelId, *parameters);
    SendReportEvent("screen_show", *parameters);
}

void VeltricsEvents::NotifyUIAction(int32_t panelId, UIScreensAnalyticsActions action) {
    std::optional<Parameters> parameters = ScreenParameters(panelId);
    if (!parameters) return;
    (*parameters)["action"] = ToAnalyticsName(action);
    AddLevelOfScreen(panelId, *parameters);
    SendReportEvent("screen_action", *parameters);
}

// The store has no entry in ScreenOf, so its screen name is written out here, and no level number
// is added.
void VeltricsEvents::NotifyUIOpenStore() { SendReportEvent("screen_show", Parameters{{"screen", "store"}}); }

void VeltricsEvents::NotifyUIStoreAction(UIScreensAnalyticsActions action) {
    SendReportEvent("screen_action", Parameters{{"screen", "store"}, {"action", ToAnalyticsName(action)}});
}

void VeltricsEvents::NotifyUIOpenSettings() { SendReportEvent("screen_show", Parameters{{"screen", "settings"}}); }

void VeltricsEvents::NotifyUISettingsAction(UIScreensAnalyticsActions action) {
    SendReportEvent("screen_action", Parameters{{"screen", "settings"}, {"action", ToAnalyticsName(action)}});
}

void VeltricsEvents::Subscribe() {
    // Dropping the earlier subscription first keeps repeated calls from reporting a panel twice.
    // Without a UI the old one is still gone, and Subscribe must be called again once the UI
    // exists.
    Unsubscribe();
    UI* ui = UI::Instance();
    if (!ui) return;
    S().panelChanged = ui->OnPanelChanged().Subscribe([](int32_t panelId) { NotifyUIOpenScreen(panelId); });
}

void VeltricsEvents::Unsubscribe() { S().panelChanged.Reset(); }

void VeltricsEvents::SendReportEvent(std::string_view eventName, const Parameters& parameters) {
    // Resolved anew for each event, so sending begins as soon as a service is bound. Events raised
    // before that are dropped, not queued.
    std::shared_ptr<Tarvix::IVeltricsService> service =
        Tarvix::Tarvix::ServiceLocator().Resolve<Tarvix::IVeltricsService>();
    if (!service) return;
    service->SendEvent(eventName, parameters, false);
}

void VeltricsEvents::Reset() {
    Unsubscribe();
    // This also forgets the sources, so SetSources is needed again afterwards.
    S() = State{};
}

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::SdkModules, "VeltricsEvents", &::Woolvane::VeltricsEvents::Reset};
}  // namespace

}  // namespace Woolvane
