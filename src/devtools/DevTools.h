#pragma once
// What a developer build adds to the game: the debug console in the main scene, the developer
// scenes (--scene) and their flags, and the input script's `debug` lines. main() calls Setup
// only when the build carries the developer tools.
#include "engine/Runner.h"

namespace Woolvane::DevTools {

// Adds the developer scenes' flags, their --help lines and the runner of `debug` lines.
void Setup(Engine::GameSetup& setup);
// Registers the developer scenes and the main scene with the console over it.
void RegisterScenes();

}  // namespace Woolvane::DevTools
