#pragma once
// The AppsFlyer back end.
//
// PreInitialize (its installer runs it right after installing): debug flags by the SDK's
// outside-SDK log switch, the conversion listener bound in the SDK's container, AppsFlyer
// initialised with the Android developer key and the iOS app id (settings, never logged) and the
// listener, then consent: TCF data collection when a consent manager is bound, else the consent
// of a user outside GDPR. Initialize starts AppsFlyer and its ad-revenue connector, reports
// Success and starts the AppsFlyer-id check. Sending turns every property value into text.
//
// AppsFlyerListener takes the conversion data: it drops "idfa", "advertising_id" and
// "is_first_launch", sorts the rest by key, and passes it on (as a conversion source of the user
// hub) only when there is some and its hash differs from the stored one
// ("TarvixSDK.AppsFlyer.ConversionHash", FNV-1a of the joined entries, so it is the same in every
// build and run), which it then stores. A payload that is not a JSON object is logged and
// dropped; nothing throws out of the callback. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "sdk/analytics/AbstractAnalyticsService.h"
#include "sdk/analytics/AnalyticsUserService.h"

namespace Tarvix {

class AppsFlyerListener final : public IAnalyticsConversionSource {
public:
    static constexpr const char* ConversionHashKey = "TarvixSDK.AppsFlyer.ConversionHash";

    std::string ConversionServiceName() const override { return "AppsFlyer"; }
    Engine::Event<const AnalyticsProperties&>& OnConversionData() override { return _onConversionData; }

    void OnConversionDataSuccess(const std::string& json);
    void OnConversionDataFail(const std::string& error);

    // 32-bit FNV-1a.
    static uint32_t Fnv1a(std::string_view text);

private:
    Engine::Event<const AnalyticsProperties&> _onConversionData;
};

class AppsFlyerAnalyticsService final : public AbstractAnalyticsService {
public:
    static constexpr const char* Name = "AppsFlyer";

    std::string ServiceName() const override { return Name; }
    void PreInitialize();
    void Initialize(bool isTrackingEnabled) override;
    std::string GetUserId() const;
    std::shared_ptr<AppsFlyerListener> Listener() const { return _listener; }

protected:
    std::shared_ptr<IEventFilter> EventFilter() const override { return AnalyticsFilter::AppsFlyerAnalyticsFilter; }
    void SendEventToService(std::string_view name, const AnalyticsProperties& properties, bool force) override;

private:
    std::shared_ptr<AppsFlyerListener> _listener;
};

}  // namespace Tarvix
