#pragma once
// The yarn of one thread layer: a band of the body knitted stitch by stitch. It reads its
// material the way the layer's shader does:
//   "_Color"        thread colour ("Question" shaders draw a neutral grey instead)
//   "_Height"       knots shown, counted in knitting order from the layer's first knot
//   "_OutlineWidth" / "_Color0"  selection outline (drawn by "...Outline" shaders)
//   "_FX"           arrival pulse, 0..1: the yarn glows and swells a little
//   "_AddFX"        flash, 0..1: the yarn turns towards white
// The knots come from the KnotsPos on the same object, else from the band itself.
#include <optional>
#include <vector>

#include "engine/RenderComponent.h"
#include "kit/KnitBand.h"
#include "kit/KnitCanvas.h"

namespace Woolvane {

class KnitLayerRenderer : public Engine::RenderComponent {
public:
    static constexpr Engine::Color QuestionColor{0.64f, 0.65f, 0.69f, 1.f};

    const KnitBand& Band() const { return _band; }
    void SetBand(const KnitBand& band) { _band = band; }
    KnitStitch Stitch() const { return _stitch; }
    void SetStitch(KnitStitch stitch) { _stitch = stitch; }

    // The thread colour drawn now (grey for a question material), before flash and pulse.
    Engine::Color ThreadColor() const;
    // Knots drawn now.
    int ShownKnots() const;
    bool IsQuestionLook() const;
    bool IsOutlineLook() const;

    void Draw(const Engine::DrawContext& context) override;
    std::optional<Engine::Rect> WorldBounds() const override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    const std::vector<Engine::Vector3>& Knots() const;

    KnitBand _band;
    KnitStitch _stitch = KnitStitch::Knit;
    mutable std::vector<Engine::Vector3> _ownKnots;
    mutable bool _ownKnotsMade = false;
};

}  // namespace Woolvane
