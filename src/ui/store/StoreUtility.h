#pragma once
// The store's shared rules over a store's pages: selecting, unlocking and drawing skins. Every
// lookup walks the pages in order and each page's items in order; the first match wins. A
// lookup of an Id or skin number that no item holds gives false, none or page 0, and writes
// nothing.
//
// A selection is stored twice, as the skin number the game applies ("ManikinsSkin" /
// "RopeSkin") and as the item's Id that the store's cells compare ("SelectedStoreItem" /
// "SelectedStoreRope"). Every selection is written through WriteSelection: the number first,
// then the Id, each committed at once; so a process that dies in between leaves the number
// newer, and ReconcileSelection (run when the store manager starts) repairs the Id from it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "framework/PrefsInt.h"
#include "framework/PrefsString.h"
#include "framework/StoreType.h"
#include "ui/store/StorePageSettings.h"

namespace Woolvane {

class StoreUtility {
public:
    // The stored skin number, selected Id and "granted outside the store" tab flag of a store.
    static PrefsInt& SkinNumber(StoreType type);
    static PrefsString& SelectionText(StoreType type);
    static PrefsInt& NotificationTab(StoreType type);

    static ItemSettingsPtr FindById(const StorePageSettings& store, const std::string& id);
    static ItemSettingsPtr FindByIntId(const StorePageSettings& store, int32_t intId);

    // The item's stored lock and video count (the first query creates the item's keys).
    static bool IsLocked(const IItemSettings& item);
    static void SetLock(const IItemSettings& item, bool locked);
    static int32_t GetVideoCount(const IItemSettings& item);
    static void SetVideoCount(const IItemSettings& item, int32_t count);
    // For sale: may be sold, is locked, and is not unlocked by videos.
    static bool IsForSale(const IItemSettings& item);
    // Unlocks the item and takes the price from the coins ("HardCurrency") in one commit of the
    // preference store, so a process killed at any moment keeps both or neither; false, with
    // nothing written, when the coins fall short of the price.
    static bool TryUnlockForCoins(const IItemSettings& item, int32_t price);
    // Counts one rewarded view toward an item unlocked by videos and, once the views reach its
    // count, unlocks it, the count and the unlock in one commit. Answers whether it is unlocked.
    static bool AddVideoView(const IItemSettings& item);

    // Stores the item as the selection of that store: the number, then the Id.
    static void WriteSelection(StoreType type, const IItemSettings& item);
    // Makes the two stored copies of the store's selection name one item of the store: when
    // they disagree the number wins if an item has it, else the Id if an item has it, else
    // both go to the first item of page 0. Each repair is logged; an agreeing pair is left.
    static void ReconcileSelection(const StorePageSettings& store, StoreType type);

    // The skin number of every unlocked item.
    static std::vector<int32_t> GetAllUnlockedManikinsIds(const StorePageSettings& storeConfig);
    // Selects the first item with that skin number; false (nothing written) when none has it,
    // it is the selected skin already, or it is locked.
    static bool TrySelectManikin(const StorePageSettings& storeManikinsConfig, int32_t manikinId);
    // The skin number of a rope drawn uniformly from the locked ropes, or from all ropes when
    // none is locked. Needs at least one rope (else throws std::invalid_argument).
    static int32_t GetRandomRopeSkinId(const StorePageSettings& ropesStoreConfig);
    static Engine::SpritePtr GetRopeSprite(const StorePageSettings& ropesStoreConfig, int32_t ropeId);
    // Unlocks the first rope with that skin number (locked or not) and, when asked, selects it;
    // false when no rope has it.
    static bool TryUnlockAndSelectRope(const StorePageSettings& ropesStoreConfig, int32_t ropeId, bool isSelectRope);
    // The first page holding the stored selection of that store type; 0 when none does.
    static int32_t GetPageIndexOfCurrentSelectedItem(const StorePageSettings& storeSettings, StoreType storeType);
};

}  // namespace Woolvane
