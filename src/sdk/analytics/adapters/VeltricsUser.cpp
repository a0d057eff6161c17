/*
 * Builds the events for application start, SDK start, consent forms and return to the foreground,
 * and passes them through Send to a weakly held service; once that is gone they are dropped. The
 * conversion sender at the end works alike, adding the name of the service the data is reported
 * for.
 */
#include "sdk/analytics/adapters/VeltricsUser.h"

#include <cmath>
#include <cstdio>

#include "sdk/analytics/AnalyticsUserService.h"
#include "sdk/privacy/CmpInfo.h"

namespace Tarvix {

// Prints two decimals and trims what is not needed: 12.50 becomes 12.5 and 3.00 becomes 3.
// Trimming zeros stops at the decimal point, so 100.00 becomes 100, not 1.
std::string VeltricsUser::SecondsText(double seconds) {
    char buffer[64];
    // NaN and infinity are written as 0.
    std::snprintf(buffer, sizeof buffer, "%.2f", std::isfinite(seconds) ? seconds : 0.0);
    std::string text = buffer;
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    // A small negative value such as -0.001 prints as -0.00 and is trimmed to -0.
    if (text == "-0") text = "0";
    return text;
}

void VeltricsUser::Send(const char* name, const AnalyticsProperties& params) {
    if (std::shared_ptr<IAnalytics> service = _service.lock()) service->SendEvent(name, params);
}

void VeltricsUser::SendUserInfo(const AnalyticsProperties& info) { Send("application_start", info); }

void VeltricsUser::SendTarvixSdkInited(const SdkInitInfo& info) {
    AnalyticsProperties params = AnalyticsProperties::object();
    params["time_since_startup"] = info.timeSinceStartup;
    params["sdk_init_time"] = info.sdkInitTime;
    params["sdk_init_time_no_user"] = info.sdkInitTimeNoUser;
    params["modules_info"] = info.modulesInfo;
    Send("tx_sdk_init", params);
}

void VeltricsUser::SendCmpClosed(const CmpInfo& info) {
    AnalyticsProperties params = AnalyticsProperties::object();
    params["num"] = info.Num();
    params["tcf_string"] = info.TcfString();
    params["addtl_consents"] = info.AdditionalConsents();
    // Sent as text, unlike time_in_bg of app_fg, which stays a number.
    params["time"] = SecondsText(info.Time());
    Send("cmp_choice", params);
}

void VeltricsUser::SendTryShowUpdateCmp(int formNumber) { Send("cmp_update_try_show", {{"num", formNumber}}); }

void VeltricsUser::SendAppForeground(double secondsInBackground) {
    Send("app_fg", {{"time_in_bg", secondsInBackground}});
}

void VeltricsConversion::SendConversion(const AnalyticsProperties& data, const std::string& serviceName) {
    std::shared_ptr<IAnalytics> service = _service.lock();
    if (!service) return;
    AnalyticsProperties params = data.is_object() ? data : AnalyticsProperties::object();
    // Written after the copy, so it replaces a _service key already in the data.
    params["_service"] = serviceName;
    service->SendEvent("conversion_info", params);
}

}  // namespace Tarvix
