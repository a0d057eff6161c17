#pragma once
// Easing functions: how a tween's progress (0..1 in time) maps to progress in value.
#include <utility>

#include "engine/EnumNames.h"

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

// ToString gives the ease's name ("OutSine"), "?" for a number that names none.

}  // namespace Engine

template <>
struct Engine::EnumNames<Engine::Ease> {
    using Ease = Engine::Ease;
    static constexpr const char* unknown = "?";
    static constexpr std::pair<Ease, const char*> rows[] = {
        {Ease::Linear, "Linear"}, {Ease::InQuad, "InQuad"}, {Ease::OutQuad, "OutQuad"}, {Ease::InOutQuad, "InOutQuad"},
        {Ease::InCubic, "InCubic"}, {Ease::OutCubic, "OutCubic"}, {Ease::InOutCubic, "InOutCubic"},
        {Ease::InSine, "InSine"}, {Ease::OutSine, "OutSine"}, {Ease::InOutSine, "InOutSine"}, {Ease::InBack, "InBack"},
        {Ease::OutBack, "OutBack"}, {Ease::InOutBack, "InOutBack"},
    };
};
