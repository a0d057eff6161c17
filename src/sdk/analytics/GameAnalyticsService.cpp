/*
 * Brings up GameAnalytics in one synchronous pass, from scene object and log switch to keys and
 * revenue subscription, and refuses events.
 */
#include "sdk/analytics/GameAnalyticsService.h"

#include "engine/GameObject.h"
#include "platform/gameanalytics/GameAnalyticsSdk.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/core/ILogger.h"
#include "sdk/core/ServiceLocator.h"
#include "sdk/Settings.h"
#include "sdk/core/Tarvix.h"

namespace Tarvix {

using Platform::GameAnalytics::GameAnalyticsSdk;

void GameAnalyticsService::Initialize(bool isTrackingEnabled) {
    AbstractInitializable::Initialize(isTrackingEnabled);
    Tarvix::Logger().LogInfo("Initialize GameAnalytics");
    // The manager's settings are optional: when none are bound, no object is created and the start
    // goes on.
    if (auto settings = Tarvix::ServiceLocator().Resolve<AnalyticsManagerSettings>())
        Engine::GameObject::Create("GameAnalytics", settings->Parent());
    // Set before Initialize so that the switch already applies to the log output of the start
    // itself.
    GameAnalyticsSdk::SetEnabledInfoLog(Tarvix::Settings().Logging().IsExternalSdkInfoLogEnabled());
    const GameAnalyticsSettings& keys = Settings::Instance().GameAnalytics();
    GameAnalyticsSdk::Initialize(keys._androidGameKey.Reveal(), keys._androidSecretKey.Reveal());
    // Follows Initialize, so the SDK has its keys before impressions are subscribed.
    GameAnalyticsSdk::SubscribeMaxImpressions();
    InvokeOnServiceInitialized(InitializationStatus::Success);
}

// Reached directly from SendEvent in the header; the name and properties are ignored and do not
// appear in the error.
void GameAnalyticsService::SendEventToService(std::string_view, const AnalyticsProperties&, bool) {
    Tarvix::Logger().LogError("GameAnalytics event sending not supported");
}

}  // namespace Tarvix
