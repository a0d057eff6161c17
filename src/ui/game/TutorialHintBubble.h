#pragma once
// A hint of the tutorial: a cream speech bubble with an ink outline whose tail, at TailX of its
// top edge, points up at the spot it stands on; its text is a Text on a child object. Never a
// raycast target.
#include "engine/ui/Graphic.h"

namespace Woolvane {

class TutorialHintBubble : public Engine::Graphic {
public:
    static constexpr float TailHeight = 14.f;  // canvas units, above the rectangle
    static constexpr float TailX = 0.8f;       // of the width

    void Awake() override;

    bool Raycast(Engine::Vector2, const Engine::Camera*) const override { return false; }
    void Draw(Engine::Renderer& renderer) const override;
};

}  // namespace Woolvane
