/*
 * Groups three thread palettes and a UI palette under one name and picks the thread palette by
 * rope skin. Groups come from a JSON file, where a bad group is dropped whole and the rest still
 * load, or from colours built into the code. Parsing throws on bad data, and LoadAll is where
 * those exceptions are caught and logged.
 */
#include "meta/colorschemes/ColorPaletteGroup.h"

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/Log.h"

namespace Woolvane {
namespace {

ColorPalette PaletteFromGroup(const nlohmann::json& group, std::string_view field, std::string_view file) {
    nlohmann::json palette = Engine::Assets::RequireObject(group, field, file);
    // A palette's own "Colors" win over the list shared by the group. The shared list is added to
    // a local copy, so the group's JSON is unchanged. With neither present, ColorPalette::FromJson
    // throws.
    if (!palette.contains("Colors") && group.contains("Colors")) palette["Colors"] = group["Colors"];
    return ColorPalette::FromJson(palette, file);
}

}  // namespace

const ColorPalette& ColorPaletteGroup::GetColorPaletteByRopeSkin(int ropeSkin) const {
    if (ropeSkin == NewDotsRopeSkin) return _colorPaletteNewDots;
    if (ropeSkin == KnitRopeSkin) return _colorPaletteKnit;
    // Any skin id without a palette of its own ends here, unknown ones included, so the lookup
    // cannot fail.
    return _colorPaletteOther;
}

ColorPaletteGroup ColorPaletteGroup::FromJson(const nlohmann::json& json, std::string_view file) {
    // One bad palette among the four throws and loses the entire group, so a group is never partly
    // filled.
    return ColorPaletteGroup(
        PaletteFromGroup(json, "Knit", file), PaletteFromGroup(json, "NewDots", file),
        PaletteFromGroup(json, "Other", file),
        Woolvane::UIColorPalette::FromJson(Engine::Assets::RequireObject(json, "UIColorPalette", file), file));
}

std::map<std::string, std::shared_ptr<ColorPaletteGroup>> ColorPaletteGroup::LoadAll(std::string_view path) {
    std::map<std::string, std::shared_ptr<ColorPaletteGroup>> groups;
    nlohmann::json json;
    try {
        json = Engine::Assets::LoadJson(path);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Colour palettes not loaded: ") + e.what());
        return groups;
    }
    if (!json.is_object()) {
        Engine::Log::Error(std::string(path) + ": expected an object of palette groups by name");
        return groups;
    }
    for (const auto& [name, group] : json.items()) {
        try {
            // The group is parsed in full before emplace is called, so a failure adds nothing to
            // the map.
            groups.emplace(name, std::make_shared<ColorPaletteGroup>(FromJson(group, path)));
        } catch (const std::exception& e) {
            Engine::Log::Error("Colour palette group \"" + name + "\" left out: " + e.what());
        }
    }
    return groups;
}

std::shared_ptr<ColorPaletteGroup> ColorPaletteGroup::CreateDefault() {
    // The position is the colour id: ten entries give ids 0 to 9, with the empty layer's colour
    // first.
    static const char* const colors[] = {"#6A6D6B", "#930020", "#F85209", "#E6CE00", "#22B578",
                                         "#3BE4FF", "#4A7CFF", "#740D9A", "#D176A8", "#F2E8E6"};
    nlohmann::json palette = {{"Shader", "Woolvane/Knit"}, {"MatcapIntensity", 0.55}, {"Colors", colors}};
    // Parsed once for each palette because copying a ColorPalette copies only the shared pointers,
    // and an intensity set through one palette would then show in the others.
    // "IsModifyMatcapIntensity" is left out of the JSON and so defaults to true.
    ColorPalette knit = ColorPalette::FromJson(palette, "built-in palette");
    ColorPalette newDots = ColorPalette::FromJson(palette, "built-in palette");
    ColorPalette other = ColorPalette::FromJson(palette, "built-in palette");
    Woolvane::UIColorPalette ui;
    return std::make_shared<ColorPaletteGroup>(std::move(knit), std::move(newDots), std::move(other), ui);
}

}  // namespace Woolvane
