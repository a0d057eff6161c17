/*
 * Shows a badge while some item of a store is within reach of the soft currency. Enabling hides
 * the badge, subscribes to the balance and calls UpdateBadge, which searches the items afresh each
 * time. Without store settings the badge stays hidden.
 */
#include "ui/store/BadgeNotification.h"

#include "framework/Saves.h"
#include "ui/store/StoreUtility.h"

namespace Woolvane {

void BadgeNotification::SetParts(Engine::GameObject* badge, std::shared_ptr<const StorePageSettings> storePageSettings) {
    _badge = badge;
    _storePageSettings = std::move(storePageSettings);
}

// A price equal to the balance counts: with 100, an item at 100 qualifies and one at 101 does not.
// The search ends at the first match.
bool BadgeNotification::HasAffordable(const StorePageSettings& store, int32_t balance) {
    for (const ItemSettingsPtr& item : store.GetAllItems())
        if (StoreUtility::IsForSale(*item) && item->IsLocked() && item->Price() <= balance) return true;
    return false;
}

void BadgeNotification::OnEnable() {
    if (Engine::GameObject* badge = _badge.Get(); badge && badge->ActiveSelf()) badge->SetActive(false);
    const Engine::Handle<BadgeNotification> self(this);
    _subscription = Saves::SoftCurrency().OnChanged().Subscribe([self](int32_t) {
        if (BadgeNotification* b = self.Get()) b->UpdateBadge();
    });
    UpdateBadge();
}

void BadgeNotification::OnDisable() {
    _subscription.Reset();
}

void BadgeNotification::UpdateBadge() {
    Engine::GameObject* badge = _badge.Get();
    if (!badge) return;
    const bool shown = _storePageSettings && HasAffordable(*_storePageSettings, Saves::SoftCurrency().Value());
    // The object is switched only when the answer differs from its present state.
    if (badge->ActiveSelf() != shown) badge->SetActive(shown);
}

}  // namespace Woolvane
