/*
 * Gives an ad type as text; RewardedVideo | Banner has no name and becomes "5".
 */
#include "sdk/advertising/AdTypes.h"

namespace Tarvix {

std::string AdTypeText(AdType type) {
    if (const char* name = ToString(type)) return name;
    return std::to_string(int(type));
}

}  // namespace Tarvix
