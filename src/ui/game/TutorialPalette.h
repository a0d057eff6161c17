#pragma once
// The colours of the tutorial's pointer, hints and thread line: the game's knitted look.
#include "framework/UIStyle.h"

namespace Woolvane::TutorialPalette {

using UIStyle::Accent;
using UIStyle::AccentDark;
using UIStyle::Ink;
using UIStyle::Shadow;
using UIStyle::Stitch;
using UIStyle::Wool;

}  // namespace Woolvane::TutorialPalette
