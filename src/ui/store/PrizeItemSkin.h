#pragma once
// A suitcase holding a locked manikin skin of the store. Opening it unlocks the skin and makes
// it the worn skin, the skin number first and then its Id, in one commit with the unlock.
#include <nlohmann/json_fwd.hpp>

#include "ui/store/BasePrizeItem.h"
#include "ui/store/StorePageSettings.h"

namespace Woolvane {

class StoreSkinGraphic;

class PrizeItemSkin : public BasePrizeItem {
public:
    const ItemSettingsPtr& ItemSetting() const { return _storeItemSettings; }
    void SetItemSetting(ItemSettingsPtr item);
    void SetPreview(StoreSkinGraphic* preview);

    const std::string& Id() const override;
    Engine::SpritePtr Sprite() const override { return _spriteCached; }
    int32_t Price() const override { return _storeItemSettings ? _storeItemSettings->Price() : 0; }
    int32_t Cost() const override { return Price(); }

    void UnlockWitoutApplay() override;
    void Unlock() override;

private:
    ItemSettingsPtr _storeItemSettings;
    Engine::Handle<StoreSkinGraphic> _preview;
    Engine::SpritePtr _spriteCached;
};

}  // namespace Woolvane
