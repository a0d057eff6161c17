/*
 * Chooses the store item that a level's object stands for, and grants it. GetUnlockTarget and
 * UnlockTargetObj both ask Target, so the item announced is the one granted as long as no lock
 * changes in between.
 */
#include "meta/gifts/ObjectManager.h"

#include <stdexcept>

#include "engine/Log.h"
#include "framework/PrefsTransaction.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "sdk/events/VeltricsEvents.h"
#include "ui/store/StoreUtility.h"

namespace Woolvane {

void ObjectManager::Awake() { ServiceLocator::Register<ObjectManager>(this); }

void ObjectManager::OnDestroy() { ServiceLocator::UnRegister<ObjectManager>(this); }

// The division drops the remainder, so the index moves on once every ObjectCompletionSteps levels,
// which must not be 0. With a first level of 3, steps of 5 and 4 items, levels 3 to 7 give 2,
// levels 8 to 12 give 3, and level 13 wraps to 0.
int32_t ObjectManager::GetItemNumberForLevel(int32_t level, int32_t itemsCount, Steps steps) {
    if (itemsCount <= 0) throw std::invalid_argument("GetItemNumberForLevel: no items to choose from");
    const int32_t n = (level + steps.FirstObjectCompletionLevel + steps.ObjectCompletionSteps - 1) /
                      steps.ObjectCompletionSteps;
    // In C++ the remainder of a negative number is negative or zero; adding itemsCount brings it
    // back into range: -1 of 4 becomes 3.
    return ((n % itemsCount) + itemsCount) % itemsCount;
}

ItemSettingsPtr ObjectManager::Target(int32_t level, bool& isLocked) const {
    isLocked = false;
    const auto items = _objectsUnlockOrder ? _objectsUnlockOrder->GetAllItems() : std::vector<ItemSettingsPtr>{};
    if (items.empty()) {
        Engine::Log::Error("Objects: the unlock order has no items; no object to show or grant");
        return nullptr;
    }
    // The first locked item wins whatever the level is; the level counts only once everything is
    // unlocked.
    for (const ItemSettingsPtr& item : items) {
        if (StoreUtility::IsLocked(*item)) {
            isLocked = true;
            return item;
        }
    }
    return items[static_cast<size_t>(GetItemNumberForLevel(level - 1, static_cast<int32_t>(items.size()), _steps))];
}

GiftType ObjectManager::GetUnlockTarget(int32_t level) const {
    bool isLocked = false;
    const ItemSettingsPtr item = Target(level, isLocked);
    return item ? item->GiftType() : GiftType::None;
}

void ObjectManager::UnlockTargetObj(int32_t level, bool isForAds) {
    bool isLocked = false;
    const ItemSettingsPtr item = Target(level, isLocked);
    if (!item) return;
    PrefsTransaction::Run([&] {
        // An item that is already unlocked is just selected again, without a store notification.
        if (isLocked) {
            StoreUtility::SetLock(*item, false);
            StoreUtility::WriteSelection(StoreType::Items, *item);
            Saves::StoreNotificationTab0().SetValue(1);
        } else {
            StoreUtility::WriteSelection(StoreType::Items, *item);
        }
    });
    VeltricsEvents::NotifyUnlockItemForFree(
        isForAds ? AnalyticsObjectsUnlockSources::Reward : AnalyticsObjectsUnlockSources::Free, item->intId());
}

}  // namespace Woolvane
