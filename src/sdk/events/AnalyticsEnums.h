#pragma once
// The values the game's analytics events name: the button actions of the screens, the ways an
// object is unlocked without coins and the stores, each with the text the events carry (the
// member's name lower-cased for actions and stores).
#include <cstdint>
#include <string>
#include <utility>

#include "engine/EnumNames.h"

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

// ToString: the member's name as written above ("Step_Back"); empty text for a number that names
// none. For the unlock sources the analytics name itself.
// Lower-cased names: "step_back", "dailybonus"; "items", "ropes".
std::string ToAnalyticsName(UIScreensAnalyticsActions action);
std::string ToAnalyticsName(StoreType type);
// "free", "reward", "daily_bonus"; empty text for any other number.
std::string ToAnalyticsName(AnalyticsObjectsUnlockSources source);

using Engine::ToString;
using Engine::TryParse;

}  // namespace Woolvane

template <>
struct Engine::EnumNames<Woolvane::UIScreensAnalyticsActions> {
    using UIScreensAnalyticsActions = Woolvane::UIScreensAnalyticsActions;
    static constexpr const char* unknown = "";
    static constexpr std::pair<UIScreensAnalyticsActions, const char*> rows[] = {
        {UIScreensAnalyticsActions::Store, "Store"}, {UIScreensAnalyticsActions::Meta, "Meta"},
        {UIScreensAnalyticsActions::Settings, "Settings"}, {UIScreensAnalyticsActions::Challenge, "Challenge"},
        {UIScreensAnalyticsActions::DailyBonus, "DailyBonus"}, {UIScreensAnalyticsActions::Play, "Play"},
        {UIScreensAnalyticsActions::Home, "Home"}, {UIScreensAnalyticsActions::Step_Back, "Step_Back"},
        {UIScreensAnalyticsActions::Continue, "Continue"}, {UIScreensAnalyticsActions::Get_It, "Get_It"},
        {UIScreensAnalyticsActions::Lose_It, "Lose_It"}, {UIScreensAnalyticsActions::Close, "Close"},
        {UIScreensAnalyticsActions::Items, "Items"}, {UIScreensAnalyticsActions::Ropes, "Ropes"},
        {UIScreensAnalyticsActions::Vibration_On, "Vibration_On"},
        {UIScreensAnalyticsActions::Vibration_Off, "Vibration_Off"},
        {UIScreensAnalyticsActions::Privacy_Policy, "Privacy_Policy"},
        {UIScreensAnalyticsActions::Terms_Of_Use, "Terms_Of_Use"}, {UIScreensAnalyticsActions::Claim, "Claim"},
        {UIScreensAnalyticsActions::Add_Move, "Add_Move"}, {UIScreensAnalyticsActions::Add_Time, "Add_Time"},
        {UIScreensAnalyticsActions::No_Thanks, "No_Thanks"},
    };
};

template <>
struct Engine::EnumNames<Woolvane::AnalyticsObjectsUnlockSources> {
    using AnalyticsObjectsUnlockSources = Woolvane::AnalyticsObjectsUnlockSources;
    static constexpr const char* unknown = "";
    static constexpr std::pair<AnalyticsObjectsUnlockSources, const char*> rows[] = {
        {AnalyticsObjectsUnlockSources::Free, "free"}, {AnalyticsObjectsUnlockSources::Reward, "reward"},
        {AnalyticsObjectsUnlockSources::DailyBonus, "daily_bonus"},
    };
};
