#pragma once
// The tutorial's hand: a knitted mitten with its index finger out, cream wool with stitch marks
// and a ribbed coral cuff, drawn from shapes. The fingertip is the rectangle's pivot, so the hand
// points where its object stands. Press (0..1) squeezes the hand towards the fingertip as it
// taps; Ripple (0..1) grows a ring round the fingertip, none below 0. Never a raycast target, so
// presses go through it to the manikins below.
#include <nlohmann/json_fwd.hpp>

#include "engine/ui/Graphic.h"

namespace Woolvane {

class TutorialHandGraphic : public Engine::Graphic {
public:
    // The drawing's size in canvas units (the rectangle is made this size); the fingertip lies at
    // PivotX of the width, at the top.
    static constexpr float Width = 96.f;
    static constexpr float Height = 170.f;
    static constexpr float PivotX = 0.3f;

    void Awake() override;

    float Press() const { return _press; }
    void SetPress(float value) { _press = value; }
    float Ripple() const { return _ripple; }
    void SetRipple(float value) { _ripple = value; }

    bool Raycast(Engine::Vector2, const Engine::Camera*) const override { return false; }
    void Draw(Engine::Renderer& renderer) const override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    float _press = 0.f;
    float _ripple = -1.f;
};

}  // namespace Woolvane
