#pragma once
// The SDK's settings asset, assets/settings/TarvixSDKSettings.json, loaded once and kept:
//   {"AppIconTexture": "sprites/…png" (optional), "_coreSettings": {...}, "_privacyPolicySettings": {...},
//    "_loggingSettings": {...}, "_analyticsSettings": {...}, "_firebaseSettings": {...},
//    "_facebookSDKSettings": {...}, "_gameAnalyticsSettings": {...}, "_appMetricaSettings": {...},
//    "_appsFlyerSettings": {...}, "_veltricsSettings": {...}, "_advertisingSettings": {...},
//    "_appLovinSdkSettings": {...}, "_crossPromoSettings": {...}}
// A section or field left out keeps its default. The build's file holds the outside services' keys
// and tokens (placeholders in this repository); they are never logged: a file that is not valid
// JSON is reported without its text, a mistyped field by its name only.
//
// The asset must exist. A missing or unreadable one is an error on the log, and the SDK goes on
// with the defaults (every module on, no keys). These are the settings the SDK's core reads
// (Tarvix::Settings). Main thread only.
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "sdk/advertising/AdvertisingSettings.h"
#include "sdk/analytics/AnalyticsSettings.h"
#include "sdk/analytics/BackendSettings.h"
#include "sdk/core/ISdkSettings.h"
#include "sdk/privacy/PrivacyPolicySettings.h"

namespace Tarvix {

class Settings final : public ISdkSettings {
public:
    static constexpr std::string_view AssetPath = "settings/TarvixSDKSettings.json";

    static Settings& Instance();
    // Tests: forget the loaded asset (and optionally put this one in its place).
    static void ResetInstance(std::unique_ptr<Settings> replacement = nullptr);
    // Throws Engine::AssetError naming the field when one is mistyped.
    static Settings FromJson(const nlohmann::json& json, std::string_view file);

    Settings();

    // Asset path of the game's icon for the consent window ("" for the window's own).
    const std::string& AppIconTexture() const { return _appIconTexture; }
    CoreSettings& Core() override { return _coreSettings; }
    PrivacyPolicySettings& PrivacyPolicy() { return _privacyPolicySettings; }
    LoggingSettings& Logging() override { return _loggingSettings; }
    AnalyticsSettings& Analytics() { return _analyticsSettings; }
    const FirebaseSettings& Firebase() const { return _firebaseSettings; }
    const FacebookSDKSettings& Facebook() const { return _facebookSDKSettings; }
    const GameAnalyticsSettings& GameAnalytics() const { return _gameAnalyticsSettings; }
    const AppMetricaSettings& AppMetrica() const { return _appMetricaSettings; }
    const AppsFlyerSettings& AppsFlyer() const { return _appsFlyerSettings; }
    const VeltricsSettings& Veltrics() const { return _veltricsSettings; }
    AdvertisingSettings& Advertising() { return _advertisingSettings; }
    const MediationSdkSettings& MediationSdk() const { return _appLovinSdkSettings; }
    const CrossPromoSettings& CrossPromo() const { return _crossPromoSettings; }

private:
    std::string _appIconTexture;
    CoreSettings _coreSettings;
    PrivacyPolicySettings _privacyPolicySettings;
    LoggingSettings _loggingSettings;
    AnalyticsSettings _analyticsSettings;
    FirebaseSettings _firebaseSettings;
    FacebookSDKSettings _facebookSDKSettings;
    GameAnalyticsSettings _gameAnalyticsSettings;
    AppMetricaSettings _appMetricaSettings;
    AppsFlyerSettings _appsFlyerSettings;
    VeltricsSettings _veltricsSettings;
    AdvertisingSettings _advertisingSettings;
    MediationSdkSettings _appLovinSdkSettings;
    CrossPromoSettings _crossPromoSettings;
};

}  // namespace Tarvix
