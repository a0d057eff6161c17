#pragma once
// An edge line around one base layer's shell: a solid line, or a row of dots for a "Dotted"
// shader (the next slot of the extra manikin to open), in its material's "_Color".
#include "engine/RenderComponent.h"
#include "kit/KnitBand.h"

namespace Woolvane {

class KnitEdgeLineRenderer : public Engine::RenderComponent {
public:
    const KnitBand& Band() const { return _band; }
    void SetBand(const KnitBand& band) { _band = band; }
    bool IsDottedLook() const;

    void Draw(const Engine::DrawContext& context) override;

private:
    KnitBand _band;
};

}  // namespace Woolvane
