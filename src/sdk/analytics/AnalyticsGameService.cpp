/*
 * Passes level starts and ends to the registered adapters and keeps the last won level in the
 * preference store. An exception from one adapter is logged and the loop goes on, so it stops
 * neither the other adapters nor the storing of the level.
 */
#include "sdk/analytics/AnalyticsGameService.h"

#include "engine/Log.h"
#include "engine/PreferenceStore.h"

namespace Tarvix {

void AnalyticsGameService::AddAnalyticsGame(std::shared_ptr<IAnalyticsGame> adapter) {
    if (adapter) _adapters.push_back(std::move(adapter));
}

void AnalyticsGameService::NotifyLevelStart(int level, const std::string& levelId, const AnalyticsProperties& data) {
    for (const auto& adapter : _adapters) {
        try {
            adapter->NotifyLevelStart(level, levelId, data);
        } catch (...) {
            Engine::Log::CurrentException("Tarvix: level start event");
        }
    }
}

void AnalyticsGameService::NotifyLevelCompleted(int level, const std::string& levelId, bool completed,
                                                const AnalyticsProperties& data) {
    for (const auto& adapter : _adapters) {
        try {
            adapter->NotifyLevelCompleted(level, levelId, completed, data);
        } catch (...) {
            Engine::Log::CurrentException("Tarvix: level end event");
        }
    }
    // Must stay after the loop: when level 7 is won after level 6, adapters reading the store
    // during the loop still get 6. The value is overwritten, not kept as a maximum, so winning
    // level 3 next stores 3.
    if (completed) Engine::PreferenceStore::SetInt(CurrentNotifiedLevelCompleteKey, level);
}

int AnalyticsGameService::LastNotifiedCompletedLevel() {
    return Engine::PreferenceStore::GetInt(CurrentNotifiedLevelCompleteKey, 0);
}

}  // namespace Tarvix
