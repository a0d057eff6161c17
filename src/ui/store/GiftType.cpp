/*
 * Tells gift families apart by numeric ranges, so garments must keep values within 4-12 or 22-24.
 */
#include "ui/store/GiftType.h"

namespace Woolvane {

bool IsRopeGift(GiftType type) { return type >= GiftType::Rope_0 && type <= GiftType::Rope_8; }

bool IsManikinGift(GiftType type) {
    return (type >= GiftType::Cap && type <= GiftType::Bear) || (type >= GiftType::Bra && type <= GiftType::Dress);
}

}  // namespace Woolvane
