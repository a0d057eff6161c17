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
    static constexpr const char* unknown = "?";
    static constexpr std::pair<Engine::Ease, const char*> rows[] = {
        {Engine::Ease::Linear, "Linear"},
        {Engine::Ease::InQuad, "InQuad"},
        {Engine::Ease::OutQuad, "OutQuad"},
        {Engine::Ease::InOutQuad, "InOutQuad"},
        {Engine::Ease::InCubic, "InCubic"},
        {Engine::Ease::OutCubic, "OutCubic"},
        {Engine::Ease::InOutCubic, "InOutCubic"},
        {Engine::Ease::InSine, "InSine"},
        {Engine::Ease::OutSine, "OutSine"},
        {Engine::Ease::InOutSine, "InOutSine"},
        {Engine::Ease::InBack, "InBack"},
        {Engine::Ease::OutBack, "OutBack"},
        {Engine::Ease::InOutBack, "InOutBack"},
    };
};
