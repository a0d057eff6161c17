/*
 * Turns ad actions into back-end reports: a full view becomes a numbered event when its count is a
 * milestone, and an impression becomes a revenue report. The count is not kept here but read from
 * the hub, so the hub has to raise it before it calls these adapters. Firebase revenue goes out
 * through the weakly held service, while AppsFlyer revenue goes straight to its SDK and does not
 * need the service.
 */
#include "sdk/analytics/adapters/AbstractAnalyticsMediationAds.h"

#include <sstream>

#include "platform/appsflyer/AppsFlyerSdk.h"
#include "sdk/analytics/IAnalyticsMediationAdsService.h"
#include "sdk/core/ILogger.h"
#include "sdk/core/ServiceLocator.h"
#include "sdk/core/Tarvix.h"

namespace Tarvix {

bool AbstractAnalyticsMediationAds::IsShouldNotify(int value, int maximum,
                                                   const std::optional<std::set<int>>& overrides) {
    // A set that is present but empty lets nothing through; only an absent one falls back to the
    // multiples. With {3, 7}, 7 passes and 5 does not, and the maximum is not consulted.
    if (overrides) return overrides->count(value) > 0;
    // With maximum 10, the values 5 and 10 pass and 15 does not. Zero needs its own test because 0
    // % 5 is also 0.
    return value % 5 == 0 && value > 0 && value <= maximum;
}

void AbstractAnalyticsMediationAds::AdFullyWatched(const IMediationAdActionParams& action) {
    const AdType type = action.AdType();
    const char* prefix = nullptr;
    int maximum = 0;
    const std::optional<std::set<int>>* overrides = nullptr;
    if (type == AdType::RewardedVideo) {
        prefix = "af_ad_reward";
        maximum = RewardedMaximum;
        overrides = &_overrides.Rewarded;
    } else if (type == AdType::Interstitial) {
        prefix = "af_ad_interstitial";
        maximum = InterstitialMaximum;
        overrides = &_overrides.Interstitial;
    } else {
        Tarvix::Logger().LogWarning(ClassName() + ": Not supported AdType (" + AdTypeText(type) + ")");
        return;
    }
    std::shared_ptr<IAnalyticsMediationAdsService> hub =
        Tarvix::ServiceLocator().Resolve<IAnalyticsMediationAdsService>();
    std::shared_ptr<IAnalytics> service = Service();
    // The service is null once its back end has been destroyed; without it or the hub, the
    // milestone is dropped and not retried.
    if (!hub || !service) return;
    const int count = hub->GetFullViewsCount(type);
    // A tenth rewarded view gives "af_ad_reward10" with no properties; an eleventh sends nothing.
    if (IsShouldNotify(count, maximum, *overrides))
        service->SendEvent(prefix + std::to_string(count), AnalyticsProperties::object());
}

void AppsFlyerAnalyticsMediationAds::AdImpressionReceived(const IMediationAdActionParams& action) {
    using Platform::AppsFlyer::MediationNetwork;
    const std::string& mediation = action.MediationName();
    // Custom stays for "Editor" and for an unknown name; the unknown one also logs an error, but
    // its revenue is still reported.
    MediationNetwork network = MediationNetwork::Custom;
    if (mediation == "IronSource") {
        network = MediationNetwork::IronSource;
    } else if (mediation == "AppLovin") {
        network = MediationNetwork::ApplovinMax;
    } else if (mediation != "Editor") {
        Tarvix::Logger().LogError("Not supported mediation: " + mediation + ".");
    }
    Platform::AppsFlyer::AppsFlyerSdk::LogAdRevenue(action.AdNetworkName(), network, action.Revenue(), "USD");
    std::ostringstream text;
    text << "Mediation: " << mediation << ", AdNetwork: " << action.AdNetworkName() << ", Revenue: " << action.Revenue();
    Tarvix::Logger().LogEvent("AppsFlyer (Revenue SDK Connector)", text.str(), std::string_view{});
}

void FirebaseAnalyticsMediationAds::AdImpressionReceived(const IMediationAdActionParams& action) {
    std::shared_ptr<IAnalytics> service = Service();
    if (!service) return;
    AnalyticsProperties params = AnalyticsProperties::object();
    params["ad_platform"] = action.MediationName();
    params["ad_source"] = action.AdNetworkName();
    params["ad_unit_name"] = action.AdTypeName();
    params["ad_format"] = action.AdFormatName();
    params["currency"] = "USD";
    params["value"] = action.Revenue();
    service->SendEvent("ad_impression", params);
    service->SendEvent("custom_ad_impression", params);
}

}  // namespace Tarvix
