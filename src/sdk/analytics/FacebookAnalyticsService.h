#pragma once
// The Facebook back end: its start initialises the Facebook SDK with the app id and client token
// (settings, never logged). When the SDK answers: limited data use ("LDU", country 0, state 0),
// advertiser tracking and advertiser-id collection by the tracking permission, then, if the SDK
// is initialised, the app is activated and the service reports Success; otherwise
// "Facebook SDK is not initialized" and Failed. It sends no events: each one is an error on the log.
#include <memory>
#include <string>

#include "sdk/analytics/AbstractAnalyticsService.h"

namespace Tarvix {

class FacebookAnalyticsService final : public AbstractAnalyticsService {
public:
    static constexpr const char* Name = "Facebook";

    std::string ServiceName() const override { return Name; }
    void Initialize(bool isTrackingEnabled) override;
    void SendEvent(std::string_view name, const AnalyticsProperties& properties, bool force = false) override {
        SendEventToService(name, properties, force);
    }
    void SetFBAdvertiserTracking(bool enabled);

protected:
    std::shared_ptr<IEventFilter> EventFilter() const override { return AnalyticsFilter::FacebookAnalyticsFilter; }
    void SendEventToService(std::string_view name, const AnalyticsProperties& properties, bool force) override;

private:
    bool _isTrackingEnabled = false;
};

}  // namespace Tarvix
