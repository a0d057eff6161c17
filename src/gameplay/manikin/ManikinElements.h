#pragma once
// The manikin view whose layers are each one mesh plus a row of separate knot elements, which
// the element pipeline shows and hides one by one during a transfer.
#include <vector>

#include "engine/Object.h"
#include "engine/RenderComponent.h"
#include "gameplay/manikin/Manikin.h"
#include "gameplay/manikin/Outline.h"

namespace Woolvane {

class ManikinElements : public Manikin {
public:
    std::vector<Engine::RenderComponent*> GetElements() const override;
    std::vector<Engine::RenderComponent*> GetLayers() const override;
    // (first element of the bottom layer, entry top + 1 of the corner indexes).
    void GetIndexes(int32_t bottomSegmentIndex, int32_t topSegmentIndex, int32_t& resultElementIndexA,
                    int32_t& resultElementIndexB) const override;

    // Template values.
    void SetLayerRenderers(std::vector<Engine::Handle<Engine::RenderComponent>> renderers) {
        _layerRenderers = std::move(renderers);
    }
    void SetElements(std::vector<Engine::Handle<Engine::RenderComponent>> elements) { _elements = std::move(elements); }
    // Entry k: the first element of layer k; one more entry than layers.
    void SetCornerIndexes(std::vector<int32_t> indexes) { _cornerIndexes = std::move(indexes); }
    const std::vector<int32_t>& CornerIndexes() const { return _cornerIndexes; }

    void DumpFields(nlohmann::json& fields) const override;

protected:
    void DoSetupView() override;
    void DoSelect() override;
    void DoUnSelect() override;

private:
    std::vector<Engine::Handle<Engine::RenderComponent>> _layerRenderers;
    std::vector<Engine::Handle<Engine::RenderComponent>> _elements;
    std::vector<int32_t> _cornerIndexes;
    Engine::Handle<Outline> _outline;
};

}  // namespace Woolvane
