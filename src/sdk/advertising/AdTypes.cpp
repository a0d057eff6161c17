/*
 * Turns ad types and action results into text; neither switch has a default case, so a compiler
 * can warn about an enumerator left out.
 */
#include "sdk/advertising/AdTypes.h"

namespace Tarvix {

std::string ToString(AdType type) {
    switch (type) {
        case AdType::None: return "None";
        case AdType::RewardedVideo: return "RewardedVideo";
        case AdType::Interstitial: return "Interstitial";
        case AdType::Banner: return "Banner";
        case AdType::InGameAds: return "InGameAds";
    }
    // Combined flags match no case: RewardedVideo | Interstitial gives "3".
    return std::to_string(int(type));
}

const char* ToString(AdActionResultType result) {
    switch (result) {
        case AdActionResultType::Unknown: return "Unknown";
        case AdActionResultType::Error: return "Error";
        case AdActionResultType::Success: return "Success";
        case AdActionResultType::Skip: return "Skip";
        case AdActionResultType::NoInternet: return "NoInternet";
        case AdActionResultType::NotAvailable: return "NotAvailable";
    }
    // Reached by a number cast to the enum that matches no enumerator.
    return "Unknown";
}

}  // namespace Tarvix
