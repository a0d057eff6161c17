/*
 * Reads the analytics switches from a JSON section into a settings object whose starting values
 * are the defaults in the class.
 */
#include "sdk/analytics/AnalyticsSettings.h"

#include <nlohmann/json.hpp>

#include "engine/Assets.h"

namespace Tarvix {

// Each read passes the field's present value as the fallback, so the defaults stand in the header
// alone. An empty object gives the legacy system off and the six back ends on; with only
// "_isFirebaseEnabled" false, the other five stay on.
AnalyticsSettings AnalyticsSettings::FromJson(const nlohmann::json& json, std::string_view file) {
    using Engine::Assets;
    AnalyticsSettings s;
    s._useLegacyEventSystem = Assets::Optional<bool>(json, "_useLegacyEventSystem", s._useLegacyEventSystem, file);
    s._isFacebookEnabled = Assets::Optional<bool>(json, "_isFacebookEnabled", s._isFacebookEnabled, file);
    s._isGameAnalyticsEnabled = Assets::Optional<bool>(json, "_isGameAnalyticsEnabled", s._isGameAnalyticsEnabled, file);
    s._isAppMetricaEnabled = Assets::Optional<bool>(json, "_isAppMetricaEnabled", s._isAppMetricaEnabled, file);
    s._isAppsFlyerEnabled = Assets::Optional<bool>(json, "_isAppsFlyerEnabled", s._isAppsFlyerEnabled, file);
    s._isFirebaseEnabled = Assets::Optional<bool>(json, "_isFirebaseEnabled", s._isFirebaseEnabled, file);
    s._isVeltricsEnabled = Assets::Optional<bool>(json, "_isVeltricsEnabled", s._isVeltricsEnabled, file);
    return s;
}

}  // namespace Tarvix
