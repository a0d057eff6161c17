/*
 * Turns store messages into the enabled state of a neighbouring camera, which is looked up afresh
 * on each enable and kept as a handle.
 */
#include "app/CameraHandleOnStore.h"

#include "engine/GameObject.h"
#include "framework/MessageExt.h"

namespace Woolvane {

using Modules::Store::MessageStoreClosed;
using Modules::Store::MessageStoreOpened;

void CameraHandleOnStore::OnEnable() {
    _camera = GetGameObject()->GetComponent<Engine::Camera>();
    MessageExt::RegisterHandler<MessageStoreOpened>(this);
    MessageExt::RegisterHandler<MessageStoreClosed>(this);
}

void CameraHandleOnStore::OnDisable() {
    MessageExt::UnRegisterHandler<MessageStoreOpened>(this);
    MessageExt::UnRegisterHandler<MessageStoreClosed>(this);
}

void CameraHandleOnStore::Handle(const MessageStoreOpened&) { SetCameraEnabled(false); }

void CameraHandleOnStore::Handle(const MessageStoreClosed&) { SetCameraEnabled(true); }

void CameraHandleOnStore::SetCameraEnabled(bool enabled) {
    // The handle is resolved anew for each message, so a camera that is gone or was not found is
    // skipped.
    if (Engine::Camera* camera = _camera.Get()) camera->SetEnabled(enabled);
}

}  // namespace Woolvane
