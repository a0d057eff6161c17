#pragma once
// The game's own feature and screen events for the Veltrics service: one Notify operation per
// event, each building its parameter map (keys in the order the events are defined with; values
// 32-bit integers or texts) and handing it to SendReportEvent. That resolves IVeltricsService from
// the SDK's container at every send and sends without force; while none is bound the event is
// dropped without a log.
//
// "level_number" is the stored count of completed levels plus 1, except where an operation says
// otherwise. Between calls the catalogue remembers the challenge's moves and seconds at its start
// (until its finish) and the rope balance at the start of knitting; nothing is stored.
//
// Two values come from higher layers and are handed in by the composition root: the unlock price
// of each store (an unset source gives 0) and the name of a suit by its index (an unset source, or
// none for the index, gives no name). Screen events follow the panel manager while subscribed.
// Main thread only; process-wide.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "framework/ChallengeType.h"
#include "framework/DailyBonusesType.h"
#include "framework/GameplayChallengeContext.h"
#include "framework/StoreType.h"
#include "sdk/events/AnalyticsEnums.h"

namespace Woolvane {

class VeltricsEvents {
public:
    using Parameters = nlohmann::ordered_json;

    struct Sources {
        std::function<int32_t(StoreType)> StoreUnlockPrice;
        std::function<std::optional<std::string>(int32_t)> SuitName;
    };
    static void SetSources(Sources sources);

    // The screen name of a panel and whether its events add the level number; none for a panel
    // that sends no screen events.
    struct Screen {
        std::string_view Name;
        bool AddsLevelNumber = false;
        bool LevelIsCompletedCount = false;  // the win panel: the level just won, without the +1
    };
    static std::optional<Screen> ScreenOf(int32_t panelId);

    // ---- feature events ----
    // level: the challenge's 0-based index.
    static void NotifyChallengeStart(int32_t level, ChallengeType challengeType, int32_t movesCount,
                                     int32_t timeInSeconds);
    // Exit when isRageQuit, else complete when isWin, else fail; nothing without a context. The
    // step count is computed from the remembered start values, also when no start came (then
    // they are 0 and the count can be negative).
    static void NotifyChallengeFinished(const GameplayChallengeContext* context, bool isWin, bool isRageQuit);
    static void NotifyStoreBuyObject(StoreType storeType, int32_t itemId);
    static void NotifyStoreChangeObject(StoreType storeType, int32_t oldId, int32_t newId);
    static void NotifyStoreAddCoinsForRewardedAds(int32_t prevBalance, int32_t newBalance);
    static void NotifyUnlockItemForFree(AnalyticsObjectsUnlockSources source, int32_t id);
    static void NotifyUnlockRopeForFree(AnalyticsObjectsUnlockSources source, int32_t id, bool isFromWinScreen);
    static void NotifyUnlockObjectForFree(const std::string& source, const std::string& objectType, int32_t id,
                                          bool isFromWinScreen);
    static void NotifyDailyBonusClaim(int32_t day, DailyBonusesType bonusType, int32_t value);
    static void NotifyMetaStartKnitting();
    // The rope balance the next knitting end counts from; every press of the coil sets it, also
    // one without ropes (which sends no start event).
    static void RememberMetaKnitStartRopes(int32_t ropes);
    static void NotifyMetaKnittingEnd();
    static void NotifyMetaNewObjectUnlocked(int32_t completedSuitIndex);

    // ---- screen events ----
    static void NotifyUIOpenScreen(int32_t panelId);
    static void NotifyUIAction(int32_t panelId, UIScreensAnalyticsActions action);
    static void NotifyUIOpenStore();
    static void NotifyUIStoreAction(UIScreensAnalyticsActions action);
    static void NotifyUIOpenSettings();
    static void NotifyUISettingsAction(UIScreensAnalyticsActions action);

    // NotifyUIOpenScreen on every change of the living panel manager; nothing without one. A
    // second Subscribe replaces the first.
    static void Subscribe();
    static void Unsubscribe();

    static void SendReportEvent(std::string_view eventName, const Parameters& parameters);

    // Tests: forget the remembered values, the sources and the subscription.
    static void Reset();
};

}  // namespace Woolvane
