#pragma once
// One store item as the designers configure it; the game never changes it.
//
// As JSON (one entry of a page's "_items"):
//   {"_id": "StoreRope3", "_ropeId": 3, "_giftType": "Rope_3", "_price": 300, "_isLocked": true,
//    "_canBeSell": true, "_videoAdsCount": 0,
//    "_sprite": {"texture": "sprites/store/rope_3.png", "width": 160, "height": 160},
//    "_lockedSprite": {...}}
// The two pictures may be left out (the item then has none); every other field is required.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "ui/store/IItemSettings.h"

namespace Woolvane {

class StoreItemSettings final : public IItem, public IItemSettings {
public:
    struct Fields {
        std::string _id;
        int32_t _ropeId = 0;
        Woolvane::GiftType _giftType = Woolvane::GiftType::None;
        Engine::SpritePtr _sprite;
        Engine::SpritePtr _lockedSprite;
        int32_t _price = 0;
        bool _isLocked = false;
        bool _canBeSell = false;
        int32_t _videoAdsCount = 0;
    };
    explicit StoreItemSettings(Fields fields) : _f(std::move(fields)) {}

    const std::string& Id() const override { return _f._id; }
    int32_t intId() const override { return _f._ropeId; }
    Woolvane::GiftType GiftType() const override { return _f._giftType; }
    Engine::SpritePtr Sprite() const override { return _f._sprite; }
    Engine::SpritePtr LockedSprite() const override { return _f._lockedSprite; }
    int32_t Price() const override { return _f._price; }
    bool IsLocked() const override { return _f._isLocked; }
    int32_t VideoAdsCount() const override { return _f._videoAdsCount; }
    bool CanBeSell() const override { return _f._canBeSell; }

    // Reads one entry; throws Engine::AssetError naming file and field when it is broken (an
    // empty "_id", an unknown "_giftType", a field of the wrong type).
    static std::shared_ptr<const StoreItemSettings> FromJson(const nlohmann::json& json, std::string_view field,
                                                             std::string_view file);

private:
    Fields _f;
};

}  // namespace Woolvane
