#pragma once
// The materials of one look of the thread colours, indexed by colour id (0 the empty base
// layer, drawn as the manikin's bare form, 1 to 9 the thread colours). The materials are shared by everything that draws with
// them: taking one adjusts its matcap intensity for the stored rope skin in place.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Material.h"
#include "gameplay/manikin/IColorPalette.h"

namespace Woolvane {

class ColorPalette : public IColorPalette {
public:
    static constexpr std::string_view MatcapIntensityProperty = "_Matcap_Intensity";
    // The shader of colour 0, the empty slot, whatever the palette's own shader.
    static constexpr std::string_view BareShader = "Woolvane/Bare";
    // The rope skin whose look wants a faint matcap, and that intensity.
    static constexpr int FaintMatcapRopeSkin = 8;
    static constexpr float FaintMatcapIntensity = 0.1f;

    ColorPalette() = default;
    explicit ColorPalette(std::vector<std::shared_ptr<Engine::Material>> materials,
                          bool isModifyMatcapIntensity = true);

    // The material of the colour id; when the palette modifies intensity its "_Matcap_Intensity"
    // is first set to FaintMatcapIntensity for rope skin 8 ("RopeSkin"), else to the authored
    // value. Throws std::out_of_range for an id the palette has no material for.
    std::shared_ptr<Engine::Material> GetMaterial(int32_t colorId) const override;

    // Records every material's authored "_Matcap_Intensity" (done when the palette is made).
    void SetupDefaultMatcapIntensityList();

    bool IsModifyMatcapIntensity() const { return _isModifyMatcapIntensity; }
    const std::vector<std::shared_ptr<Engine::Material>>& Materials() const { return _materials; }
    const std::vector<float>& DefaultMatcapIntensityList() const { return _defaultMatcapIntensityList; }

    // {"Shader": "...", "IsModifyMatcapIntensity": true, "MatcapIntensity": 0.55,
    //  "Colors": ["#RRGGBB", ...]} (one colour per id, the empty layer first). Throws
    // Engine::AssetError on a bad field.
    static ColorPalette FromJson(const nlohmann::json& json, std::string_view file);

private:
    std::vector<std::shared_ptr<Engine::Material>> _materials;
    bool _isModifyMatcapIntensity = true;
    std::vector<float> _defaultMatcapIntensityList;
};

}  // namespace Woolvane
