#pragma once
// The settings sections of the outside services the SDK reaches: Firebase (which of its modules
// the build uses) and the identities, keys and tokens of the analytics back ends. Keys and tokens
// are SecretSettings: the build's settings file holds them, nothing logs them.
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "sdk/core/SecretSetting.h"

namespace Tarvix {

struct FirebaseSettings {
    enum Module { Analytics = 1, Crashlytics = 2, RemoteConfig = 4 };
    int _activeModules = Analytics | Crashlytics | RemoteConfig;
    bool IsActive(Module module) const { return (_activeModules & module) != 0; }
};

struct FacebookSDKSettings {
    std::string _appName;
    SecretSetting _appId;
    SecretSetting _clientToken;
};

struct GameAnalyticsSettings {
    SecretSetting _androidGameKey;
    SecretSetting _androidSecretKey;
    SecretSetting _iosGameKey;
    SecretSetting _iosSecretKey;
};

struct AppMetricaSettings {
    SecretSetting _appMetricaApiKey;
};

struct AppsFlyerSettings {
    SecretSetting _appsFlyerDevKey;
    SecretSetting _appsFlyerAndroidDevKey;
    std::string _iosAppId;
};

struct VeltricsSettings {
    static constexpr std::string_view DefaultServerName = "EU1";
    SecretSetting _iosApiKey;
    SecretSetting _androidApiKey;
    std::string _iosServerName{DefaultServerName};
    std::string _adnroidServerName{DefaultServerName};
    // This Android build's key and server.
    const SecretSetting& PlatformApiKey() const { return _androidApiKey; }
    const std::string& PlatformServerName() const { return _adnroidServerName; }
};

// Each reads its section; a missing field keeps its default, a mistyped one throws
// Engine::AssetError naming the field (never its value).
struct BackendSettingsReader {
    static FirebaseSettings Firebase(const nlohmann::json& json, std::string_view file);
    static FacebookSDKSettings Facebook(const nlohmann::json& json, std::string_view file);
    static GameAnalyticsSettings GameAnalytics(const nlohmann::json& json, std::string_view file);
    static AppMetricaSettings AppMetrica(const nlohmann::json& json, std::string_view file);
    static AppsFlyerSettings AppsFlyer(const nlohmann::json& json, std::string_view file);
    static VeltricsSettings Veltrics(const nlohmann::json& json, std::string_view file);
};

}  // namespace Tarvix
