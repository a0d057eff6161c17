#pragma once
// A click on one of the maker's cross-promotion advertisements, attributed through AppsFlyer:
// the click's parameters (af_adset, af_ad, af_ad_id, af_campaign, af_siteid) go with the
// attribution and the store opens for the promoted app; without a network the attribution
// service's link for the app opens in the system browser instead, with the parameters as its
// query. Every value put into an address is percent-encoded, so an ad's texts cannot change
// which address opens. Logs the event line "af_cross_promotion" either way. Main thread only.
#include <map>
#include <string>
#include <string_view>

namespace Tarvix {

struct CrossPromoAd {
    std::string AdTypeName;
    std::string CreativeName;
    std::string CreativeId;
    std::string CampaignName;
    std::string AppId;
};

class AppsFlyerCrossPromoClickProcessor {
public:
    static constexpr std::string_view StoreHost = "https://play.google.com";
    static constexpr std::string_view AttributionHost = "https://app.appsflyer.com";
    static constexpr std::string_view ProductName = "Woolvane";

    void OnClick(const CrossPromoAd& ad);
    // The store's app page: <store>/store/apps/details?id=<app id>.
    static std::string GetStoreLink(const std::string& appId);
    static std::string GetAttributionLink(const std::string& appId, const std::map<std::string, std::string>& query);
    // RFC 3986: letters, digits and "-._~" stand; every other byte becomes %XX.
    static std::string Escape(std::string_view text);

    const CrossPromoAd& LastAd() const { return _lastAd; }

private:
    CrossPromoAd _lastAd;
};

}  // namespace Tarvix
