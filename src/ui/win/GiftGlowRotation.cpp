/*
 * Each update adds the frame's share of the turn to the local z angle and leaves x and y alone.
 */
#include "ui/win/GiftGlowRotation.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace Woolvane {

void GiftGlowRotation::Update() {
    Engine::Transform& transform = GetGameObject()->GetTransform();
    Engine::Vector3 angles = transform.LocalEulerAngles();
    angles.z += speed * Engine::Time::DeltaTime();
    transform.SetLocalEulerAngles(angles);
}

}  // namespace Woolvane
