#pragma once
// The kinds of vibration the game asks for; each is also the index of its configuration in the
// vibration manager's list.
#include <string_view>

namespace Woolvane {

enum class VibrationConfigType {
    Easy = 0,
    Mistake = 1,
    LightImpact = 2,
    Complete = 3,
    ShortComplete = 4,
    NormalImpact = 5,
    FastImpact = 6,
};

// The member's name: "Easy", "Mistake", ... ("" for a value outside the enumeration).
constexpr std::string_view ToString(VibrationConfigType type) {
    switch (type) {
        case VibrationConfigType::Easy: return "Easy";
        case VibrationConfigType::Mistake: return "Mistake";
        case VibrationConfigType::LightImpact: return "LightImpact";
        case VibrationConfigType::Complete: return "Complete";
        case VibrationConfigType::ShortComplete: return "ShortComplete";
        case VibrationConfigType::NormalImpact: return "NormalImpact";
        case VibrationConfigType::FastImpact: return "FastImpact";
    }
    return "";
}

}  // namespace Woolvane
