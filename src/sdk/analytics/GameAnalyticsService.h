#pragma once
// The GameAnalytics back end: its start makes the "GameAnalytics" object under the analytics
// manager's object, sets GameAnalytics' info log by the SDK's outside-SDK log switch, starts it
// with the platform's keys (settings, never logged), subscribes the AppLovin impression revenue
// and reports Success. It sends no events: each one is an error on the log.
#include <memory>
#include <string>

#include "sdk/analytics/AbstractAnalyticsService.h"

namespace Tarvix {

class GameAnalyticsService final : public AbstractAnalyticsService {
public:
    static constexpr const char* Name = "GameAnalytics";

    std::string ServiceName() const override { return Name; }
    void Initialize(bool isTrackingEnabled) override;
    void SendEvent(std::string_view name, const AnalyticsProperties& properties, bool force = false) override {
        SendEventToService(name, properties, force);
    }

protected:
    std::shared_ptr<IEventFilter> EventFilter() const override { return AnalyticsFilter::GameAnalyticsFilter; }
    void SendEventToService(std::string_view name, const AnalyticsProperties& properties, bool force) override;
};

}  // namespace Tarvix
