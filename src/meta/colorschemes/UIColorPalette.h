#pragma once
// Interface colours that follow the colour scheme.
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"

namespace Woolvane {

struct UIColorPalette {
    struct KeyBadgeColorsData {
        Engine::Color ColorBadgeUnderlay = Engine::Color::White();
        Engine::Color ColorKeyHiddenIcon = Engine::Color::Black();
    };
    KeyBadgeColorsData KeyBadgeColors;

    // {"KeyBadgeColors": {"ColorBadgeUnderlay": "#RRGGBB", "ColorKeyHiddenIcon": "#RRGGBB"}}
    static UIColorPalette FromJson(const nlohmann::json& json, std::string_view file);
};

}  // namespace Woolvane
