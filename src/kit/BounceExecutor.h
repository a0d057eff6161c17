#pragma once
// A bounce of a target that something arrived at: Bounce shows it at 1.5 times its size, and it
// shrinks back to its size at 2.5 a second of real time (0.2 s), whatever the game's time scale.
#include "engine/Component.h"
#include "engine/Object.h"

namespace Woolvane {

class BounceExecutor : public Engine::Component {
public:
    static constexpr float BOUNCE_SCALE = 1.5f;
    static constexpr float SCALE_DECREASE_RATE = 2.5f;

    void SetTarget(Engine::GameObject* target) { _target = target; }
    void Bounce() { _scale = BOUNCE_SCALE; }
    float Scale() const { return _scale; }

    void OnEnable() override;
    void Update() override;

private:
    void Apply();

    Engine::Handle<Engine::GameObject> _target;
    float _scale = 1.f;
    float _lastScale = 1.f;
};

}  // namespace Woolvane
