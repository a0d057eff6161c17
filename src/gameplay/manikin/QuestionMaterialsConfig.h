#pragma once
// The materials of hidden (question) layers: the plain shell given to a hidden layer's base, and
// the source materials of the hidden thread by rope skin, from which each level gets three
// copies with the line height of its manikin skin for layers 0, 1 and 2.
#include <array>
#include <memory>
#include <string_view>

#include "engine/Material.h"
#include "gameplay/manikin/RopeType.h"

namespace Woolvane {

class ManikinQuestionHeightsConfig;

class QuestionMaterialsConfig {
public:
    // A hidden layer always lies below a top run, so its index is at most 2.
    static constexpr int MaterialsCount = 3;
    static constexpr std::string_view ColorLineHeightProperty = "_ColorLineHeight";
    using Materials = std::array<std::shared_ptr<Engine::Material>, MaterialsCount>;

    const std::shared_ptr<Engine::Material>& MaterialBaseLayer() const { return _materialBaseLayer; }
    void SetMaterialBaseLayer(std::shared_ptr<Engine::Material> material) { _materialBaseLayer = std::move(material); }
    void SetMaterialKnit(std::shared_ptr<Engine::Material> material) { _materialKnit = std::move(material); }
    void SetMaterialNewDots(std::shared_ptr<Engine::Material> material) { _materialNewDots = std::move(material); }
    void SetMaterialOther(std::shared_ptr<Engine::Material> material) { _materialOther = std::move(material); }

    // Three new materials copied from the rope skin's source (NewDots: the new-dots material,
    // Knit: the knit material, any other skin: the other material), material k with
    // "_ColorLineHeight" = heights[k]. The previous three are forgotten here (the manikins that
    // use them keep them). A missing source or height is logged and left at its default.
    const Materials& CreateManikinMaterials(RopeType ropeSkin,
                                            const ManikinQuestionHeightsConfig* questionHeightsConfig);
    const Materials& CachedMaterials() const { return _cachedMaterials; }

private:
    std::shared_ptr<Engine::Material> _materialBaseLayer;
    std::shared_ptr<Engine::Material> _materialKnit;
    std::shared_ptr<Engine::Material> _materialNewDots;
    std::shared_ptr<Engine::Material> _materialOther;
    Materials _cachedMaterials;
};

}  // namespace Woolvane
