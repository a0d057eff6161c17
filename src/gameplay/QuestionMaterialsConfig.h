#pragma once
// The materials of hidden thread layers: a base-shell material, and per rope-skin family the
// source of the hidden thread's material, whose "_ColorLineHeight" is set per layer.
#include <array>
#include <memory>

#include "engine/Material.h"

namespace Woolvane {

class ManikinQuestionHeightsConfig;

class QuestionMaterialsConfig {
public:
    static constexpr const char* ColorLineHeightProperty = "_ColorLineHeight";
    static constexpr int KnitRopeSkin = 0;
    static constexpr int NewDotsRopeSkin = 4;

    // The game's look: grey felt and grey yarn.
    static QuestionMaterialsConfig CreateDefault();

    const std::shared_ptr<Engine::Material>& MaterialBaseLayer() const { return _materialBaseLayer; }
    void SetMaterials(std::shared_ptr<Engine::Material> baseLayer, std::shared_ptr<Engine::Material> knit,
                      std::shared_ptr<Engine::Material> newDots, std::shared_ptr<Engine::Material> other);

    // Three new materials (for layers 0 to 2), copies of the rope skin's source with each its
    // line height; kept as the last made set (the previous set stays with whoever uses it).
    std::array<std::shared_ptr<Engine::Material>, 3> CreateManikinMaterials(
        int ropeSkin, const ManikinQuestionHeightsConfig* questionHeightsConfig);
    const std::array<std::shared_ptr<Engine::Material>, 3>& CachedMaterials() const { return _cachedMaterials; }

private:
    std::shared_ptr<Engine::Material> _materialBaseLayer;
    std::shared_ptr<Engine::Material> _materialKnit;
    std::shared_ptr<Engine::Material> _materialNewDots;
    std::shared_ptr<Engine::Material> _materialOther;
    std::array<std::shared_ptr<Engine::Material>, 3> _cachedMaterials;
};

}  // namespace Woolvane
