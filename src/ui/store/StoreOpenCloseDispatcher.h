#pragma once
// On the store's root: its switching on announces MessageStoreOpened, its switching off
// MessageStoreClosed (the application flow, the camera over the level, the store analytics and
// the widgets that hide under the store follow them).
#include "engine/Component.h"

namespace Woolvane {

class StoreOpenCloseDispatcher : public Engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Woolvane
