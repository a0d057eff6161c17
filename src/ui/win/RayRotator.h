#pragma once
// Turns the rays behind a prize: the accumulated angles grow by `speed` degrees a second of game
// time, and the object's world rotation is set from them.
#include "engine/Component.h"
#include "engine/Math.h"

namespace Woolvane {

class RayRotator : public Engine::Component {
public:
    Engine::Vector3 speed{0, 30, 0};
    Engine::Vector3 rot{0, 0, 0};

    void Update() override;
};

}  // namespace Woolvane
