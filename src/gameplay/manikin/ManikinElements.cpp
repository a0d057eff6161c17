/*
 * Shows the layers of the colour stack as meshes and prepares their knot elements, hidden but
 * already in the layer's material. The corner indexes tie the two together: entries i and i + 1
 * bound the elements of layer i, both in set-up and in the range GetIndexes hands out. Selection
 * goes to the outline found during set-up, so it does nothing before that.
 */
#include "gameplay/manikin/ManikinElements.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "gameplay/manikin/IColorPalette.h"
#include "gameplay/manikin/ManikinDump.h"
#include "gameplay/rules/Rules.h"

namespace Woolvane {

namespace {
using Rules::EmptyColorId;
using Rules::LockedColorId;
}  // namespace

namespace {

std::vector<Engine::RenderComponent*> Live(const std::vector<Engine::Handle<Engine::RenderComponent>>& handles) {
    std::vector<Engine::RenderComponent*> out;
    out.reserve(handles.size());
    // Destroyed renderers stay in the list as null, which keeps positions in step with the corner
    // indexes.
    for (const auto& h : handles) out.push_back(h.Get());
    return out;
}

}  // namespace

std::vector<Engine::RenderComponent*> ManikinElements::GetElements() const { return Live(_elements); }

std::vector<Engine::RenderComponent*> ManikinElements::GetLayers() const { return Live(_layerRenderers); }

void ManikinElements::GetIndexes(int32_t bottomSegmentIndex, int32_t topSegmentIndex, int32_t& resultElementIndexA,
                                 int32_t& resultElementIndexB) const {
    auto at = [&](int32_t i) {
        return i >= 0 && static_cast<size_t>(i) < _cornerIndexes.size() ? _cornerIndexes[static_cast<size_t>(i)] : 0;
    };
    resultElementIndexA = at(bottomSegmentIndex);
    // With corners 0, 10, 20, 30, 40, layers 1 to 2 give 10 and 30; an index outside the list
    // gives 0.
    resultElementIndexB = at(topSegmentIndex + 1);
}

void ManikinElements::DoSetupView() {
    _outline = GetGameObject()->GetComponentInChildren<Outline>(true);
    const auto& colors = CurrentColors();
    for (size_t i = 0; i < colors.size(); ++i) {
        const int32_t c = colors[i];
        // A locked slot (-1) has no palette material: its mesh shows with the template's own.
        std::shared_ptr<Engine::Material> material =
            (Palette() && c != LockedColorId) ? Palette()->GetMaterial(c) : nullptr;
        if (i < _layerRenderers.size()) {
            if (Engine::RenderComponent* mesh = _layerRenderers[i].Get()) {
                mesh->GetGameObject()->SetActive(c != EmptyColorId);
                if (material) mesh->SetSharedMaterial(material);
            }
        }
        // Without a closing corner the layer has no element range; its mesh has already been set
        // above.
        if (i + 1 >= _cornerIndexes.size()) continue;
        int32_t from = std::max(0, _cornerIndexes[i]);
        // The end corner is included, so neighbouring layers overlap by one: with corners 0, 10,
        // 20, element 10 is visited for layer 0 and again for layer 1, whose material wins if it
        // has one. The clamp covers a last corner equal to the element count.
        int32_t to = std::min<int32_t>(_cornerIndexes[i + 1], static_cast<int32_t>(_elements.size()) - 1);
        for (int32_t e = from; e <= to; ++e) {
            Engine::RenderComponent* element = _elements[static_cast<size_t>(e)].Get();
            if (!element) continue;
            element->GetGameObject()->SetActive(false);
            if (material) element->SetSharedMaterial(material);
        }
    }
}

void ManikinElements::DoSelect() {
    if (Outline* outline = _outline.Get()) outline->DrawOutline(true);
}

void ManikinElements::DoUnSelect() {
    if (Outline* outline = _outline.Get()) outline->DrawOutline(false);
}

void ManikinElements::DumpFields(nlohmann::json& fields) const {
    Manikin::DumpFields(fields);
    DumpManikinIndexAndColors(*this, fields);
}

}  // namespace Woolvane
