/*
 * Pushes visibility and materials onto the renderers of one base shell through handles; a part
 * whose handle reads null is passed over.
 */
#include "gameplay/manikin/ManikinBaseLayer.h"

#include "engine/GameObject.h"

namespace Woolvane {

void ManikinBaseLayer::ShowLine(bool status) {
    for (auto& line : _lines) {
        if (Engine::RenderComponent* renderer = line.Get()) renderer->GetGameObject()->SetActive(status);
    }
}

void ManikinBaseLayer::SetLineMaterial(std::shared_ptr<Engine::Material> material) {
    for (auto& line : _lines) {
        // Passed by copy, not moved, because the same material goes to the lines that follow.
        if (Engine::RenderComponent* renderer = line.Get()) renderer->SetSharedMaterial(material);
    }
}

void ManikinBaseLayer::SetShellMaterial(std::shared_ptr<Engine::Material> material) {
    if (Engine::RenderComponent* renderer = _layer.Get()) renderer->SetSharedMaterial(std::move(material));
}

}  // namespace Woolvane
