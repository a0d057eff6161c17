#pragma once
// The mediation-start adapter of the Veltrics and AppMetrica back ends: "med_sdk_init" (med,
// ver), "med_sdk_init_success" (med, time in seconds), "med_sdk_init_error" (med, errcode,
// errtext).
#include <memory>

#include "sdk/analytics/IAnalyticsAdapters.h"

namespace Tarvix {

class AnalyticsAdMediations final : public IAnalyticsAdMediations {
public:
    explicit AnalyticsAdMediations(std::weak_ptr<IAnalytics> service) : _service(std::move(service)) {}

    void MediationInitialized(const std::string& mediationName, const std::string& version) override;
    void MediationSucceeded(const std::string& mediationName, double timeSec) override;
    void MediationFailed(const std::string& mediationName, const std::string& errorCode,
                         const std::string& errorMessage) override;

private:
    void Send(const char* name, const AnalyticsProperties& params);
    std::weak_ptr<IAnalytics> _service;
};

}  // namespace Tarvix
