/*
 * Looks up a store's items and changes their stored locks, video counts and selection. The
 * functions keep no state of their own: the pages passed in supply the items, while locks, counts,
 * coins and selections live in Saves. Calls that take a skin number turn it into an item with
 * FindByIntId, and selections are stored through WriteSelection. Changes that belong together,
 * such as an unlock and its payment, run inside one PrefsTransaction.
 */
#include "ui/store/StoreUtility.h"

#include <stdexcept>

#include "engine/Log.h"
#include "engine/Random.h"
#include "framework/PrefsTransaction.h"
#include "framework/Saves.h"

namespace Woolvane {

// Returns a reference to the stored preference, so SetValue on the result changes the save. Only
// Ropes is tested for; any other type gets the manikin value. SelectionText and NotificationTab
// split the same way, which keeps a store's values paired.
PrefsInt& StoreUtility::SkinNumber(StoreType type) {
    return type == StoreType::Ropes ? Saves::RopeSkin() : Saves::ManikinsSkin();
}

PrefsString& StoreUtility::SelectionText(StoreType type) {
    return type == StoreType::Ropes ? Saves::SelectedStoreRope() : Saves::SelectedStoreItem();
}

PrefsInt& StoreUtility::NotificationTab(StoreType type) {
    return type == StoreType::Ropes ? Saves::StoreNotificationTab1() : Saves::StoreNotificationTab0();
}

ItemSettingsPtr StoreUtility::FindById(const StorePageSettings& store, const std::string& id) {
    for (const StorePage& page : store.StorePages()) {
        for (const ItemSettingsPtr& item : page.Items()) {
            if (item->Id() == id) return item;
        }
    }
    return nullptr;
}

ItemSettingsPtr StoreUtility::FindByIntId(const StorePageSettings& store, int32_t intId) {
    for (const StorePage& page : store.StorePages()) {
        for (const ItemSettingsPtr& item : page.Items()) {
            if (item->intId() == intId) return item;
        }
    }
    return nullptr;
}

bool StoreUtility::IsLocked(const IItemSettings& item) { return Saves::StoreItem(item).IsLocked(); }

void StoreUtility::SetLock(const IItemSettings& item, bool locked) { Saves::StoreItem(item).SetIsLocked(locked); }

int32_t StoreUtility::GetVideoCount(const IItemSettings& item) { return Saves::StoreItem(item).GetVideoCount(); }

void StoreUtility::SetVideoCount(const IItemSettings& item, int32_t count) {
    Saves::StoreItem(item).SetVideoCount(count);
}

// The lock is asked last, so an item that can't be sold, or that videos unlock, is turned down
// without touching its stored keys.
bool StoreUtility::IsForSale(const IItemSettings& item) {
    return item.CanBeSell() && item.VideoAdsCount() <= 0 && IsLocked(item);
}

bool StoreUtility::TryUnlockForCoins(const IItemSettings& item, int32_t price) {
    PrefsInt& coins = Saves::HardCurrency();
    // A negative price is refused because subtracting it would add coins. A price equal to the
    // balance passes: 500 coins and a price of 500 leave 0.
    if (price < 0 || coins.Value() < price) return false;
    PrefsTransaction::Run([&] {
        SetLock(item, false);
        coins.SetValue(coins.Value() - price);
    });
    return true;
}

bool StoreUtility::AddVideoView(const IItemSettings& item) {
    // Set inside the lambda and read after Run, so the answer relies on the lambda having run by
    // then.
    bool unlocked = false;
    // The view was paid for with an advertisement: kept at once, with the unlock it brings.
    PrefsTransaction::Run([&] {
        const int32_t views = GetVideoCount(item) + 1;
        SetVideoCount(item, views);
        // With a required count of 3 and 2 views stored, this view makes 3 and unlocks. A stored
        // count already past the requirement unlocks too.
        unlocked = views >= item.VideoAdsCount();
        if (unlocked) SetLock(item, false);
    });
    return unlocked;
}

void StoreUtility::WriteSelection(StoreType type, const IItemSettings& item) {
    SkinNumber(type).SetValue(item.intId());
    SelectionText(type).SetValue(item.Id());
}

void StoreUtility::ReconcileSelection(const StorePageSettings& store, StoreType type) {
    const int32_t number = SkinNumber(type).Value();
    const std::string id = SelectionText(type).Value();
    const ItemSettingsPtr byId = FindById(store, id);
    // Both copies must lead to the same item. If the Id finds an item numbered 3 while the stored
    // number is 7, the repair goes on and looks for 7 first.
    if (byId && byId->intId() == number) return;
    std::string line = "Store selection \"";
    line.append(SelectionText(type).Key()).append("\" \"").append(id).append("\" and \"");
    line.append(SkinNumber(type).Key()).append("\" ").append(std::to_string(number));
    ItemSettingsPtr chosen = FindByIntId(store, number);
    if (chosen) {
        line.append(" disagree; the skin number wins: \"").append(chosen->Id()).append("\"");
    } else if (byId) {
        chosen = byId;
        line.append(": no skin has that number; the Id wins: ").append(std::to_string(chosen->intId()));
    } else {
        const auto all = store.GetAllItems();
        // An empty store has nothing to select and front() needs an element, so the stored pair
        // stays as it is and no warning is logged.
        if (all.empty()) return;
        chosen = all.front();
        line.append(" name no item; the first item \"").append(chosen->Id()).append("\" is selected");
    }
    Engine::Log::Warning(line);
    WriteSelection(type, *chosen);
}

std::vector<int32_t> StoreUtility::GetAllUnlockedManikinsIds(const StorePageSettings& storeConfig) {
    std::vector<int32_t> ids;
    for (const ItemSettingsPtr& item : storeConfig.GetAllItems()) {
        if (!IsLocked(*item)) ids.push_back(item->intId());
    }
    return ids;
}

bool StoreUtility::TrySelectManikin(const StorePageSettings& storeManikinsConfig, int32_t manikinId) {
    const ItemSettingsPtr item = FindByIntId(storeManikinsConfig, manikinId);
    // The null test must come first, since the other two read the item.
    if (!item || Saves::ManikinsSkin().Value() == item->intId() || IsLocked(*item)) return false;
    PrefsTransaction::Run([&] { WriteSelection(StoreType::Items, *item); });
    return true;
}

int32_t StoreUtility::GetRandomRopeSkinId(const StorePageSettings& ropesStoreConfig) {
    const auto all = ropesStoreConfig.GetAllItems();
    if (all.empty()) throw std::invalid_argument("GetRandomRopeSkinId: the rope store has no rope");
    std::vector<ItemSettingsPtr> locked;
    for (const ItemSettingsPtr& item : all) {
        if (IsLocked(*item)) locked.push_back(item);
    }
    // Refers to one of the two lists without copying it. The upper bound passed to Range is
    // exclusive: with 3 locked ropes the index is 0, 1 or 2. The pool can't be empty here, because
    // an empty store has already thrown.
    const auto& pool = locked.empty() ? all : locked;
    return pool[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(pool.size())))]->intId();
}

Engine::SpritePtr StoreUtility::GetRopeSprite(const StorePageSettings& ropesStoreConfig, int32_t ropeId) {
    const ItemSettingsPtr item = FindByIntId(ropesStoreConfig, ropeId);
    return item ? item->Sprite() : nullptr;
}

bool StoreUtility::TryUnlockAndSelectRope(const StorePageSettings& ropesStoreConfig, int32_t ropeId,
                                          bool isSelectRope) {
    const ItemSettingsPtr item = FindByIntId(ropesStoreConfig, ropeId);
    if (!item) return false;
    // The unlock (which commits nothing by itself) and the selection reach the disk together.
    PrefsTransaction::Run([&] {
        SetLock(*item, false);
        if (isSelectRope) WriteSelection(StoreType::Ropes, *item);
    });
    return true;
}

int32_t StoreUtility::GetPageIndexOfCurrentSelectedItem(const StorePageSettings& storeSettings,
                                                        StoreType storeType) {
    std::string selected;
    if (storeType == StoreType::Ropes) {
        selected = Saves::SelectedStoreRope().Value();
    } else if (storeType == StoreType::Items) {
        selected = Saves::SelectedStoreItem().Value();
    }
    const auto& pages = storeSettings.StorePages();
    for (size_t p = 0; p < pages.size(); ++p) {
        for (const ItemSettingsPtr& item : pages[p].Items()) {
            // Matches on the stored Id, not the skin number. A selection on the third page gives
            // 2; a result of 0 means either the first page or no match.
            if (item->Id() == selected) return static_cast<int32_t>(p);
        }
    }
    return 0;
}

}  // namespace Woolvane
