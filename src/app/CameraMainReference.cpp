/*
 * Captures the main camera once, at load, and publishes the component to the service locator under
 * two types; a later change of main camera is not picked up until Load runs again.
 */
#include "app/CameraMainReference.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/ServiceLocator.h"

namespace Woolvane {

void CameraMainReference::Load() {
    _cachedMainCamera = Engine::Camera::Main();
    // A missing camera only logs: the registrations below still happen, and MainCamera then
    // returns null.
    if (!_cachedMainCamera) Engine::Log::Warning("Camera main reference: the scene has no main camera at load");
    ServiceLocator::Register<CameraMainReference>(this);
    ServiceLocator::Register<ICameraMainReference>(this);
}

void CameraMainReference::UnLoad() {
    ServiceLocator::UnRegister<ICameraMainReference>(this);
    ServiceLocator::UnRegister<CameraMainReference>(this);
}

void CameraMainReference::DumpFields(nlohmann::json& fields) const {
    const Engine::Camera* camera = MainCamera();
    fields["mainCamera"] = camera ? nlohmann::json(camera->GetGameObject()->Path()) : nlohmann::json();
}

}  // namespace Woolvane
