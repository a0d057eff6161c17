/*
 * Recomputes the dot from both stored flags whenever either changes, so clearing one tab leaves it
 * lit while the other flag is still 1.
 */
#include "ui/store/StoreNotification.h"

#include "framework/Saves.h"

namespace Woolvane {

void StoreNotification::OnEnable() {
    // A weak handle rather than this, so a callback that arrives after the component is gone does
    // nothing.
    const Engine::Handle<StoreNotification> self(this);
    auto update = [self](int32_t) {
        if (StoreNotification* n = self.Get()) n->UpdateNotification();
    };
    _tab0 = Saves::StoreNotificationTab0().OnChanged().Subscribe(update);
    _tab1 = Saves::StoreNotificationTab1().OnChanged().Subscribe(update);
    // Changes made while disabled were not followed, so catch up once.
    UpdateNotification();
}

void StoreNotification::OnDisable() {
    _tab0.Reset();
    _tab1.Reset();
}

void StoreNotification::UpdateNotification() {
    Engine::GameObject* dot = _notificationObj.Get();
    if (!dot) return;
    const bool shown = Saves::StoreNotificationTab0().Value() == 1 || Saves::StoreNotificationTab1().Value() == 1;
    if (dot->ActiveSelf() != shown) dot->SetActive(shown);
}

void StoreNotification::Tab0_Watched() { Saves::StoreNotificationTab0().SetValue(0); }

void StoreNotification::Tab1_Watched() { Saves::StoreNotificationTab1().SetValue(0); }

}  // namespace Woolvane
