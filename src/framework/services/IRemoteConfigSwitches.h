#pragma once
// The game's remote-configuration switches as seen by every feature, which never reaches the
// application's remote-configuration facade directly. The facade registers its switches under
// this type; each answer is read at the moment it is asked. While nothing is registered the
// fallback answers as a configuration that has not arrived: false, 0 and the first value of
// each enumeration.
#include "framework/IService.h"

namespace Woolvane {

// Reading of "color_schemes".
enum class ColorSchemesType { New0 = 0, New1 = 1, New2 = 2, New12 = 3 };
// Reading of "new_mode".
enum class NewModeType { Old = 0, Question = 1, NewChallenge = 2, Together = 3 };

// Every switch, in the order of the facade's table.
enum class RemoteSwitch {
    ForceKnitFlow,                // "new_meta_enter"
    NewLevels,                    // "new_levels"
    DailyBonusesEnabled,          // "daily_bonus_on"
    OverrideLevelWithEasy,        // "new_lvl31"
    ChallengesEnabled,            // "challenge_on"
    AutoChangeSkins,              // "store_autochange_on"
    KeyChestsEnabled,             // "prize_panel_on"
    UseLevelGridLayouts,          // "new_object_location"
    RateUsShowLevel,              // "rateus_show_lvl"
    RateUsUseNative,              // "rateus_use_native"
    AcquireExtraManikinByLayers,  // "boost_ad_object"
    PlayWithoutInternet,          // "play_without_internet"
    ColorSchemes,                 // "color_schemes"
    NewMode,                      // "new_mode"
    Count
};

class IRemoteConfigSwitches : public virtual IService {
public:
    // Defaults are in place / fetched values are active. Neither goes back to false.
    virtual bool IsConfigAvailable() const = 0;
    virtual bool IsRemoteConfigReceived() const = 0;
    // The switch's current value: a flag as 0 or 1, a number as it is, an enumeration as the
    // value of its member.
    virtual int Value(RemoteSwitch key) const = 0;

    bool IsForceKnitFlow() const { return Flag(RemoteSwitch::ForceKnitFlow); }
    bool IsNewLevels() const { return Flag(RemoteSwitch::NewLevels); }
    bool IsDailyBonusesEnabled() const { return Flag(RemoteSwitch::DailyBonusesEnabled); }
    // The switch itself; only the easy level's index can be replaced (the caller checks it).
    bool IsOverrideLevelWithEasy() const { return Flag(RemoteSwitch::OverrideLevelWithEasy); }
    bool IsChallengesEnabled() const { return Flag(RemoteSwitch::ChallengesEnabled); }
    bool IsAutoChangeSkinsEnabled() const { return Flag(RemoteSwitch::AutoChangeSkins); }
    bool IsKeyChestsEnabled() const { return Flag(RemoteSwitch::KeyChestsEnabled); }
    bool IsUseLevelGridLayouts() const { return Flag(RemoteSwitch::UseLevelGridLayouts); }
    int GetRateUsLevelNumber() const { return Value(RemoteSwitch::RateUsShowLevel); }
    bool IsRateUsUseNative() const { return Flag(RemoteSwitch::RateUsUseNative); }
    bool IsAcquireExtraManikinByLayers() const { return Flag(RemoteSwitch::AcquireExtraManikinByLayers); }
    bool IsPlayWithoutInternet() const { return Flag(RemoteSwitch::PlayWithoutInternet); }
    ColorSchemesType GetColorSchemesType() const {
        return static_cast<ColorSchemesType>(Value(RemoteSwitch::ColorSchemes));
    }
    NewModeType GetNewModeType() const { return static_cast<NewModeType>(Value(RemoteSwitch::NewMode)); }

private:
    bool Flag(RemoteSwitch key) const { return Value(key) != 0; }
};

}  // namespace Woolvane
