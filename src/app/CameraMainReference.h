#pragma once
// The service through which screen widgets and gameplay modules reach the main camera: Load
// takes the engine's main camera (the enabled camera tagged "MainCamera") and registers this
// component under CameraMainReference and ICameraMainReference; UnLoad unregisters it. The camera
// is held weakly: once destroyed it reads as absent. While nothing is registered, callers get
// the engine's main camera of the moment (the fallback).
#include <nlohmann/json_fwd.hpp>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "framework/ILoadableAppService.h"
#include "framework/IUnLoadableAppService.h"
#include "framework/services/ICameraMainReference.h"

namespace Woolvane {

class CameraMainReference : public Engine::Component,
                            public ICameraMainReference,
                            public ILoadableAppService,
                            public IUnLoadableAppService {
public:
    void Load() override;
    void UnLoad() override;

    // The camera taken at load; null before, or when it was destroyed.
    Engine::Camera* MainCamera() const override { return _cachedMainCamera.Get(); }

    void DumpFields(nlohmann::json& fields) const override;

private:
    Engine::Handle<Engine::Camera> _cachedMainCamera;
};

}  // namespace Woolvane
