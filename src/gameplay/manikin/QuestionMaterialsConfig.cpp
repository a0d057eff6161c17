/*
 * Builds the three hidden-layer materials of a level from the source that fits the rope skin and
 * the line heights of the manikin skin. Missing input never stops it: each gap is logged and the
 * caller still gets three usable pointers.
 */
#include "gameplay/manikin/QuestionMaterialsConfig.h"

#include <string>

#include "engine/Log.h"
#include "gameplay/manikin/ManikinQuestionHeightsConfig.h"

namespace Woolvane {

const QuestionMaterialsConfig::Materials& QuestionMaterialsConfig::CreateManikinMaterials(
    RopeType ropeSkin, const ManikinQuestionHeightsConfig* questionHeightsConfig) {
    for (auto& material : _cachedMaterials) material.reset();

    const std::shared_ptr<Engine::Material>& source = ropeSkin == RopeType::NewDots ? _materialNewDots
                                                      : ropeSkin == RopeType::Knit  ? _materialKnit
                                                                                    : _materialOther;
    if (!source)
        Engine::Log::Warning("Question layers: no question material for rope skin " +
                             std::to_string(static_cast<int>(ropeSkin)) + "; using a plain material");
    // No config counts as zero heights, so the loop below never reads through a null pointer.
    const size_t heightsCount = questionHeightsConfig ? questionHeightsConfig->Heights.size() : 0;
    if (heightsCount < MaterialsCount)
        Engine::Log::Warning("Question layers: the manikin skin gives " + std::to_string(heightsCount) +
                             " question line heights of " + std::to_string(MaterialsCount));

    for (int k = 0; k < MaterialsCount; ++k) {
        // Each layer needs its own instance: the height is set per material, and a shared one
        // would end with the last height written.
        auto material = source ? source->Instance() : std::make_shared<Engine::Material>();
        if (static_cast<size_t>(k) < heightsCount)
            material->SetFloat(ColorLineHeightProperty, questionHeightsConfig->Heights[static_cast<size_t>(k)]);
        _cachedMaterials[static_cast<size_t>(k)] = std::move(material);
    }
    return _cachedMaterials;
}

}  // namespace Woolvane
