/*
 * Turns the start, success and failure of a mediation SDK into events with short keys, which go
 * through Send to the analytics service.
 */
#include "sdk/analytics/adapters/AnalyticsAdMediations.h"

namespace Tarvix {

// The service is held weakly: lock keeps it alive during the call, and once it is gone the event
// is dropped, not queued.
void AnalyticsAdMediations::Send(const char* name, const AnalyticsProperties& params) {
    if (std::shared_ptr<IAnalytics> service = _service.lock()) service->SendEvent(name, params);
}

void AnalyticsAdMediations::MediationInitialized(const std::string& mediationName, const std::string& version) {
    Send("med_sdk_init", {{"med", mediationName}, {"ver", version}});
}

void AnalyticsAdMediations::MediationSucceeded(const std::string& mediationName, double timeSec) {
    Send("med_sdk_init_success", {{"med", mediationName}, {"time", timeSec}});
}

void AnalyticsAdMediations::MediationFailed(const std::string& mediationName, const std::string& errorCode,
                                            const std::string& errorMessage) {
    Send("med_sdk_init_error", {{"med", mediationName}, {"errcode", errorCode}, {"errtext", errorMessage}});
}

}  // namespace Tarvix
