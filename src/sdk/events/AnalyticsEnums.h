#pragma once
// The values the game's analytics events name: the button actions of the screens, the ways an
// object is unlocked without coins and the stores, each with the text the events carry (the
// member's name lower-cased for actions and stores).
#include <cstdint>
#include <string>

#include "framework/StoreType.h"

namespace Woolvane {

enum class UIScreensAnalyticsActions : int32_t {
    Store = 0,
    Meta = 1,
    Settings = 2,
    Challenge = 3,
    DailyBonus = 4,
    Play = 5,
    Home = 6,
    Step_Back = 7,
    Continue = 8,
    Get_It = 9,
    Lose_It = 10,
    Close = 11,
    Items = 12,
    Ropes = 13,
    Vibration_On = 14,
    Vibration_Off = 15,
    Privacy_Policy = 16,
    Terms_Of_Use = 17,
    Claim = 18,
    Add_Move = 19,
    Add_Time = 20,
    No_Thanks = 21,
};

enum class AnalyticsObjectsUnlockSources : int32_t {
    Free = 0,
    Reward = 1,
    DailyBonus = 2,
};

// The member's name as written above ("Step_Back"); empty text for a number that names none.
const char* ToString(UIScreensAnalyticsActions action);
const char* ToString(StoreType type);
// Lower-cased names: "step_back", "dailybonus"; "items", "ropes".
std::string ToAnalyticsName(UIScreensAnalyticsActions action);
std::string ToAnalyticsName(StoreType type);
// "free", "reward", "daily_bonus"; empty text for any other number.
std::string ToAnalyticsName(AnalyticsObjectsUnlockSources source);

}  // namespace Woolvane
