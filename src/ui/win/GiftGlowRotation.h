#pragma once
// Turns its object about the local z axis by speed degrees per second of game time.
#include "engine/Component.h"

namespace Woolvane {

class GiftGlowRotation : public Engine::Component {
public:
    float speed = 0.f;
    void Update() override;
};

}  // namespace Woolvane
