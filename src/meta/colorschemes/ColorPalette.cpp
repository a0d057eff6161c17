/*
 * Builds one material per colour id from JSON and hands them out by id, fitted to the stored rope
 * skin. Construction records the intensities next to the materials, under the same indices, and
 * GetMaterial later reads that record to undo the faint value it may have written into a shared
 * material.
 */
#include "meta/colorschemes/ColorPalette.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "framework/Saves.h"

namespace Woolvane {

ColorPalette::ColorPalette(std::vector<std::shared_ptr<Engine::Material>> materials, bool isModifyMatcapIntensity)
    : _materials(std::move(materials)), _isModifyMatcapIntensity(isModifyMatcapIntensity) {
    SetupDefaultMatcapIntensityList();
}

void ColorPalette::SetupDefaultMatcapIntensityList() {
    _defaultMatcapIntensityList.clear();
    for (const auto& material : _materials) {
        _defaultMatcapIntensityList.push_back(material ? material->GetFloat(MatcapIntensityProperty, 0.f) : 0.f);
    }
}

std::shared_ptr<Engine::Material> ColorPalette::GetMaterial(int32_t colorId) const {
    if (colorId < 0 || colorId >= static_cast<int>(_materials.size()) || !_materials[static_cast<size_t>(colorId)]) {
        throw std::out_of_range("ColorPalette: no material for colour id " + std::to_string(colorId));
    }
    const auto& material = _materials[static_cast<size_t>(colorId)];
    if (_isModifyMatcapIntensity) {
        float authored = static_cast<size_t>(colorId) < _defaultMatcapIntensityList.size()
                             ? _defaultMatcapIntensityList[static_cast<size_t>(colorId)]
                             : material->GetFloat(MatcapIntensityProperty, 0.f);
        bool faint = Saves::RopeSkin().Value() == FaintMatcapRopeSkin;
        // Written in both cases because the material is shared and keeps its last value. With 0.55
        // authored, skin 8 sets 0.1, and the next call under another skin must put 0.55 back.
        material->SetFloat(MatcapIntensityProperty, faint ? FaintMatcapIntensity : authored);
    }
    return material;
}

ColorPalette ColorPalette::FromJson(const nlohmann::json& json, std::string_view file) {
    using Engine::Assets;
    std::string shader = Assets::Require<std::string>(json, "Shader", file);
    bool modify = Assets::Optional<bool>(json, "IsModifyMatcapIntensity", true, file);
    float intensity = Assets::Require<float>(json, "MatcapIntensity", file);
    std::vector<std::string> colors = Assets::Require<std::vector<std::string>>(json, "Colors", file);
    std::vector<std::shared_ptr<Engine::Material>> materials;
    for (size_t id = 0; id < colors.size(); ++id) {
        Engine::Color color = Assets::ParseColor(colors[id], "Colors[" + std::to_string(id) + "]", file);
        // Colour 0 is no thread at all: an empty slot shows the manikin's bare form.
        auto material = std::make_shared<Engine::Material>(id == 0 ? std::string(BareShader) : shader);
        material->SetName(shader + "/" + std::to_string(id));
        material->SetMainColor(color);
        // Set before the constructor runs below, since that is when the authored intensities are
        // read from the materials.
        material->SetFloat(MatcapIntensityProperty, intensity);
        materials.push_back(std::move(material));
    }
    return ColorPalette(std::move(materials), modify);
}

}  // namespace Woolvane
