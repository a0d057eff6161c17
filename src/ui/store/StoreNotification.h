#pragma once
// The new-skin dot outside the store (on the store buttons): shown exactly while a skin was
// granted outside the store on either tab ("StoreNotificationTab0" or "StoreNotificationTab1"
// is 1), following both flags while enabled.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Woolvane {

class StoreNotification : public Engine::Component {
public:
    void SetNotificationObj(Engine::GameObject* notificationObj) { _notificationObj = notificationObj; }

    void OnEnable() override;
    void OnDisable() override;
    void UpdateNotification();
    void Tab0_Watched();
    void Tab1_Watched();

private:
    Engine::Handle<Engine::GameObject> _notificationObj;
    Engine::Subscription _tab0;
    Engine::Subscription _tab1;
};

}  // namespace Woolvane
