/*
 * Forwards start-up, events and ids to the one shared Veltrics client and logs what was sent.
 * Initialize configures the client, starts it and then announces the result. SetAppsFlyerId
 * reports through SendEvent with force, while SendEventToService is the step that reaches the
 * client.
 */
#include "sdk/analytics/VeltricsService.h"

#include "sdk/core/ILogger.h"
#include "sdk/Settings.h"
#include "sdk/core/Tarvix.h"
#include "sdk/veltrics/Veltrics.h"

namespace Tarvix {

void VeltricsService::Initialize(bool isTrackingEnabled) {
    AbstractInitializable::Initialize(isTrackingEnabled);
    Tarvix::Logger().LogInfo("Initialize Veltrics");
    const VeltricsSettings& settings = Settings::Instance().Veltrics();
    Veltrics& client = Veltrics::Instance();
    // Server, log and COPPA flag are set before Init, so the client starts with them in place.
    client.SetServer(settings.PlatformServerName());
    if (Tarvix::Settings().Logging().IsExternalSdkInfoLogEnabled()) client.EnableLog(true);
    client.SetPrivacyRestrictionCoppa(false);
    client.Init(settings.PlatformApiKey().Reveal());
    InvokeOnServiceInitialized(InitializationStatus::Success);
}

void VeltricsService::SendEventToService(std::string_view name, const AnalyticsProperties& properties, bool force) {
    // Null or any other non-object value becomes an empty object, and an empty object is logged as
    // empty text rather than "{}".
    const AnalyticsProperties params = properties.is_object() ? properties : AnalyticsProperties::object();
    Veltrics::Instance().SendEvent(std::string(name), params);
    // The dumped text is a temporary, so the view is valid only while LogEvent runs.
    Tarvix::Logger().LogEvent(Name, name, std::string_view(params.empty() ? std::string() : params.dump()));
    // Flushed last, after the client has this event.
    if (force) ForceSendEvents();
}

void VeltricsService::SetAppsFlyerId(const std::string& id, AppsFlyerIdStatus status) {
    Veltrics::Instance().SetAppsFlyerId(id);
    SendEvent(status == AppsFlyerIdStatus::Initialised ? "appsflyer_sdk_init" : "appsflyer_id_changed",
              {{"appsflyer_device_id", id}}, true);
}

void VeltricsService::ForceSendEvents() {
    Veltrics::Instance().ForceSendEvents();
    Tarvix::Logger().LogInfo(std::string(Name) + ": Force Send Events");
}

void VeltricsService::SetAbProperties(const std::string& eventName, const AnalyticsProperties& properties) {
    Veltrics::Instance().SetAbProperties(eventName, properties);
}

void VeltricsService::RemoveAbProperties() { Veltrics::Instance().RemoveAbProperties(); }

void VeltricsService::SetMinTimeBetweenSessionsMillis(int64_t milliseconds) {
    Veltrics::Instance().SetMinTimeBetweenSessionsMillis(milliseconds);
}

}  // namespace Tarvix
