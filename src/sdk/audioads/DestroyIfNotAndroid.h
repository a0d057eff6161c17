#pragma once
// Marks scene objects that only the phone build keeps. This game is that build: the component
// has no fields and does nothing.
#include "engine/Component.h"

namespace Woolvane {

class DestroyIfNotAndroid : public Engine::Component {};

}  // namespace Woolvane
