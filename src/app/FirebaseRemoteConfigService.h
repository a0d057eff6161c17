#pragma once
// The game's single entry to remote configuration: one named key per switch, kept with how it
// is read and its developer override in one table; typed getters that read the SDK's
// RemoteConfigService when asked; and the two flags that tell whether defaults are in place and
// whether remote values have arrived. Process-wide static state, main thread only.
//
// The rest of the game reads the switches through IRemoteConfigSwitches, which
// SubscribeFirebaseEvents registers in the ServiceLocator.
#include <string>
#include <string_view>

#include "framework/services/IRemoteConfigSwitches.h"

namespace Woolvane {

class FirebaseRemoteConfigService {
public:
    using ColorSchemesType = Woolvane::ColorSchemesType;
    using NewModeType = Woolvane::NewModeType;

    static constexpr std::string_view IsForceKnitFlowKey = "new_meta_enter";
    static constexpr std::string_view IsNewLevelsKey = "new_levels";
    static constexpr std::string_view IsDailyBonusesEnabledKey = "daily_bonus_on";
    static constexpr std::string_view IsOverrideLevelWithEasyKey = "new_lvl31";
    static constexpr std::string_view IsChallengesEnabledKey = "challenge_on";
    static constexpr std::string_view IsAutoChangeSkinsKey = "store_autochange_on";
    static constexpr std::string_view IsKeyChestsEnabledKey = "prize_panel_on";
    static constexpr std::string_view IsUseLevelGridLayoutsKey = "new_object_location";
    static constexpr std::string_view RateUsShowLevelKey = "rateus_show_lvl";
    static constexpr std::string_view RateUsUseNativeKey = "rateus_use_native";
    static constexpr std::string_view IsAcquireExtraManikinByLayersKey = "boost_ad_object";
    static constexpr std::string_view IsPlayWithoutInternetKey = "play_without_internet";
    static constexpr std::string_view ColorSchemesKey = "color_schemes";
    static constexpr std::string_view NewModeKey = "new_mode";
    static constexpr std::string_view AbGroupKey = "AbTestGroup";
    static constexpr std::string_view AbTestNameKey = "AbTestName";

    // Defaults are set in the remote-configuration service / fetched values are active.
    // Neither goes back to false.
    static bool IsConfigAvailable();
    static bool IsRemoteConfigReceived();

    // Developer overrides (written by the developer tools only). While DebugIsOverrideValues is
    // true every overridable switch answers its override. An override is kept as the switch's
    // value: a flag as 0 or 1, an enumeration as its member's value. Setting one of a switch
    // that cannot be overridden throws (the override would never be read).
    static bool DebugIsOverrideValues();
    static void SetDebugIsOverrideValues(bool value);
    static bool IsOverridable(RemoteSwitch id);
    static int Override(RemoteSwitch id);
    static void SetOverride(RemoteSwitch id, int value);

    // A switch by the table: a flag reads the override while overriding, else the key; a number
    // reads the key; a text reads 0 until the defaults are set, then the override while
    // overriding, else the key's text through its map (0 for a text the map does not hold).
    static int Value(RemoteSwitch id);

    // Typed getters.
    static bool IsForceKnitFlow();
    static bool IsNewLevels();
    static bool IsDailyBonusesEnabled();
    // False for every index but EasyLevelIndex, without reading the key.
    static bool IsOverrideLevelWithEasyOne(int levelIndex);
    static bool IsChallengesEnabled();
    static bool IsAutoChangeSkinsEnabled();
    static bool IsKeyChestsEnabled();
    static bool IsUseLevelGridLayouts();
    static int GetRateUsLevelNumber();
    static bool IsRateUsUseNative();
    static bool IsAcquireExtraManikinByLayers();
    static bool IsPlayWithoutInternet();
    // New0 while the defaults are not set (whatever the override says), then the override
    // when overriding, else the key's text through the map.
    static ColorSchemesType GetColorSchemesType();
    static NewModeType GetNewModeType();

    // Generic reads; GetInt cuts the 64-bit value to int.
    static bool GetBool(std::string_view key);
    static int GetInt(std::string_view key);
    static std::string GetString(std::string_view key);

    // The maps' value for a text they hold (compared exactly), else New0 / Old.
    static ColorSchemesType ToColorSchemesType(std::string_view text);
    static NewModeType ToNewModeType(std::string_view text);

    // Called by the entry point when it is created / destroyed: subscribe OnRemoteConfigReceived
    // and OnDefaultConfigSet to the SDK's events, and register / unregister the switches under
    // IRemoteConfigSwitches.
    static void SubscribeFirebaseEvents();
    static void UnsubscribeFirebaseEvents();
    static void OnDefaultConfigSet();
    // Forwards an A/B assignment (both keys set and not empty) to the SDK's Veltrics service as
    // SetAbProperties("FBS", {name: group}) when that service is bound in the SDK's container,
    // dispatches MessageFirebaseRemoteConfigReceived, sets the flag.
    static void OnRemoteConfigReceived();

    // The switches object registered under IRemoteConfigSwitches.
    static IRemoteConfigSwitches& Switches();

    // Tests: flags, overrides and subscriptions back to their start values.
    static void Reset();
};

}  // namespace Woolvane
