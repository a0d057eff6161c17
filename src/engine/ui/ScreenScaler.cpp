/*
 * Derives a canvas's scale factor from the settings and a screen size, and calls UpdateRect on the
 * sibling Canvas whenever a setter stores a new value.
 */
#include "engine/ui/ScreenScaler.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void ScreenScaler::Apply() const {
    if (GameObject* o = GetGameObject())
        if (auto* canvas = o->GetComponent<Canvas>()) canvas->UpdateRect();
}

void ScreenScaler::SetUiScaleMode(ScaleMode mode) {
    _mode = mode;
    Apply();
}

void ScreenScaler::SetScaleFactor(float f) {
    _scaleFactor = f;
    Apply();
}

void ScreenScaler::SetReferenceResolution(Vector2 r) {
    _referenceResolution = r;
    Apply();
}

void ScreenScaler::SetMatchWidthOrHeight(float m) {
    _match = Mathf::Clamp01(m);
    Apply();
}

float ScreenScaler::ComputeScaleFactor(Vector2 screenSize) const {
    float factor = _scaleFactor;
    if (_mode == ScaleMode::ScaleWithScreenSize) {
        // A zero or negative size gives a ratio without a usable logarithm, so the result is 1
        // before any is taken.
        if (_referenceResolution.x <= 0 || _referenceResolution.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0)
            return 1.f;
        float logWidth = std::log2(screenSize.x / _referenceResolution.x);
        float logHeight = std::log2(screenSize.y / _referenceResolution.y);
        // Blending logarithms gives a weighted geometric mean: ratios 4 and 1 at match 0.5 become
        // 2 and 0, halfway is 1, and exp2(1) gives 2, not 2.5.
        factor = std::exp2(logWidth + (logHeight - logWidth) * _match);
    }
    // NaN, infinity and tiny or negative factors end as 1.
    return std::isfinite(factor) && factor > 1e-4f ? factor : 1.f;
}

void ScreenScaler::DumpFields(nlohmann::json& fields) const {
    fields["uiScaleMode"] = _mode == ScaleMode::ConstantPixelSize ? "ConstantPixelSize" : "ScaleWithScreenSize";
    fields["scaleFactor"] = _scaleFactor;
    fields["referenceResolution"] = {_referenceResolution.x, _referenceResolution.y};
    fields["matchWidthOrHeight"] = _match;
}

}  // namespace Engine
