/*
 * Turns the privacy section of the settings into an object. The window template does not come from
 * the JSON: it is set to the built-in builder, which SetWindowTemplate can replace afterwards,
 * before the window is shown.
 */
#include "sdk/privacy/PrivacyPolicySettings.h"

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "sdk/privacy/PrivacyWindowTemplate.h"

namespace Tarvix {

PrivacyPolicySettings PrivacyPolicySettings::FromJson(const nlohmann::json& json, std::string_view file) {
    using Engine::Assets;
    PrivacyPolicySettings s;
    s._iosPrivacyPolicyLink = Assets::Optional<std::string>(json, "IosPrivacyPolicyLink", "", file);
    s._iosTermsLink = Assets::Optional<std::string>(json, "IosTermsLink", "", file);
    s._androidPrivacyPolicyLink = Assets::Optional<std::string>(json, "AndroidPrivacyPolicyLink", "", file);
    s._androidTermsLink = Assets::Optional<std::string>(json, "AndroidTermsLink", "", file);
    s._windowTemplate = &PrivacyWindowTemplate::Build;
    return s;
}

}  // namespace Tarvix
