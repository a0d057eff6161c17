#pragma once
// The core section of the SDK's settings: which modules the SDK brings up, and whether its debug
// tools are available.
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/Event.h"
#include "sdk/core/ModuleType.h"

namespace Tarvix {

class CoreSettings {
public:
    // Reads the section; a missing field keeps its default, a mistyped one throws Engine::AssetError.
    static CoreSettings FromJson(const nlohmann::json& json, std::string_view file);

    bool IsPrivacyPolicyEnabled() const { return _isPrivacyPolicyEnabled; }
    bool IsAttEnabled() const { return _isAttEnabled; }
    bool IsAnalyticsEnabled() const { return _isAnalyticsEnabled; }
    bool IsAdvertisingEnabled() const { return _isAdvertisingEnabled; }
    bool UseInAppWebPresenter() const { return _useInAppWebPresenter; }
    // The switch of a module (the web presenter's is UseInAppWebPresenter).
    bool IsModuleEnabled(ModuleType type) const;
    void SetModuleEnabled(ModuleType type, bool enabled);

    bool IsDebugEnabled() const { return _isDebugEnabled; }
    // Raises OnDebugAvailabilityStatusChanged when the value changes.
    void SetIsDebugEnabled(bool enabled);
    Engine::Event<bool> OnDebugAvailabilityStatusChanged;

private:
    bool _isPrivacyPolicyEnabled = true;
    bool _isAttEnabled = true;
    bool _isAnalyticsEnabled = true;
    bool _isAdvertisingEnabled = true;
    bool _useInAppWebPresenter = true;
    bool _isDebugEnabled = false;
};

}  // namespace Tarvix
