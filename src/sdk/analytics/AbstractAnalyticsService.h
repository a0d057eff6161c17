#pragma once
// The base of every analytics back end: a service that starts with the SDK's analytics module
// (AbstractInitializable) and sends one event to its outside SDK.
//
// SendEvent refuses a blank name ("<service> : has empty event name", an error) and, when the
// back end has a filter, a name the filter refuses ("<service> : <name> was blocked by filter",
// information); everything else goes to SendEventToService. No filter is set in this build
// (AnalyticsFilter holds one slot per back end, all empty). Main thread only.
#include <memory>
#include <string>
#include <string_view>

#include "sdk/analytics/IAnalytics.h"
#include "sdk/core/AbstractInitializable.h"

namespace Tarvix {

class IEventFilter {
public:
    virtual ~IEventFilter() = default;
    virtual bool CanSendEvent(std::string_view name) const = 0;
};

// One filter slot per back end; all empty in this build.
struct AnalyticsFilter {
    static std::shared_ptr<IEventFilter> VeltricsFilter;
    static std::shared_ptr<IEventFilter> AppMetricaAnalyticsFilter;
    static std::shared_ptr<IEventFilter> GameAnalyticsFilter;
    static std::shared_ptr<IEventFilter> FacebookAnalyticsFilter;
    static std::shared_ptr<IEventFilter> FirebaseAnalyticsFilter;
    static std::shared_ptr<IEventFilter> AppsFlyerAnalyticsFilter;
    // Tests: empty every slot.
    static void Reset();
};

class AbstractAnalyticsService : public AbstractInitializable, public virtual IAnalytics {
public:
    void SendEvent(std::string_view name, const AnalyticsProperties& properties, bool force = false) override;

protected:
    virtual std::shared_ptr<IEventFilter> EventFilter() const = 0;
    virtual void SendEventToService(std::string_view name, const AnalyticsProperties& properties, bool force) = 0;
    bool ShouldSendEvent(std::string_view name) const;
};

}  // namespace Tarvix
