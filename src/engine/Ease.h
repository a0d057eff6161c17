#pragma once
// Easing functions: how a tween's progress (0..1 in time) maps to progress in value.
namespace Engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
};

// The eased value of t in [0, 1]: 0 at 0 and 1 at 1; the back eases overshoot in between.
float EaseEvaluate(Ease ease, float t);

const char* ToString(Ease ease);

}  // namespace Engine
