/*
 * Reads a secret from a settings section; a missing field gives a value for which IsEmpty is true.
 */
#include "sdk/core/SecretSetting.h"

#include <nlohmann/json.hpp>

#include "engine/Assets.h"

namespace Tarvix {

SecretSetting SecretSetting::FromJson(const nlohmann::json& json, std::string_view field, std::string_view file) {
    return SecretSetting(Engine::Assets::Optional<std::string>(json, field, "", file));
}

}  // namespace Tarvix
