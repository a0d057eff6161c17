/*
 * Holds the two loaded stores in the component, and the last gift, prices and bonuses in statics,
 * which therefore outlive any one manager. Start or Setup has to supply the stores before the
 * methods that use them, since these dereference the pointers. Locks and selections are written
 * through StoreUtility, and the code here decides which item they apply to. A gift takes two
 * steps: GetRandomRopeGift or SetLastGift picks the rope, and UnlockLastGift later stores the
 * unlock.
 */
#include "ui/store/StoreManager.h"
#include "engine/ProcessState.h"

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "framework/PrefsTransaction.h"
#include "framework/Saves.h"
#include "sdk/events/AnalyticsEnums.h"
#include "sdk/events/VeltricsEvents.h"
#include "ui/store/StoreUtility.h"

namespace Woolvane {
namespace {

constexpr int32_t DefaultPriceOfStoreItemUnlock = 450;
constexpr int32_t DefaultPriceOfStoreRopeUnlock = 300;
constexpr int32_t DefaultAdBonus = 150;
constexpr float DefaultCoinsCollectionFxDelay = 0.3f;

}  // namespace

Engine::Handle<StoreManager> StoreManager::_instance;
ItemSettingsPtr StoreManager::_lastGift;
int32_t StoreManager::_priceOfStoreItemUnlock = DefaultPriceOfStoreItemUnlock;
int32_t StoreManager::_priceOfStoreRopeUnlock = DefaultPriceOfStoreRopeUnlock;
int32_t StoreManager::_adBonusOnStoreItemsPage = DefaultAdBonus;
int32_t StoreManager::_adBonusOnStoreRopePage = DefaultAdBonus;
float StoreManager::_storeCoinsCollectionFxDelay = DefaultCoinsCollectionFxDelay;

// A newer manager takes over Instance() at construction, before its Start has given it any stores.
StoreManager::StoreManager() { _instance = Engine::Handle<StoreManager>(this); }

// The manikin store is read first because its Ids become the taken set for the ropes: if both
// files use the same Id, the manikin item stays and the rope is left out.
void StoreManager::LoadStores(std::shared_ptr<const StorePageSettings>& items,
                              std::shared_ptr<const StorePageSettings>& ropes) {
    items = StorePageSettings::LoadOrDefault(StoreType::Items, StorePageSettings::ItemsPath);
    std::set<std::string> taken;
    for (const ItemSettingsPtr& item : items->GetAllItems()) taken.insert(item->Id());
    ropes = StorePageSettings::LoadOrDefault(StoreType::Ropes, StorePageSettings::RopesPath, taken);
}

void StoreManager::Setup(std::shared_ptr<const StorePageSettings> items,
                         std::shared_ptr<const StorePageSettings> ropes) {
    // Checked before anything is assigned, so a call refused here leaves the earlier stores in
    // place.
    if (!items || !ropes) throw std::invalid_argument("StoreManager::Setup: a store is missing");
    _items = std::move(items);
    _ropes = std::move(ropes);
    StoreUtility::ReconcileSelection(*_items, StoreType::Items);
    StoreUtility::ReconcileSelection(*_ropes, StoreType::Ropes);
}

// Stores handed over before Start are kept; the assets are read only when one is absent, and then
// both are replaced.
void StoreManager::Start() {
    if (_items && _ropes) return;
    std::shared_ptr<const StorePageSettings> items, ropes;
    LoadStores(items, ropes);
    Setup(std::move(items), std::move(ropes));
}

bool StoreManager::IsLocked(const IItemSettings& item) { return StoreUtility::IsLocked(item); }

void StoreManager::SetLock(const IItemSettings& item, bool state) { StoreUtility::SetLock(item, state); }

// Both indices count from 0 and the page is checked first: with 2 pages, page 2 throws whatever
// the item. Nothing is written when an index fails.
void StoreManager::SetLockAt(const StorePageSettings& store, int32_t page, int32_t item, bool state) {
    const auto& pages = store.StorePages();
    if (page < 0 || static_cast<size_t>(page) >= pages.size()) {
        throw std::out_of_range("StoreManager: no page " + std::to_string(page));
    }
    const auto& items = pages[static_cast<size_t>(page)].Items();
    if (item < 0 || static_cast<size_t>(item) >= items.size()) {
        throw std::out_of_range("StoreManager: no item " + std::to_string(item) + " on page " + std::to_string(page));
    }
    SetLock(*items[static_cast<size_t>(item)], state);
}

void StoreManager::SetObjLock(int32_t page, int32_t item, bool state) { SetLockAt(*_items, page, item, state); }

void StoreManager::SetRopeLock(int32_t page, int32_t item, bool state) { SetLockAt(*_ropes, page, item, state); }

// Passing false unlocks these items instead. The selection comes from the first page alone; if
// that page is empty, it stays as it was, even when later pages have items.
void StoreManager::LockStoreManikins(StoreType storeType, bool status) {
    for (const ItemSettingsPtr& item : Store(storeType).GetAllItems()) {
        if (item->IsLocked()) SetLock(*item, status);
    }
    const auto& pages = _items->StorePages();
    if (!pages.empty() && !pages.front().Items().empty()) {
        StoreUtility::WriteSelection(StoreType::Items, *pages.front().Items().front());
    }
}

GiftType StoreManager::GetRandomRopeGift() {
    StoreManager* manager = Instance();
    if (!manager) return GiftType::None;
    const auto all = manager->_ropes->GetAllItems();
    if (all.empty()) throw std::invalid_argument("GetRandomRopeGift: the rope store has no rope");
    std::vector<ItemSettingsPtr> locked;
    for (const ItemSettingsPtr& item : all) {
        if (IsLocked(*item)) locked.push_back(item);
    }
    if (!locked.empty()) {
        // Range's upper bound has to be exclusive here: 3 locked ropes give Range(0, 3) and the
        // valid indices 0 to 2.
        _lastGift = locked[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(locked.size())))];
        return _lastGift->GiftType();
    }
    _lastGift = nullptr;
    return all[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(all.size())))]->GiftType();
}

void StoreManager::SetLastGift(GiftType type) {
    StoreManager* manager = Instance();
    _lastGift = manager ? manager->GiftTypeToItemSettings(type) : nullptr;
}

ItemSettingsPtr StoreManager::GiftTypeToItemSettings(GiftType type) const {
    for (const ItemSettingsPtr& item : _ropes->GetAllItems()) {
        if (item->GiftType() == type) return item;
    }
    return nullptr;
}

void StoreManager::UnlockLastGift(bool isForAds) {
    Engine::Log::Info("DEBUG OPENED GIFT UnlockLastGift()");
    if (!_lastGift || !IsLocked(*_lastGift)) return;
    // The local copy holds the same item through the writes and the report, even if _lastGift is
    // changed in between.
    const ItemSettingsPtr gift = _lastGift;
    // One transaction holds the lock, the selection and the tab flag, as they belong to the same
    // gift. The report follows it, so an exception from the writes skips the report.
    PrefsTransaction::Run([&] {
        SetLock(*gift, false);
        StoreUtility::WriteSelection(StoreType::Ropes, *gift);
        Saves::StoreNotificationTab1().SetValue(1);
    });
    VeltricsEvents::NotifyUnlockRopeForFree(
        isForAds ? AnalyticsObjectsUnlockSources::Reward : AnalyticsObjectsUnlockSources::Free, gift->intId(), true);
}

// Every type but Ropes gets the manikin price, by default 450 against 300 for a rope.
int32_t StoreManager::PriceOfUnlock(StoreType type) {
    return type == StoreType::Ropes ? _priceOfStoreRopeUnlock : _priceOfStoreItemUnlock;
}

void StoreManager::SetUnlockPrices(int32_t priceOfStoreItemUnlock, int32_t priceOfStoreRopeUnlock) {
    _priceOfStoreItemUnlock = priceOfStoreItemUnlock;
    _priceOfStoreRopeUnlock = priceOfStoreRopeUnlock;
}

int32_t StoreManager::AdBonus(StoreType type) {
    return type == StoreType::Ropes ? _adBonusOnStoreRopePage : _adBonusOnStoreItemsPage;
}

void StoreManager::SetAdBonuses(int32_t itemsPage, int32_t ropePage, float coinsCollectionFxDelay) {
    _adBonusOnStoreItemsPage = itemsPage;
    _adBonusOnStoreRopePage = ropePage;
    _storeCoinsCollectionFxDelay = coinsCollectionFxDelay;
}

void StoreManager::ResetStatics() {
    _adBonusOnStoreItemsPage = _adBonusOnStoreRopePage = DefaultAdBonus;
    _storeCoinsCollectionFxDelay = DefaultCoinsCollectionFxDelay;
    // Instance() yields null from here until another manager is constructed, even if the present
    // one still exists.
    _instance.Reset();
    _lastGift = nullptr;
    _priceOfStoreItemUnlock = DefaultPriceOfStoreItemUnlock;
    _priceOfStoreRopeUnlock = DefaultPriceOfStoreRopeUnlock;
}

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::Stores, "StoreManager", &::Woolvane::StoreManager::ResetStatics};
}  // namespace

}  // namespace Woolvane
