#pragma once
// The colours of the tutorial's pointer, hints and thread line: cream wool, ink outlines and a
// coral accent, the game's knitted look.
#include "engine/Math.h"

namespace Woolvane::TutorialPalette {

inline constexpr Engine::Color Wool{1.f, 0.95f, 0.88f, 1.f};
inline constexpr Engine::Color Stitch{0.85f, 0.74f, 0.66f, 1.f};
inline constexpr Engine::Color Ink{0.23f, 0.20f, 0.30f, 1.f};
inline constexpr Engine::Color Shadow{0.23f, 0.20f, 0.30f, 0.22f};
inline constexpr Engine::Color Accent{0.93f, 0.42f, 0.45f, 1.f};
inline constexpr Engine::Color AccentDark{0.78f, 0.30f, 0.35f, 1.f};

}  // namespace Woolvane::TutorialPalette
