/*
 * Both calls go straight to SceneControl's static functions, keeping no state.
 */
#include "app/SceneSwitch.h"

#include "app/SceneControl.h"

namespace Woolvane {

void SceneSwitch::LoadMeta() { SceneControl::LoadMeta(); }

void SceneSwitch::LoadMainScene() { SceneControl::UnloadMeta(); }

}  // namespace Woolvane
