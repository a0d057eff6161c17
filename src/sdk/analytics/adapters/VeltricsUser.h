#pragma once
// The Veltrics back end's user adapter and conversion adapter: "application_start" with the
// user's facts, "app_fg" (time_in_bg), "tx_sdk_init" with the SDK's start times, "cmp_choice"
// (num, tcf_string, addtl_consents, time as invariant text), "cmp_update_try_show" (num), and
// "conversion_info" with the conversion data and "_service".
#include <memory>
#include <string>

#include "sdk/analytics/IAnalyticsAdapters.h"

namespace Tarvix {

class VeltricsUser final : public IAnalyticsUser {
public:
    explicit VeltricsUser(std::weak_ptr<IAnalytics> service) : _service(std::move(service)) {}

    void SendUserInfo(const AnalyticsProperties& info) override;
    void SendTarvixSdkInited(const SdkInitInfo& info) override;
    void SendCmpClosed(const CmpInfo& info) override;
    void SendTryShowUpdateCmp(int formNumber) override;
    void SendAppForeground(double secondsInBackground) override;

    // Seconds as invariant text, at most two decimals, trailing zeros dropped ("1.5", "12").
    static std::string SecondsText(double seconds);

private:
    void Send(const char* name, const AnalyticsProperties& params);
    std::weak_ptr<IAnalytics> _service;
};

class VeltricsConversion final : public IAnalyticsConversion {
public:
    explicit VeltricsConversion(std::weak_ptr<IAnalytics> service) : _service(std::move(service)) {}
    void SendConversion(const AnalyticsProperties& data, const std::string& serviceName) override;

private:
    std::weak_ptr<IAnalytics> _service;
};

}  // namespace Tarvix
