#pragma once
// The AppMetrica back end: its start activates AppMetrica with the api key (a setting, never
// logged) and logs on when the SDK's outside-SDK logs are on, and reports Success at once.
// Sending reports the event with its properties as JSON text (or bare without properties), logs
// the event line, then flushes AppMetrica's event buffer.
#include <memory>
#include <string>

#include "sdk/analytics/AbstractAnalyticsService.h"

namespace Tarvix {

class AppMetricaAnalyticsService final : public AbstractAnalyticsService {
public:
    static constexpr const char* Name = "AppMetrica";

    std::string ServiceName() const override { return Name; }
    void Initialize(bool isTrackingEnabled) override;

protected:
    std::shared_ptr<IEventFilter> EventFilter() const override { return AnalyticsFilter::AppMetricaAnalyticsFilter; }
    void SendEventToService(std::string_view name, const AnalyticsProperties& properties, bool force) override;
};

}  // namespace Tarvix
