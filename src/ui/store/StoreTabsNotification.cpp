/*
 * Subscribes to one tab's saved flag while enabled and switches a badge object to match it.
 */
#include "ui/store/StoreTabsNotification.h"

#include "ui/store/StoreUtility.h"

namespace Woolvane {

void StoreTabsNotification::OnEnable() {
    _type = type;
    // The callback holds a handle and checks it, so it does not rely on this component still being
    // there.
    const Engine::Handle<StoreTabsNotification> self(this);
    _subscription = StoreUtility::NotificationTab(_type).OnChanged().Subscribe([self](int32_t) {
        if (StoreTabsNotification* n = self.Get()) n->UpdateBadge();
    });
    UpdateBadge();
}

void StoreTabsNotification::OnDisable() {
    _subscription.Reset();
}

void StoreTabsNotification::UpdateBadge() {
    Engine::GameObject* badge = _badge.Get();
    if (!badge) return;
    const bool shown = StoreUtility::NotificationTab(_type).Value() == 1;
    if (badge->ActiveSelf() != shown) badge->SetActive(shown);
}

}  // namespace Woolvane
