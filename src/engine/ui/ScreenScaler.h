#pragma once
// Chooses the scale factor (pixels per canvas unit) of the canvas on the same object.
// ConstantPixelSize: the factor set. ScaleWithScreenSize: the screen measured against a reference
// resolution, width and height blended by MatchWidthOrHeight (0: width decides, 1: height decides) on a
// logarithmic scale, so a screen twice as wide and half as tall scales by 1 at 0.5.
#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class ScreenScaler : public Cloneable<ScreenScaler> {
public:
    void OnEnable() override { Apply(); }
    void OnDisable() override { Apply(); }

    // The setters resize the canvas at once.
    ScaleMode UiScaleMode() const { return _mode; }
    void SetUiScaleMode(ScaleMode mode);
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float f);
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 r);
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float m);

    // The factor for a canvas covering this many pixels. Never zero or negative.
    float ComputeScaleFactor(Vector2 screenSize) const;

    void DumpFields(nlohmann::json& fields) const override;

private:
    void Apply() const;

    ScaleMode _mode = ScaleMode::ConstantPixelSize;
    float _scaleFactor = 1.f;
    Vector2 _referenceResolution{1080.f, 1920.f};
    float _match = 0.f;
};

}  // namespace Engine
