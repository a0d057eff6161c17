#pragma once
// Keeps its object's rectangle at an aspect ratio (width / height): the width sets the height, the height
// sets the width, or the rectangle fits inside (FitInParent) or covers (EnvelopeParent) the parent's
// rectangle, centred. Runs in the canvases' layout pass or at once through SetLayout.
#include <nlohmann/json_fwd.hpp>

#include "engine/Changes.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace Engine {

class RectLayout;

enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

class RatioFitter : public Cloneable<RatioFitter> {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    AspectMode GetAspectMode() const { return _mode; }
    void SetAspectMode(AspectMode mode) {
        _mode = mode;
        SetLayout();
        Changes::Bump();
    }
    float AspectRatio() const { return _ratio; }
    void SetAspectRatio(float ratio);

    void SetLayout();

    void DumpFields(nlohmann::json& fields) const override;

private:
    CachedComponent<RectLayout> _rect;
    AspectMode _mode = AspectMode::None;
    float _ratio = 1.f;
};

}  // namespace Engine
