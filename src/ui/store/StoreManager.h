#pragma once
// The one scene-wide access point to both stores: the manikin skins (Items) and the rope skins
// (Ropes), their stored locks, the developer locks, the gift-box hooks and the flat prices.
//
// Instance() is the latest store manager created (a weak reference: none once it is
// destroyed). When it starts without stores handed over, it reads both from the assets. Once it
// has its stores it repairs a stored selection whose two copies disagree (StoreUtility).
// The last gift (the rope prepared as the next gift-box prize) lives in memory only.
#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "framework/StoreType.h"
#include "ui/store/GiftType.h"
#include "ui/store/StorePageSettings.h"

namespace Woolvane {

class StoreManager : public Engine::Component {
public:
    StoreManager();

    static StoreManager* Instance() { return _instance.Get(); }

    // Both stores, read from the assets (the rope store refuses Ids of the manikin store).
    static void LoadStores(std::shared_ptr<const StorePageSettings>& items,
                           std::shared_ptr<const StorePageSettings>& ropes);
    // Hands the stores over (neither may be null) and reconciles both selections.
    void Setup(std::shared_ptr<const StorePageSettings> items, std::shared_ptr<const StorePageSettings> ropes);
    void Start() override;

    const StorePageSettings& Items() const { return *_items; }
    const StorePageSettings& Ropes() const { return *_ropes; }
    const StorePageSettings& Store(StoreType type) const { return type == StoreType::Ropes ? *_ropes : *_items; }
    std::shared_ptr<const StorePageSettings> SharedStore(StoreType type) const {
        return type == StoreType::Ropes ? _ropes : _items;
    }

    static bool IsLocked(const IItemSettings& item);
    static void SetLock(const IItemSettings& item, bool state);
    // The lock of item number `item` on page number `page`; an index past the store throws
    // std::out_of_range.
    void SetObjLock(int32_t page, int32_t item, bool state);
    void SetRopeLock(int32_t page, int32_t item, bool state);
    // Developer tools: writes `status` as the lock of every item of that store that is
    // configured locked, then selects the first manikin item (the rope selection stays).
    void LockStoreManikins(StoreType storeType, bool status);

    // A gift-box prize: a locked rope drawn uniformly (kept as the last gift), or, with every
    // rope unlocked, the kind of any rope (the last gift cleared). None without a manager.
    static GiftType GetRandomRopeGift();
    // The last gift := the rope of that kind (none when no rope has it, or without a manager).
    static void SetLastGift(GiftType type);
    ItemSettingsPtr GiftTypeToItemSettings(GiftType type) const;
    // Opens the gift box: unlocks and selects the last gift and flags the rope tab, reporting
    // the free unlock ("reward" for a video gift); nothing when there is no last gift or it is
    // unlocked already, so a second call for the same rope does nothing.
    static void UnlockLastGift(bool isForAds);
    static ItemSettingsPtr LastGift() { return _lastGift; }

    // The coins charged to unlock a skin of that store (set from the game settings).
    static int32_t PriceOfUnlock(StoreType type);
    static void SetUnlockPrices(int32_t priceOfStoreItemUnlock, int32_t priceOfStoreRopeUnlock);
    // The coins a store video gives on each store's tab, and the seconds before they arrive.
    static int32_t AdBonus(StoreType type);
    static float CoinsCollectionFxDelay() { return _storeCoinsCollectionFxDelay; }
    static void SetAdBonuses(int32_t itemsPage, int32_t ropePage, float coinsCollectionFxDelay);

    // Tests: forgets the last gift and puts the prices back to their defaults.
    static void ResetStatics();

private:
    void SetLockAt(const StorePageSettings& store, int32_t page, int32_t item, bool state);

    static Engine::Handle<StoreManager> _instance;
    static ItemSettingsPtr _lastGift;
    static int32_t _priceOfStoreItemUnlock;
    static int32_t _priceOfStoreRopeUnlock;
    static int32_t _adBonusOnStoreItemsPage;
    static int32_t _adBonusOnStoreRopePage;
    static float _storeCoinsCollectionFxDelay;

    std::shared_ptr<const StorePageSettings> _items;
    std::shared_ptr<const StorePageSettings> _ropes;
};

}  // namespace Woolvane
