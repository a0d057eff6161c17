#pragma once
// The knitting needle at the drawing's object: a long wooden needle whose tip sits in the loop
// being worked.
#include "engine/RenderComponent.h"

namespace Woolvane {

class KnitNeedleRenderer : public Engine::RenderComponent {
public:
    void Draw(const Engine::DrawContext& context) override;
    bool ReusesDrawing() const override { return true; }
};

}  // namespace Woolvane
