#pragma once
// The knitting mode's objects in the main scene, under the given parent (the application
// object, which loads the service):
//   MetaKnitService        the service, with the suit-switch animator
//     Content              shown only in the mode: the rope lives here
//       SuitContainer      parent of the suit being knitted
//       CoilContainer      the coil and its yarn ball; the tutorial hand's spot
// The mode's camera looks at them from (0, 0, -1) with an orthographic size of 1.6.
#include "engine/GameObject.h"
#include "meta/metaknit/MetaKnitConfig.h"

namespace Woolvane::MetaKnitScene {

inline constexpr float SuitContainerY = 0.2f;
inline constexpr float CoilY = -1.08f;
// The switch: the finished suit swells and shrinks away, the next one pops up in its place.
inline constexpr float SwitchDuration = 1.2f;
inline constexpr float SwitchChangeAt = 0.55f;

Engine::GameObject* Build(Engine::GameObject* parent, MetaKnitConfig config);

}  // namespace Woolvane::MetaKnitScene
