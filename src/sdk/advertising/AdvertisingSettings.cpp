#include "sdk/advertising/AdvertisingSettings.h"

#include <nlohmann/json.hpp>

#include "engine/Assets.h"

namespace Tarvix {
namespace {

SecretSetting Secret(const nlohmann::json& json, std::string_view field, std::string_view file) {
    return SecretSetting(Engine::Assets::Optional<std::string>(json, field, "", file));
}

}  // namespace

AdvertisingSettings AdvertisingSettingsReader::Advertising(const nlohmann::json& json, std::string_view file) {
    AdvertisingSettings s;
    s._activeLoadingAdModules = Engine::Assets::Optional<int>(json, "_activeLoadingAdModules", s._activeLoadingAdModules, file);
    return s;
}

MediationSdkSettings AdvertisingSettingsReader::Mediation(const nlohmann::json& json, std::string_view file) {
    MediationSdkSettings s;
    s._sdkKey = Secret(json, "_sdkKey", file);
    s._rewardedAdUnitId = Secret(json, "_rewardedAdUnitId", file);
    s._interstitialAdUnitId = Secret(json, "_interstitialAdUnitId", file);
    s._bannerAdUnitId = Secret(json, "_bannerAdUnitId", file);
    return s;
}

CrossPromoSettings AdvertisingSettingsReader::CrossPromo(const nlohmann::json& json, std::string_view file) {
    CrossPromoSettings s;
    s._appId = Secret(json, "_appId", file);
    s._isBannerEnabled = Engine::Assets::Optional<bool>(json, "_isBannerEnabled", s._isBannerEnabled, file);
    return s;
}

}  // namespace Tarvix
