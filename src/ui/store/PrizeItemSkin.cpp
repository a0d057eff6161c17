/*
 * Ties a suitcase to one store item, which supplies its id, sprite and price and whose store lock
 * is cleared on opening. The item and the preview may be set in either order, since each setter
 * draws the skin once both are present.
 */
#include "ui/store/PrizeItemSkin.h"

#include "framework/PrefsTransaction.h"
#include "framework/StoreType.h"
#include "ui/store/StoreSkinGraphic.h"
#include "ui/store/StoreUtility.h"

namespace Woolvane {

void PrizeItemSkin::SetItemSetting(ItemSettingsPtr item) {
    _storeItemSettings = std::move(item);
    _spriteCached = _storeItemSettings ? _storeItemSettings->Sprite() : nullptr;
    // A null item clears the sprite but leaves _intId and _giftType as they were.
    if (_storeItemSettings) {
        _intId = _storeItemSettings->intId();
        _giftType = _storeItemSettings->GiftType();
    }
    if (StoreSkinGraphic* preview = _preview.Get(); preview && _storeItemSettings)
        preview->SetSkin(StoreType::Items, _storeItemSettings->intId(), _spriteCached);
}

void PrizeItemSkin::SetPreview(StoreSkinGraphic* preview) {
    _preview = preview;
    if (preview && _storeItemSettings) preview->SetSkin(StoreType::Items, _storeItemSettings->intId(), _spriteCached);
}

const std::string& PrizeItemSkin::Id() const {
    static const std::string none;
    return _storeItemSettings ? _storeItemSettings->Id() : none;
}

// Clears the lock and leaves the selected skin alone; Unlock writes the selection too.
void PrizeItemSkin::UnlockWitoutApplay() {
    if (!IsLocked() || !_storeItemSettings) return;
    StoreUtility::SetLock(*_storeItemSettings, false);
    Open();
}

void PrizeItemSkin::Unlock() {
    if (!IsLocked() || !_storeItemSettings) return;
    PrefsTransaction::Run([&] {
        StoreUtility::SetLock(*_storeItemSettings, false);
        StoreUtility::WriteSelection(StoreType::Items, *_storeItemSettings);
    });
    Open();
}

}  // namespace Woolvane
