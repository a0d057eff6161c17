/*
 * Adds a small turn to the target's local rotation at each update, scaled by the frame time so the
 * speed does not depend on the frame rate.
 */
#include "kit/UIWidgetSpinner.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace Woolvane {

void UIWidgetSpinner::Setup(Engine::GameObject* target, float rotationSpeed) {
    _trTarget = target;
    _rotationSpeed = rotationSpeed;
}

void UIWidgetSpinner::Update() {
    Engine::GameObject* target = _trTarget.Get();
    // Without a target, or once it is gone, the widget's own object turns.
    if (!target) target = GetGameObject();
    Engine::Transform& transform = target->GetTransform();
    // At 100 degrees a second, a frame of 0.02 s turns by -2 degrees.
    transform.SetLocalRotation(transform.LocalRotation() *
                               Engine::Quaternion::AngleAxis(-_rotationSpeed * Engine::Time::DeltaTime(), {0, 0, 1}));
}

}  // namespace Woolvane
