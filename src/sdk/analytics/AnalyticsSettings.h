#pragma once
// The analytics section of the SDK's settings: the legacy event system switch and one switch per
// analytics back end.
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Tarvix {

class AnalyticsSettings {
public:
    // Reads the section; a missing field keeps its default, a mistyped one throws Engine::AssetError.
    static AnalyticsSettings FromJson(const nlohmann::json& json, std::string_view file);

    bool UseLegacyEventSystem() const { return _useLegacyEventSystem; }
    bool IsFacebookEnabled() const { return _isFacebookEnabled; }
    bool IsGameAnalyticsEnabled() const { return _isGameAnalyticsEnabled; }
    bool IsAppMetricaEnabled() const { return _isAppMetricaEnabled; }
    bool IsAppsFlyerEnabled() const { return _isAppsFlyerEnabled; }
    bool IsFirebaseEnabled() const { return _isFirebaseEnabled; }
    bool IsVeltricsEnabled() const { return _isVeltricsEnabled; }

private:
    bool _useLegacyEventSystem = false;
    bool _isFacebookEnabled = true;
    bool _isGameAnalyticsEnabled = true;
    bool _isAppMetricaEnabled = true;
    bool _isAppsFlyerEnabled = true;
    bool _isFirebaseEnabled = true;
    bool _isVeltricsEnabled = true;
};

}  // namespace Tarvix
