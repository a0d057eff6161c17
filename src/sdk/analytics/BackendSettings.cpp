/*
 * Reads one settings section per service from parsed JSON into a plain struct. Each reader begins
 * with a default-constructed struct and fills it field by field, with secrets going through
 * SecretSetting::FromJson and the other values through Optional with a fallback. The readers share
 * no state and can run in any order.
 */
#include "sdk/analytics/BackendSettings.h"

#include <nlohmann/json.hpp>

#include "engine/Assets.h"

namespace Tarvix {
namespace {

std::string Text(const nlohmann::json& json, std::string_view field, const std::string& fallback,
                 std::string_view file) {
    return Engine::Assets::Optional<std::string>(json, field, fallback, file);
}

}  // namespace

FirebaseSettings BackendSettingsReader::Firebase(const nlohmann::json& json, std::string_view file) {
    FirebaseSettings s;
    // The struct's own default is the fallback, so a missing field gives 1 | 2 | 4 = 7, all three
    // modules. A value of 5 leaves Crashlytics off, since 5 & 2 is 0, and 0 turns all three off.
    s._activeModules = Engine::Assets::Optional<int>(json, "_activeModules", s._activeModules, file);
    return s;
}

FacebookSDKSettings BackendSettingsReader::Facebook(const nlohmann::json& json, std::string_view file) {
    FacebookSDKSettings s;
    s._appName = Text(json, "_appName", "", file);
    s._appId = SecretSetting::FromJson(json, "_appId", file);
    s._clientToken = SecretSetting::FromJson(json, "_clientToken", file);
    return s;
}

GameAnalyticsSettings BackendSettingsReader::GameAnalytics(const nlohmann::json& json, std::string_view file) {
    GameAnalyticsSettings s;
    // The keys of both platforms are read whatever the build; the code that starts the service
    // picks its pair.
    s._androidGameKey = SecretSetting::FromJson(json, "_androidGameKey", file);
    s._androidSecretKey = SecretSetting::FromJson(json, "_androidSecretKey", file);
    s._iosGameKey = SecretSetting::FromJson(json, "_iosGameKey", file);
    s._iosSecretKey = SecretSetting::FromJson(json, "_iosSecretKey", file);
    return s;
}

AppMetricaSettings BackendSettingsReader::AppMetrica(const nlohmann::json& json, std::string_view file) {
    AppMetricaSettings s;
    s._appMetricaApiKey = SecretSetting::FromJson(json, "_appMetricaApiKey", file);
    return s;
}

AppsFlyerSettings BackendSettingsReader::AppsFlyer(const nlohmann::json& json, std::string_view file) {
    AppsFlyerSettings s;
    s._appsFlyerDevKey = SecretSetting::FromJson(json, "_appsFlyerDevKey", file);
    s._appsFlyerAndroidDevKey = SecretSetting::FromJson(json, "_appsFlyerAndroidDevKey", file);
    s._iosAppId = Text(json, "_iosAppId", "", file);
    return s;
}

VeltricsSettings BackendSettingsReader::Veltrics(const nlohmann::json& json, std::string_view file) {
    VeltricsSettings s;
    s._iosApiKey = SecretSetting::FromJson(json, "_iosApiKey", file);
    s._androidApiKey = SecretSetting::FromJson(json, "_androidApiKey", file);
    s._iosServerName = Text(json, "_iosServerName", s._iosServerName, file);
    // The field text has to match the settings file letter for letter. A key spelled differently
    // counts as missing and quietly leaves the server at "EU1".
    s._adnroidServerName = Text(json, "_adnroidServerName", s._adnroidServerName, file);
    return s;
}

}  // namespace Tarvix
