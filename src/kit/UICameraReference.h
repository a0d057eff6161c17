#pragma once
// The camera that draws the screen interface, for code that maps points to it; registered as a
// service from creation to destruction (null camera: an overlay canvas).
#include "engine/Component.h"
#include "engine/Object.h"
#include "framework/IService.h"

namespace Engine {
class Camera;
}

namespace Woolvane {

class UICameraReference : public Engine::Component, public IService {
public:
    Engine::Camera* UICamera() const { return _uiCamera.Get(); }
    void SetUICamera(Engine::Camera* camera) { _uiCamera = camera; }

    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Handle<Engine::Camera> _uiCamera;
};

}  // namespace Woolvane
