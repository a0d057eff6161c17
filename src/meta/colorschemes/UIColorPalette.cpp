/*
 * Builds the interface colours from JSON, where the badge object and both its colours are
 * required; the struct's default colours serve only a palette made without JSON.
 */
#include "meta/colorschemes/UIColorPalette.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"

namespace Woolvane {
UIColorPalette UIColorPalette::FromJson(const nlohmann::json& json, std::string_view file) {
    const nlohmann::json& badge = Engine::Assets::RequireObject(json, "KeyBadgeColors", file);
    UIColorPalette palette;
    palette.KeyBadgeColors.ColorBadgeUnderlay = Engine::Assets::RequireColor(badge, "ColorBadgeUnderlay", file);
    palette.KeyBadgeColors.ColorKeyHiddenIcon = Engine::Assets::RequireColor(badge, "ColorKeyHiddenIcon", file);
    return palette;
}

}  // namespace Woolvane
