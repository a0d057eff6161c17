#pragma once
// Switches the camera on its own object off while the skin store is open: when enabled it takes
// that camera and handles MessageStoreOpened (camera off) and MessageStoreClosed (camera on);
// when disabled it stops handling both. Without a camera beside it, the messages change nothing.
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "framework/FeatureMessages.h"
#include "framework/IMessageHandler.h"

namespace Woolvane {

class CameraHandleOnStore : public Engine::Component,
                            public IMessageHandler<Modules::Store::MessageStoreOpened>,
                            public IMessageHandler<Modules::Store::MessageStoreClosed> {
public:
    void OnEnable() override;
    void OnDisable() override;

    void Handle(const Modules::Store::MessageStoreOpened& message) override;
    void Handle(const Modules::Store::MessageStoreClosed& message) override;

private:
    void SetCameraEnabled(bool enabled);

    Engine::Handle<Engine::Camera> _camera;
};

}  // namespace Woolvane
