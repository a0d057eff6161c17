/*
 * Each update advances rot, then overwrites the world rotation, replacing one set elsewhere.
 */
#include "ui/win/RayRotator.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace Woolvane {

void RayRotator::Update() {
    rot += speed * Engine::Time::DeltaTime();
    GetTransform().SetRotation(Engine::Quaternion::Euler(rot));
}

}  // namespace Woolvane
