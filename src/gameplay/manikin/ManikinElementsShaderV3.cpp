/*
 * Drives a manikin whose layers fill knot by knot. Set-up gives the layers materials matching the
 * colour stack; Fill and FillEmptyLayers then turn a knot count into layer heights by walking
 * upwards from a starting layer and spending the count on one layer after another. Materials,
 * outlines, heights and pulses are handed to the layer objects, and Update advances the pulses.
 * Absent or destroyed layers are passed over, so they add no knots and use up none of the count.
 */
#include "gameplay/manikin/ManikinElementsShaderV3.h"

#include <nlohmann/json.hpp>

#include "gameplay/manikin/IColorPalette.h"
#include "gameplay/manikin/ManikinDump.h"
#include "gameplay/rules/Rules.h"

namespace Woolvane {

namespace {
using Rules::EmptyColorId;
using Rules::LockedColorId;
}  // namespace

ManikinLayerV3* ManikinElementsShaderV3::Layer(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _manikinLayers.size()) return nullptr;
    return _manikinLayers[static_cast<size_t>(index)].Get();
}

void ManikinElementsShaderV3::DoSetupView() {
    const auto& colors = CurrentColors();
    for (size_t i = 0; i < colors.size(); ++i) {
        ManikinLayerV3* layer = Layer(static_cast<int>(i));
        if (!layer) continue;
        layer->SetManikinShadersConfig(ShadersConfig());
        const int32_t c = colors[i];
        const bool coloured = c != EmptyColorId && c != LockedColorId;
        // Empty and locked slots both ask for the empty colour's material, since -1 has none of
        // its own; they start unfilled with the mesh off.
        auto material = Palette() ? Palette()->GetMaterial(coloured ? c : EmptyColorId) : nullptr;
        layer->SetupMaterial(material, coloured);
        layer->EnableMeshRenderer(coloured);
    }
}

Engine::Color ManikinElementsShaderV3::GetLayerColor(int32_t layerIndex) const {
    ManikinLayerV3* layer = Layer(layerIndex);
    return layer ? layer->GetColor() : Manikin::GetLayerColor(layerIndex);
}

int ManikinElementsShaderV3::GetKnotsCountOnLayers(int fromLayerIndex, int toLayerIndex) const {
    int sum = 0;
    // A reversed range, with from above to, gives 0.
    for (int i = fromLayerIndex; i <= toLayerIndex; ++i) {
        if (ManikinLayerV3* layer = Layer(i)) sum += layer->KnotsCount();
    }
    return sum;
}

// Changes the look only: the colour stack is left alone, so the colour shown can differ from the
// stored one.
void ManikinElementsShaderV3::SetupLayerMaterial(int layerIndex, int colorId, bool fillT, bool isEnableMeshRenderer) {
    ManikinLayerV3* layer = Layer(layerIndex);
    if (!layer) return;
    layer->SetupMaterial(Palette() ? Palette()->GetMaterial(colorId) : nullptr, fillT);
    layer->EnableMeshRenderer(isEnableMeshRenderer);
}

Engine::Vector3 ManikinElementsShaderV3::GetPositionFromFillState(int layerIndex) const {
    ManikinLayerV3* layer = Layer(layerIndex);
    return layer ? layer->GetCurrentKnotPosition() : Engine::Vector3{};
}

void ManikinElementsShaderV3::EnableTransitionFxByLayers(bool value, int fromLayerIndex, int toLayerIndex) {
    // False does not stop a pulse already running; it leaves the layers as they are.
    if (!value) return;
    for (int i = fromLayerIndex; i <= toLayerIndex; ++i) {
        if (ManikinLayerV3* layer = Layer(i)) layer->SetFxScale(1.f);
    }
}

void ManikinElementsShaderV3::FillEmptyLayers(int fromBottomLayerIndex, int fillKnotValue) {
    int sum = 0;
    bool passed = fillKnotValue <= 0;  // with nothing to fill every layer from b on empties
    for (int i = fromBottomLayerIndex; i < static_cast<int>(_manikinLayers.size()); ++i) {
        ManikinLayerV3* layer = Layer(i);
        if (!layer) continue;
        if (passed) {
            layer->SetHeightNormalized(false);
            continue;
        }
        sum += layer->KnotsCount();
        // The layer that crosses the count keeps its height and only those above it are emptied:
        // with 10 knots per layer and a count of 15 from layer 0, layer 1 brings the sum to 20, so
        // emptying begins at layer 2.
        if (sum > fillKnotValue) passed = true;
    }
}

void ManikinElementsShaderV3::Fill(int fromBottomLayerIndex, int fillKnotValue, Engine::Vector3& currentKnotPosition,
                                   bool isEnableFx) {
    currentKnotPosition = {};
    int v = fillKnotValue;
    for (int i = fromBottomLayerIndex; i < static_cast<int>(_manikinLayers.size()); ++i) {
        ManikinLayerV3* layer = Layer(i);
        if (!layer) continue;
        // With 10 knots per layer and a count of 25 from layer 0, two layers become full and the
        // third gets height 5. The test is strict, so a count of 10 ends on layer 0 at height 10
        // and does not go on to layer 1.
        if (v - layer->KnotsCount() > 0) {
            layer->SetHeightNormalized(true);
            v -= layer->KnotsCount();
            continue;
        }
        layer->SetHeight(v);
        if (isEnableFx) layer->SetFxScale(1.f);
        currentKnotPosition = layer->GetCurrentKnotPosition();
        return;
    }
}

void ManikinElementsShaderV3::Update() {
    for (auto& handle : _manikinLayers) {
        if (ManikinLayerV3* layer = handle.Get()) layer->FxTick();
    }
}

void ManikinElementsShaderV3::DoSelect() {
    for (auto& handle : _manikinLayers) {
        if (ManikinLayerV3* layer = handle.Get()) layer->ResolveOutlineMaterial(true);
    }
}

void ManikinElementsShaderV3::DoUnSelect() {
    for (auto& handle : _manikinLayers) {
        if (ManikinLayerV3* layer = handle.Get()) layer->ResolveOutlineMaterial(false);
    }
}

void ManikinElementsShaderV3::DoSetLayerAsQuestion(int32_t index, const std::shared_ptr<Engine::Material>& material) {
    if (ManikinLayerV3* layer = Layer(index)) layer->SetQuestionMaterial(material);
}

void ManikinElementsShaderV3::DoSetLayerAsNoQuestion(int32_t index) {
    ManikinLayerV3* layer = Layer(index);
    if (!layer) return;
    std::vector<Engine::Handle<Engine::RenderComponent>> marks;
    if (index >= 0 && static_cast<size_t>(index) < _layerMarks.size()) {
        if (const ManikinQuestionLayerMarks* layerMarks = _layerMarks[static_cast<size_t>(index)].Get()) {
            marks = layerMarks->GoMarks();
        }
    }
    // A layer without marks still gets this call, with an empty list.
    layer->SetColorMaterial(marks);
}

void ManikinElementsShaderV3::DumpFields(nlohmann::json& fields) const {
    Manikin::DumpFields(fields);
    DumpManikinIndexAndColors(*this, fields);
    nlohmann::json fills = nlohmann::json::array();
    for (const auto& handle : _manikinLayers) {
        const ManikinLayerV3* layer = handle.Get();
        // A destroyed layer is written as 0 rather than left out, so positions in the array match
        // layer indexes.
        fills.push_back(layer ? layer->CurrentFillValue() : 0);
    }
    fields["layerFills"] = fills;
}

}  // namespace Woolvane
