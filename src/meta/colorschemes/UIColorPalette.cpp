#include "meta/colorschemes/UIColorPalette.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"

namespace Woolvane {
namespace {

Engine::Color RequireColor(const nlohmann::json& json, std::string_view field, std::string_view file) {
    std::string text = Engine::Assets::Require<std::string>(json, field, file);
    Engine::Color color;
    if (!Engine::Color::FromHex(text.c_str(), color)) {
        throw Engine::AssetError(file, "field \"" + std::string(field) + "\": expected a colour such as #3A7BD5");
    }
    return color;
}

}  // namespace

UIColorPalette UIColorPalette::FromJson(const nlohmann::json& json, std::string_view file) {
    const nlohmann::json& badge = Engine::Assets::RequireObject(json, "KeyBadgeColors", file);
    UIColorPalette palette;
    palette.KeyBadgeColors.ColorBadgeUnderlay = RequireColor(badge, "ColorBadgeUnderlay", file);
    palette.KeyBadgeColors.ColorKeyHiddenIcon = RequireColor(badge, "ColorKeyHiddenIcon", file);
    return palette;
}

}  // namespace Woolvane
