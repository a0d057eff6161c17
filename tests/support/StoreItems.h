#pragma once
// A store item for the tests' shelves: by default one for sale at 100 with no video to watch.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "ui/store/GiftType.h"
#include "ui/store/StorePageSettings.h"
#include "ui/store/StoreItemSettings.h"

namespace Woolvane::Testing {

inline ItemSettingsPtr StoreItem(std::string id, int32_t intId, GiftType gift, bool locked, int32_t video = 0,
                                 bool canBeSell = true, int32_t price = 100) {
    StoreItemSettings::Fields f;
    f._id = std::move(id);
    f._ropeId = intId;
    f._giftType = gift;
    f._isLocked = locked;
    f._videoAdsCount = video;
    f._canBeSell = canBeSell;
    f._price = price;
    return std::make_shared<const StoreItemSettings>(std::move(f));
}

}  // namespace Woolvane::Testing
