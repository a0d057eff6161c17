/*
 * Turns a click on a cross-promotion ad into an attributed visit to the promoted app. OnClick
 * builds one parameter map and uses it for the attribution call or the fallback link, and again
 * for the log line, so what is logged matches what was sent. Both link builders pass their
 * variable parts through Escape.
 */
#include "sdk/analytics/AppsFlyerCrossPromoClickProcessor.h"

#include <cctype>
#include <cstdio>

#include "engine/Web.h"
#include "platform/appsflyer/AppsFlyerSdk.h"
#include "sdk/core/ILogger.h"
#include "sdk/core/Tarvix.h"

namespace Tarvix {

std::string AppsFlyerCrossPromoClickProcessor::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // The unsigned type keeps isalnum defined for bytes above 0x7F and keeps %02X to two digits.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            // Room for the percent sign, two hex digits and the terminating null. A space becomes
            // %20, and a two-byte UTF-8 letter becomes two groups such as %C3%A9.
            char buffer[4];
            std::snprintf(buffer, sizeof buffer, "%%%02X", c);
            out += buffer;
        }
    }
    return out;
}

std::string AppsFlyerCrossPromoClickProcessor::GetStoreLink(const std::string& appId) {
    return std::string(StoreHost) + "/store/apps/details?id=" + Escape(appId);
}

std::string AppsFlyerCrossPromoClickProcessor::GetAttributionLink(const std::string& appId,
                                                                  const std::map<std::string, std::string>& query) {
    std::string link = std::string(AttributionHost) + "/" + Escape(appId);
    // Changes to an ampersand after the first pair, so an empty query leaves no trailing question
    // mark. Pairs come out in key order: af_ad, af_ad_id, af_adset and so on.
    char separator = '?';
    for (const auto& [key, value] : query) {
        link += separator;
        link += Escape(key) + "=" + Escape(value);
        separator = '&';
    }
    return link;
}

void AppsFlyerCrossPromoClickProcessor::OnClick(const CrossPromoAd& ad) {
    _lastAd = ad;
    const std::map<std::string, std::string> parameters = {{"af_adset", ad.AdTypeName},
                                                           {"af_ad", ad.CreativeName},
                                                           {"af_ad_id", ad.CreativeId},
                                                           {"af_campaign", ad.CampaignName},
                                                           {"af_siteid", std::string(ProductName)}};
    if (Platform::AppsFlyer::AppsFlyerSdk::IsNetworkReachable()) {
        Platform::AppsFlyer::AppsFlyerSdk::AttributeAndOpenStore(ad.AppId, ad.CampaignName, parameters);
    } else {
        Engine::Web::OpenUrl(GetAttributionLink(ad.AppId, parameters));
    }
    Tarvix::Logger().LogEvent("AppsFlyer", "af_cross_promotion", parameters);
}

}  // namespace Tarvix
