#pragma once
// The advertising sections of the SDK's settings:
//   "_advertisingSettings": {"_activeLoadingAdModules": 15}
//       the ad types (AdType bits) whose advertisements the back ends load; SetAdLoadingStatus
//       changes it for the run
//   "_appLovinSdkSettings": {"_sdkKey", "_rewardedAdUnitId", "_interstitialAdUnitId", "_bannerAdUnitId"}
//       the mediation network's key and unit identifiers
//   "_crossPromoSettings": {"_appId", "_isBannerEnabled": true}
//       the cross-promotion network's identifier and whether it serves the banner
// Keys and identifiers are SecretSettings: only the network they are for receives them.
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "sdk/advertising/AdTypes.h"
#include "sdk/core/SecretSetting.h"

namespace Tarvix {

struct AdvertisingSettings {
    static constexpr int AllAdModules = int(AdType::RewardedVideo | AdType::Interstitial | AdType::Banner | AdType::InGameAds);
    int _activeLoadingAdModules = AllAdModules;

    bool CanBeLoaded(AdType type) const { return (_activeLoadingAdModules & int(type)) == int(type) && type != AdType::None; }
    void SetLoadingStatus(AdType type, bool canBeLoaded) {
        if (canBeLoaded)
            _activeLoadingAdModules |= int(type);
        else
            _activeLoadingAdModules &= ~int(type);
    }
};

struct MediationSdkSettings {
    SecretSetting _sdkKey;
    SecretSetting _rewardedAdUnitId;
    SecretSetting _interstitialAdUnitId;
    SecretSetting _bannerAdUnitId;
};

struct CrossPromoSettings {
    SecretSetting _appId;
    bool _isBannerEnabled = true;
};

// Each reads its section; a missing field keeps its default, a mistyped one throws
// Engine::AssetError naming the field (never its value).
struct AdvertisingSettingsReader {
    static AdvertisingSettings Advertising(const nlohmann::json& json, std::string_view file);
    static MediationSdkSettings Mediation(const nlohmann::json& json, std::string_view file);
    static CrossPromoSettings CrossPromo(const nlohmann::json& json, std::string_view file);
};

}  // namespace Tarvix
