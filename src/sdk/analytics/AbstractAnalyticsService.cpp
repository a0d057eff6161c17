/*
 * Checks an event's name before the event reaches a back end. SendEvent asks ShouldSendEvent,
 * which tests for a blank name first and then consults the back end's own filter; a refused event
 * is logged and dropped, and the caller gets no result.
 */
#include "sdk/analytics/AbstractAnalyticsService.h"
#include "engine/ProcessState.h"

#include <algorithm>
#include <cctype>

#include "sdk/core/ILogger.h"
#include "sdk/core/Tarvix.h"

namespace Tarvix {

std::shared_ptr<IEventFilter> AnalyticsFilter::VeltricsFilter;
std::shared_ptr<IEventFilter> AnalyticsFilter::AppMetricaAnalyticsFilter;
std::shared_ptr<IEventFilter> AnalyticsFilter::GameAnalyticsFilter;
std::shared_ptr<IEventFilter> AnalyticsFilter::FacebookAnalyticsFilter;
std::shared_ptr<IEventFilter> AnalyticsFilter::FirebaseAnalyticsFilter;
std::shared_ptr<IEventFilter> AnalyticsFilter::AppsFlyerAnalyticsFilter;

void AnalyticsFilter::Reset() {
    VeltricsFilter.reset();
    AppMetricaAnalyticsFilter.reset();
    GameAnalyticsFilter.reset();
    FacebookAnalyticsFilter.reset();
    FirebaseAnalyticsFilter.reset();
    AppsFlyerAnalyticsFilter.reset();
}

void AbstractAnalyticsService::SendEvent(std::string_view name, const AnalyticsProperties& properties, bool force) {
    if (ShouldSendEvent(name)) SendEventToService(name, properties, force);
}

bool AbstractAnalyticsService::ShouldSendEvent(std::string_view name) const {
    // For an empty name all_of is true, so "" counts as blank just as "  " does. The character is
    // taken as unsigned because isspace is undefined for negative values, which bytes of non-ASCII
    // text can have where char is signed.
    const bool blank = std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (blank) {
        Tarvix::Logger().LogError(ServiceName() + " : has empty event name");
        return false;
    }
    // No filter means that every name which is not blank passes. The local pointer keeps the
    // filter alive during the call even if its slot is emptied.
    if (std::shared_ptr<IEventFilter> filter = EventFilter(); filter && !filter->CanSendEvent(name)) {
        Tarvix::Logger().LogInfo(ServiceName() + " : " + std::string(name) + " was blocked by filter");
        return false;
    }
    return true;
}

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::SdkCore, "AnalyticsFilter", &::Tarvix::AnalyticsFilter::Reset};
}  // namespace

}  // namespace Tarvix
