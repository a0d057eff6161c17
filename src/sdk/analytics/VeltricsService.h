#pragma once
// The Veltrics back end: the maker's own analytics service through the Veltrics client's default
// instance. Its start sets the client's server, its log (when the SDK's outside-SDK logs are
// on), COPPA off, and initialises it with the platform's api key (a setting, never logged); it
// reports Success at once. Sending hands the event to the client and logs the event line; with
// force it also flushes the client. Bound in the SDK's container as VeltricsService and as
// IVeltricsService. Priority 10: it starts before the other back ends.
#include <memory>
#include <string>

#include "sdk/analytics/AbstractAnalyticsService.h"

namespace Tarvix {

class VeltricsService final : public AbstractAnalyticsService, public IVeltricsService {
public:
    static constexpr const char* Name = "Veltrics";
    enum class AppsFlyerIdStatus { Initialised = 0, Changed = 1 };

    std::string ServiceName() const override { return Name; }
    int Priority() const override { return 10; }
    void Initialize(bool isTrackingEnabled) override;

    // The id goes to the client, then "appsflyer_sdk_init" (first id) or "appsflyer_id_changed"
    // with appsflyer_device_id, sent with force.
    void SetAppsFlyerId(const std::string& id, AppsFlyerIdStatus status);
    void ForceSendEvents();
    void SetAbProperties(const std::string& eventName, const AnalyticsProperties& properties);
    void RemoveAbProperties();
    void SetMinTimeBetweenSessionsMillis(int64_t milliseconds);

protected:
    std::shared_ptr<IEventFilter> EventFilter() const override { return AnalyticsFilter::VeltricsFilter; }
    void SendEventToService(std::string_view name, const AnalyticsProperties& properties, bool force) override;
};

}  // namespace Tarvix
