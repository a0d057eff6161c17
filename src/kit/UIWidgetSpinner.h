#pragma once
// Turns its target clockwise (as seen from the front) about its own z axis, _rotationSpeed
// degrees a second of game time; the waiting mark of buttons and panels.
#include "engine/Component.h"
#include "engine/Object.h"

namespace Woolvane {

class UIWidgetSpinner : public Engine::Component {
public:
    void Setup(Engine::GameObject* target, float rotationSpeed = 100.f);
    void Update() override;

private:
    Engine::Handle<Engine::GameObject> _trTarget;
    float _rotationSpeed = 100.f;
};

}  // namespace Woolvane
