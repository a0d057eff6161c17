/*
 * Holds the source materials of hidden layers and makes per-layer copies of them. CreateDefault
 * fills a ready set and SetMaterials replaces all four sources at once. CreateManikinMaterials
 * then picks a source by rope skin and returns three copies that differ in line height, while the
 * base-layer material is handed out shared, not copied.
 */
#include "gameplay/QuestionMaterialsConfig.h"

#include "gameplay/ManikinQuestionHeightsConfig.h"

namespace Woolvane {

QuestionMaterialsConfig QuestionMaterialsConfig::CreateDefault() {
    auto make = [](const char* shader, Engine::Color color) {
        auto material = std::make_shared<Engine::Material>(shader);
        material->SetMainColor(color);
        return material;
    };
    QuestionMaterialsConfig config;
    config.SetMaterials(make("Woolvane/Felt", {0.5f, 0.51f, 0.55f}),
                        make("Woolvane/KnitQuestion", {0.64f, 0.65f, 0.69f}),
                        make("Woolvane/DotsQuestion", {0.64f, 0.65f, 0.69f}),
                        make("Woolvane/RopeQuestion", {0.64f, 0.65f, 0.69f}));
    return config;
}

void QuestionMaterialsConfig::SetMaterials(std::shared_ptr<Engine::Material> baseLayer,
                                           std::shared_ptr<Engine::Material> knit,
                                           std::shared_ptr<Engine::Material> newDots,
                                           std::shared_ptr<Engine::Material> other) {
    _materialBaseLayer = std::move(baseLayer);
    _materialKnit = std::move(knit);
    _materialNewDots = std::move(newDots);
    _materialOther = std::move(other);
}

std::array<std::shared_ptr<Engine::Material>, 3> QuestionMaterialsConfig::CreateManikinMaterials(
    int ropeSkin, const ManikinQuestionHeightsConfig* questionHeightsConfig) {
    _cachedMaterials = {};
    // Skin 4 takes the dots source and skin 0 the knit one; every other number falls to the rope
    // source.
    const std::shared_ptr<Engine::Material>& source = ropeSkin == NewDotsRopeSkin ? _materialNewDots
                                                      : ropeSkin == KnitRopeSkin  ? _materialKnit
                                                                                  : _materialOther;
    std::array<std::shared_ptr<Engine::Material>, 3> materials;
    for (int k = 0; k < 3; ++k) {
        // Each layer needs its own instance, since the height set below would otherwise show on
        // all three. A null source gives a blank material, so there is still an object to write
        // the height to.
        materials[static_cast<size_t>(k)] = source ? source->Instance() : std::make_shared<Engine::Material>();
        float height = questionHeightsConfig ? questionHeightsConfig->HeightAt(k) : 0.f;
        materials[static_cast<size_t>(k)]->SetFloat(ColorLineHeightProperty, height);
    }
    _cachedMaterials = materials;
    return materials;
}

}  // namespace Woolvane
