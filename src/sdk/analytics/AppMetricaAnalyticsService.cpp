/*
 * Connects the SDK's event flow to AppMetrica: a single activation at start, then for each event
 * one report, one log line and one flush, with the branch on properties deciding only which form
 * of report and log is used.
 */
#include "sdk/analytics/AppMetricaAnalyticsService.h"

#include "platform/appmetrica/AppMetricaSdk.h"
#include "sdk/core/ILogger.h"
#include "sdk/Settings.h"
#include "sdk/core/Tarvix.h"

namespace Tarvix {

using Platform::AppMetrica::AppMetricaSdk;

void AppMetricaAnalyticsService::Initialize(bool isTrackingEnabled) {
    AbstractInitializable::Initialize(isTrackingEnabled);
    Tarvix::Logger().LogInfo("Initialize AppMetrica");
    AppMetricaSdk::Activate(Settings::Instance().AppMetrica()._appMetricaApiKey.Reveal(),
                            Tarvix::Settings().Logging().IsExternalSdkInfoLogEnabled());
    // The activation call returns no result here, so Success means only that it came back without
    // throwing.
    InvokeOnServiceInitialized(InitializationStatus::Success);
}

void AppMetricaAnalyticsService::SendEventToService(std::string_view name, const AnalyticsProperties& properties,
                                                    bool) {
    const std::string event(name);
    // A null value and an empty object both take the bare branch; {"level":3} is sent as that same
    // text on one line.
    if (properties.is_object() && !properties.empty()) {
        // Invalid UTF-8 in a text is replaced, not thrown at the caller.
        const std::string json = properties.dump(-1, ' ', false, AnalyticsProperties::error_handler_t::replace);
        AppMetricaSdk::ReportEvent(event, json);
        Tarvix::Logger().LogEvent(Name, name, std::string_view(json));
    } else {
        AppMetricaSdk::ReportEvent(event);
        Tarvix::Logger().LogEvent(Name, name, std::string_view{});
    }
    AppMetricaSdk::SendEventsBuffer();
}

}  // namespace Tarvix
