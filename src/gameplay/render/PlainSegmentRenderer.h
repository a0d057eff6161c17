#pragma once
// One plain segment of a cube-drawn manikin: a smooth band in its material's "_Color" with a
// darker rim and a highlight, no stitches.
#include <optional>

#include "engine/RenderComponent.h"
#include "kit/KnitBand.h"

namespace Woolvane {

class PlainSegmentRenderer : public Engine::RenderComponent {
public:
    const KnitBand& Band() const { return _band; }
    void SetBand(const KnitBand& band) { _band = band; }

    void Draw(const Engine::DrawContext& context) override;
    std::optional<Engine::Rect> WorldBounds() const override;

private:
    KnitBand _band;
};

}  // namespace Woolvane
