#pragma once
// The win panel's record for the gift block: which block to show (WinType), the object's
// progress before and after the level, what the gift box holds or which object is unlocked, the
// pictures, and the level number L the record was made for (the block grants the object of the
// same L that it shows).
#include <cstdint>

#include "engine/ui/Sprite.h"
#include "framework/IDataProvider.h"
#include "ui/store/GiftType.h"

namespace Woolvane {

// The kind of gift block. The gift manager produces ObjectFilling to GiftWithAd only.
enum class WinType : int32_t {
    None = 0,
    NoGift = 1,
    ObjectFilling = 2,
    ObjectFillingComplete = 3,
    ObjectFillingCompleteWithAd = 4,
    Gift = 5,
    GiftWithAd = 6,
};

class UIGiftData : public IDataProvider {
public:
    WinType Type = WinType::None;
    Engine::SpritePtr MainSprite;
    Engine::SpritePtr AdditionalSprite;
    float FillFrom = 0.f;
    float FillTo = 0.f;
    Woolvane::GiftType GiftType = Woolvane::GiftType::None;
    int32_t Level = 0;
};

}  // namespace Woolvane
