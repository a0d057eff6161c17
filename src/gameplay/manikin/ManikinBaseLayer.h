#pragma once
// The base shell under one thread layer and its edge lines.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Object.h"
#include "engine/RenderComponent.h"
#include "gameplay/manikin/IManikinBaseLayer.h"

namespace Woolvane {

class ManikinBaseLayer : public Engine::Component, public IManikinBaseLayer {
public:
    void SetLayer(Engine::RenderComponent* layer) { _layer = layer; }
    Engine::RenderComponent* Layer() const { return _layer.Get(); }
    void SetLines(std::vector<Engine::Handle<Engine::RenderComponent>> lines) { _lines = std::move(lines); }
    const std::vector<Engine::Handle<Engine::RenderComponent>>& Lines() const { return _lines; }

    // Shows or hides every line object.
    void ShowLine(bool status) override;
    // Every line takes that material.
    void SetLineMaterial(std::shared_ptr<Engine::Material> material) override;
    // The shell's material (what the manikin sets).
    void SetShellMaterial(std::shared_ptr<Engine::Material> material) override;
    void SetLayerMaterial(std::shared_ptr<Engine::Material> material) { SetShellMaterial(std::move(material)); }

private:
    Engine::Handle<Engine::RenderComponent> _layer;
    std::vector<Engine::Handle<Engine::RenderComponent>> _lines;
};

}  // namespace Woolvane
