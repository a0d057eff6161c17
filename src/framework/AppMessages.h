#pragma once
// Messages of the application flow and its services.
//
// They live in Woolvane::AppMessages rather than Woolvane::App: the application object is the
// class Woolvane::App, and a namespace cannot share its name.
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace Woolvane::AppMessages {

// Last step of start-up, right after the application flow started.
struct MessageAppStarted {
    static constexpr bool IsMessage = true;
};

struct MessageFirebaseRemoteConfigReceived {
    static constexpr bool IsMessage = true;
};

struct MessageDebugFirebaseConfigUpdated {
    static constexpr bool IsMessage = true;
};

// A level's configuration has been chosen.
struct MessageGameplayLevelConfigReceived {
    static constexpr bool IsMessage = true;
    int32_t ColorsCount = 0;  // colours in the chosen configuration
    void ToJson(nlohmann::ordered_json& fields) const;
};

// The end of every level session.
struct MessageGameplaySessionEnded {
    static constexpr bool IsMessage = true;
    bool IsWin = false;
    bool IsSkip = false;
    void ToJson(nlohmann::ordered_json& fields) const;
};

struct MessageGameplaySessionRestart {
    static constexpr bool IsMessage = true;
};

struct MessageManikinPrefabWillBeReleased {
    static constexpr bool IsMessage = true;
};

struct MessageManikinsGenerated {
    static constexpr bool IsMessage = true;
};

struct MessageVideoAdsShownInterstitialSuccessfully {
    static constexpr bool IsMessage = true;
};

}  // namespace Woolvane::AppMessages
