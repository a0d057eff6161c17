#pragma once
// The manikin view whose thread layers are knitted knot by knot (ManikinLayerV3 each): the
// shader pipeline fills and empties them by height, pulses arriving layers and reveals hidden
// layers with a flash.
#include <vector>

#include "engine/Object.h"
#include "gameplay/manikin/Manikin.h"
#include "gameplay/manikin/ManikinLayerV3.h"
#include "gameplay/manikin/ManikinQuestionLayerMarks.h"

namespace Woolvane {

class ManikinElementsShaderV3 : public Manikin {
public:
    bool IsShaderPipelineV3() const override { return true; }
    Engine::Color GetLayerColor(int32_t layerIndex) const override;

    // Sum of the knots of the layers from..to (inclusive).
    int GetKnotsCountOnLayers(int fromLayerIndex, int toLayerIndex) const;
    // The layer takes the palette's material for colorId, full or empty, and its mesh is shown
    // or hidden.
    void SetupLayerMaterial(int layerIndex, int colorId, bool fillT, bool isEnableMeshRenderer);
    Engine::Vector3 GetPositionFromFillState(int layerIndex) const;
    // value true: the arrival pulse starts on layers from..to; false does nothing.
    void EnableTransitionFxByLayers(bool value, int fromLayerIndex, int toLayerIndex);
    // Empties the layers above the one holding knot fillKnotValue (counted from layer b).
    void FillEmptyLayers(int fromBottomLayerIndex, int fillKnotValue);
    // Fills fillKnotValue knots from layer b upwards; currentKnotPosition is the knot just above
    // them ((0, 0, 0) when the value runs past the top layer).
    void Fill(int fromBottomLayerIndex, int fillKnotValue, Engine::Vector3& currentKnotPosition, bool isEnableFx);

    // Template values.
    const std::vector<Engine::Handle<ManikinLayerV3>>& ManikinLayers() const { return _manikinLayers; }
    void SetManikinLayers(std::vector<Engine::Handle<ManikinLayerV3>> layers) { _manikinLayers = std::move(layers); }
    // The question marks of each layer, bottom first (revealed with a burst).
    void SetLayerMarks(std::vector<Engine::Handle<ManikinQuestionLayerMarks>> marks) { _layerMarks = std::move(marks); }

    void Update() override;
    void DumpFields(nlohmann::json& fields) const override;

protected:
    void DoSetupView() override;
    void DoSelect() override;
    void DoUnSelect() override;
    void DoSetLayerAsQuestion(int32_t index, const std::shared_ptr<Engine::Material>& layerMaterial) override;
    void DoSetLayerAsNoQuestion(int32_t index) override;

private:
    ManikinLayerV3* Layer(int index) const;

    std::vector<Engine::Handle<ManikinLayerV3>> _manikinLayers;
    std::vector<Engine::Handle<ManikinQuestionLayerMarks>> _layerMarks;
};

}  // namespace Woolvane
