#pragma once
// What the store and its users read of one item: its picture (IItem) and its configured
// settings (IItemSettings). Id is unique across both stores, which share one key space of
// stored state; intId is the skin number the game applies ("ManikinsSkin" or "RopeSkin").
#include <cstdint>
#include <string>

#include "engine/ui/Sprite.h"
#include "ui/store/GiftType.h"

namespace Woolvane {

class IItem {
public:
    virtual ~IItem() = default;
    virtual const std::string& Id() const = 0;
    virtual Engine::SpritePtr Sprite() const = 0;
};

class IItemSettings {
public:
    virtual ~IItemSettings() = default;
    virtual const std::string& Id() const = 0;
    virtual int32_t intId() const = 0;
    virtual Woolvane::GiftType GiftType() const = 0;
    virtual Engine::SpritePtr Sprite() const = 0;
    virtual Engine::SpritePtr LockedSprite() const = 0;
    // The item's own price: it orders the random unlock and the store badge; the coins charged
    // are the flat price of its store type.
    virtual int32_t Price() const = 0;
    // The initial lock as configured; the live lock is the stored one.
    virtual bool IsLocked() const = 0;
    // Video views that unlock the item; 0 for an item not unlocked by video.
    virtual int32_t VideoAdsCount() const = 0;
    virtual bool CanBeSell() const = 0;
};

}  // namespace Woolvane
