#pragma once
// The palettes of one colour scheme: one per family of rope skins, and the interface colours.
//
// Content: assets/colorschemes/ColorPaletteGroups.json, groups by name:
//   {"Classic": {"Colors": [10 colours, the empty layer first],
//                "Knit": {palette}, "NewDots": {palette}, "Other": {palette},
//                "UIColorPalette": {...}}}
// where a palette (see ColorPalette::FromJson) takes the group's "Colors" unless it lists its own.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "meta/colorschemes/ColorPalette.h"
#include "meta/colorschemes/UIColorPalette.h"

namespace Woolvane {

class ColorPaletteGroup {
public:
    static constexpr std::string_view AssetPath = "colorschemes/ColorPaletteGroups.json";
    static constexpr int NewDotsRopeSkin = 4;
    static constexpr int KnitRopeSkin = 0;

    ColorPaletteGroup() = default;
    ColorPaletteGroup(ColorPalette knit, ColorPalette newDots, ColorPalette other, Woolvane::UIColorPalette ui)
        : _colorPaletteKnit(std::move(knit)),
          _colorPaletteNewDots(std::move(newDots)),
          _colorPaletteOther(std::move(other)),
          _uiColorPalette(ui) {}

    // Rope skin 4: the NewDots palette; 0: the Knit palette; any other: the Other palette.
    const ColorPalette& GetColorPaletteByRopeSkin(int ropeSkin) const;
    const Woolvane::UIColorPalette& UIColorPalette() const { return _uiColorPalette; }

    static ColorPaletteGroup FromJson(const nlohmann::json& json, std::string_view file);
    // Every group of the asset by name; a broken group is logged and left out, a missing or
    // broken file is logged and gives none.
    static std::map<std::string, std::shared_ptr<ColorPaletteGroup>> LoadAll(std::string_view path = AssetPath);
    // The game's classic look, for when no scheme is configured at all.
    static std::shared_ptr<ColorPaletteGroup> CreateDefault();

private:
    ColorPalette _colorPaletteKnit;
    ColorPalette _colorPaletteNewDots;
    ColorPalette _colorPaletteOther;
    Woolvane::UIColorPalette _uiColorPalette;
};

}  // namespace Woolvane
