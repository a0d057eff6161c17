#include "sdk/analytics/BackendSettings.h"

#include <nlohmann/json.hpp>

#include "engine/Assets.h"

namespace Tarvix {
namespace {

std::string Text(const nlohmann::json& json, std::string_view field, const std::string& fallback,
                 std::string_view file) {
    return Engine::Assets::Optional<std::string>(json, field, fallback, file);
}

SecretSetting Secret(const nlohmann::json& json, std::string_view field, std::string_view file) {
    return SecretSetting(Text(json, field, "", file));
}

}  // namespace

FirebaseSettings BackendSettingsReader::Firebase(const nlohmann::json& json, std::string_view file) {
    FirebaseSettings s;
    s._activeModules = Engine::Assets::Optional<int>(json, "_activeModules", s._activeModules, file);
    return s;
}

FacebookSDKSettings BackendSettingsReader::Facebook(const nlohmann::json& json, std::string_view file) {
    FacebookSDKSettings s;
    s._appName = Text(json, "_appName", "", file);
    s._appId = Secret(json, "_appId", file);
    s._clientToken = Secret(json, "_clientToken", file);
    return s;
}

GameAnalyticsSettings BackendSettingsReader::GameAnalytics(const nlohmann::json& json, std::string_view file) {
    GameAnalyticsSettings s;
    s._androidGameKey = Secret(json, "_androidGameKey", file);
    s._androidSecretKey = Secret(json, "_androidSecretKey", file);
    s._iosGameKey = Secret(json, "_iosGameKey", file);
    s._iosSecretKey = Secret(json, "_iosSecretKey", file);
    return s;
}

AppMetricaSettings BackendSettingsReader::AppMetrica(const nlohmann::json& json, std::string_view file) {
    AppMetricaSettings s;
    s._appMetricaApiKey = Secret(json, "_appMetricaApiKey", file);
    return s;
}

AppsFlyerSettings BackendSettingsReader::AppsFlyer(const nlohmann::json& json, std::string_view file) {
    AppsFlyerSettings s;
    s._appsFlyerDevKey = Secret(json, "_appsFlyerDevKey", file);
    s._appsFlyerAndroidDevKey = Secret(json, "_appsFlyerAndroidDevKey", file);
    s._iosAppId = Text(json, "_iosAppId", "", file);
    return s;
}

VeltricsSettings BackendSettingsReader::Veltrics(const nlohmann::json& json, std::string_view file) {
    VeltricsSettings s;
    s._iosApiKey = Secret(json, "_iosApiKey", file);
    s._androidApiKey = Secret(json, "_androidApiKey", file);
    s._iosServerName = Text(json, "_iosServerName", s._iosServerName, file);
    s._adnroidServerName = Text(json, "_adnroidServerName", s._adnroidServerName, file);
    return s;
}

}  // namespace Tarvix
