/*
 * Reads the module switches and the debug flag from JSON and maps each module type to its switch.
 * IsModuleEnabled and SetModuleEnabled hold the same mapping in two switches, so a new module type
 * needs a case in both.
 */
#include "sdk/core/CoreSettings.h"

#include <nlohmann/json.hpp>

#include "engine/Assets.h"

namespace Tarvix {

CoreSettings CoreSettings::FromJson(const nlohmann::json& json, std::string_view file) {
    using Engine::Assets;
    CoreSettings s;
    // The member's own initial value is passed as the default, so defaults are kept in the header
    // alone.
    s._isPrivacyPolicyEnabled = Assets::Optional<bool>(json, "_isPrivacyPolicyEnabled", s._isPrivacyPolicyEnabled, file);
    s._isAttEnabled = Assets::Optional<bool>(json, "_isAttEnabled", s._isAttEnabled, file);
    s._isAnalyticsEnabled = Assets::Optional<bool>(json, "_isAnalyticsEnabled", s._isAnalyticsEnabled, file);
    s._isAdvertisingEnabled = Assets::Optional<bool>(json, "_isAdvertisingEnabled", s._isAdvertisingEnabled, file);
    s._useInAppWebPresenter = Assets::Optional<bool>(json, "_useInAppWebPresenter", s._useInAppWebPresenter, file);
    s._isDebugEnabled = Assets::Optional<bool>(json, "_isDebugEnabled", s._isDebugEnabled, file);
    return s;
}

bool CoreSettings::IsModuleEnabled(ModuleType type) const {
    switch (type) {
        case ModuleType::PrivacyPolicy: return _isPrivacyPolicyEnabled;
        case ModuleType::Att: return _isAttEnabled;
        case ModuleType::Analytics: return _isAnalyticsEnabled;
        case ModuleType::Advertising: return _isAdvertisingEnabled;
        case ModuleType::WebPresenter: return _useInAppWebPresenter;
    }
    // Reached only by a number that names no module type, which counts as switched off.
    return false;
}

void CoreSettings::SetModuleEnabled(ModuleType type, bool enabled) {
    switch (type) {
        case ModuleType::PrivacyPolicy: _isPrivacyPolicyEnabled = enabled; break;
        case ModuleType::Att: _isAttEnabled = enabled; break;
        case ModuleType::Analytics: _isAnalyticsEnabled = enabled; break;
        case ModuleType::Advertising: _isAdvertisingEnabled = enabled; break;
        case ModuleType::WebPresenter: _useInAppWebPresenter = enabled; break;
    }
}

void CoreSettings::SetIsDebugEnabled(bool enabled) {
    // Setting the same value again is silent: from the default false, a call with false raises
    // nothing and a call with true raises the event once.
    if (_isDebugEnabled == enabled) return;
    _isDebugEnabled = enabled;
    // Raised after the field is written, so a listener that reads IsDebugEnabled sees the new
    // value.
    OnDebugAvailabilityStatusChanged.Invoke(enabled);
}

}  // namespace Tarvix
