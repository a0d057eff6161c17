#pragma once
// The new-skin badge on one store tab: shown exactly while that tab's flag
// ("StoreNotificationTab0" for manikin skins, "StoreNotificationTab1" for ropes) is 1, following
// it while enabled.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/StoreType.h"

namespace Woolvane {

class StoreTabsNotification : public Engine::Component {
public:
    StoreType type = StoreType::Items;
    void SetBadge(Engine::GameObject* badge) { _badge = badge; }

    void OnEnable() override;
    void OnDisable() override;
    void UpdateBadge();

private:
    Engine::Handle<Engine::GameObject> _badge;
    StoreType _type = StoreType::Items;
    Engine::Subscription _subscription;
};

}  // namespace Woolvane
