/*
 * Turns level starts and results into analytics events in two ways. One adapter sends both starts
 * and results, merging the level's data with its own keys; the other sends wins alone, after
 * checks for repeats and milestones. Both hold the service weakly and send nothing once it is
 * gone.
 */
#include "sdk/analytics/adapters/AnalyticsGameAdapters.h"

#include "sdk/analytics/AnalyticsGameService.h"
#include "sdk/analytics/adapters/AbstractAnalyticsMediationAds.h"
#include "sdk/core/ILogger.h"
#include "sdk/core/Tarvix.h"

namespace Tarvix {

void EveryLevelAnalyticsGame::Send(const char* name, int level, const std::string& levelId,
                                   const AnalyticsProperties& data) {
    std::shared_ptr<IAnalytics> service = _service.lock();
    if (!service) return;
    AnalyticsProperties params = AnalyticsProperties::object();
    params["level_number"] = level;
    params["level_id"] = levelId;
    if (data.is_object()) {
        for (const auto& [key, value] : data.items()) {
            // The adapter's own keys are already set, so data cannot replace them: of data with
            // level_id and moves, moves is added while level_id is logged and skipped.
            if (params.contains(key)) {
                Tarvix::Logger().LogError(_adapterName + " already contain key " + key);
                continue;
            }
            params[key] = value;
        }
    }
    service->SendEvent(name, params);
}

void EveryLevelAnalyticsGame::NotifyLevelStart(int level, const std::string& levelId, const AnalyticsProperties& data) {
    Send("game_start_level", level, levelId, data);
}

void EveryLevelAnalyticsGame::NotifyLevelCompleted(int level, const std::string& levelId, bool completed,
                                                   const AnalyticsProperties& data) {
    Send(completed ? "game_complete_level" : "game_fail_level", level, levelId, data);
}

void MilestoneLevelAnalyticsGame::NotifyLevelCompleted(int level, const std::string&, bool completed,
                                                       const AnalyticsProperties& data) {
    if (!completed) return;
    // With 9 as the last notified level a win at 10 passes; with 10 it stops here. The stored
    // level must therefore not be raised to this level before this call, or the win itself would
    // be dropped.
    if (!_useLegacyEventSystem && level <= AnalyticsGameService::LastNotifiedCompletedLevel()) return;
    // Without an override this lets 5, 10, 15 and 20 through.
    if (!AbstractAnalyticsMediationAds::IsShouldNotify(level, LevelMaximum, _overrides.Game)) return;
    std::shared_ptr<IAnalytics> service = _service.lock();
    if (!service) return;
    service->SendEvent("af_level_achieved" + std::to_string(level),
                       data.is_object() ? data : AnalyticsProperties::object());
}

}  // namespace Tarvix
