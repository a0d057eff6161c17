/*
 * Turns three sections of the settings JSON into plain structs. Each reader starts from a
 * default-constructed struct and overwrites it field by field; the file name is passed along with
 * every read.
 */
#include "sdk/advertising/AdvertisingSettings.h"

#include <nlohmann/json.hpp>

#include "engine/Assets.h"

namespace Tarvix {

AdvertisingSettings AdvertisingSettingsReader::Advertising(const nlohmann::json& json, std::string_view file) {
    AdvertisingSettings s;
    // The field's own initialiser serves as the fallback, so the default mask is stated once, in
    // the header; _isBannerEnabled below works the same way.
    s._activeLoadingAdModules = Engine::Assets::Optional<int>(json, "_activeLoadingAdModules", s._activeLoadingAdModules, file);
    return s;
}

MediationSdkSettings AdvertisingSettingsReader::Mediation(const nlohmann::json& json, std::string_view file) {
    MediationSdkSettings s;
    s._sdkKey = SecretSetting::FromJson(json, "_sdkKey", file);
    s._rewardedAdUnitId = SecretSetting::FromJson(json, "_rewardedAdUnitId", file);
    s._interstitialAdUnitId = SecretSetting::FromJson(json, "_interstitialAdUnitId", file);
    s._bannerAdUnitId = SecretSetting::FromJson(json, "_bannerAdUnitId", file);
    return s;
}

CrossPromoSettings AdvertisingSettingsReader::CrossPromo(const nlohmann::json& json, std::string_view file) {
    CrossPromoSettings s;
    s._appId = SecretSetting::FromJson(json, "_appId", file);
    s._isBannerEnabled = Engine::Assets::Optional<bool>(json, "_isBannerEnabled", s._isBannerEnabled, file);
    return s;
}

}  // namespace Tarvix
