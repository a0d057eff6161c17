/*
 * Turns the analytics enums into the text that event parameters carry. ToString returns a fixed
 * spelling per member, and for actions and stores ToAnalyticsName lower-cases that same spelling,
 * so a renamed text changes both forms together. Unlock sources have a table of their own. The
 * functions keep no state and can be called in any order.
 */
#include "sdk/events/AnalyticsEnums.h"

#include <cctype>

namespace Woolvane {
namespace {

// The cast to unsigned char matters: std::tolower is undefined for a negative char value other
// than EOF.
std::string Lower(const char* name) {
    std::string text(name);
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

const char* ToString(UIScreensAnalyticsActions action) {
    using A = UIScreensAnalyticsActions;
    // The switch has no default, so a compiler that checks enum switches can report a member added
    // without a text; the return after it handles numbers outside the enum.
    switch (action) {
        case A::Store: return "Store";
        case A::Meta: return "Meta";
        case A::Settings: return "Settings";
        case A::Challenge: return "Challenge";
        case A::DailyBonus: return "DailyBonus";
        case A::Play: return "Play";
        case A::Home: return "Home";
        case A::Step_Back: return "Step_Back";
        case A::Continue: return "Continue";
        case A::Get_It: return "Get_It";
        case A::Lose_It: return "Lose_It";
        case A::Close: return "Close";
        case A::Items: return "Items";
        case A::Ropes: return "Ropes";
        case A::Vibration_On: return "Vibration_On";
        case A::Vibration_Off: return "Vibration_Off";
        case A::Privacy_Policy: return "Privacy_Policy";
        case A::Terms_Of_Use: return "Terms_Of_Use";
        case A::Claim: return "Claim";
        case A::Add_Move: return "Add_Move";
        case A::Add_Time: return "Add_Time";
        case A::No_Thanks: return "No_Thanks";
    }
    return "";
}

const char* ToString(StoreType type) {
    switch (type) {
        case StoreType::Items: return "Items";
        case StoreType::Ropes: return "Ropes";
    }
    return "";
}

std::string ToAnalyticsName(UIScreensAnalyticsActions action) { return Lower(ToString(action)); }
std::string ToAnalyticsName(StoreType type) { return Lower(ToString(type)); }

// Written out by hand since lower-casing would lose the word break: the DailyBonus action becomes
// "dailybonus", while this source must read "daily_bonus".
std::string ToAnalyticsName(AnalyticsObjectsUnlockSources source) {
    switch (source) {
        case AnalyticsObjectsUnlockSources::Free: return "free";
        case AnalyticsObjectsUnlockSources::Reward: return "reward";
        case AnalyticsObjectsUnlockSources::DailyBonus: return "daily_bonus";
    }
    return "";
}

}  // namespace Woolvane
