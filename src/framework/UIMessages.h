#pragma once
// Messages of the screens.
//
// They live in Woolvane::UIMessages rather than Woolvane::UI: the panel manager is the class
// Woolvane::UI, and a namespace cannot share its name.
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace Woolvane::UIMessages {

enum class UIChallengeLoseActionToSelectType : int32_t {
    None = 0,
    Exit = 1,
    ContinueWithBonus = 2,
};

const char* ToString(UIChallengeLoseActionToSelectType value);

struct MessageUIWinPanelIsReadyToBeClosed {
    static constexpr bool IsMessage = true;
};

struct MessageUIWinLeaderboardPanelIsReadyToBeClosed {
    static constexpr bool IsMessage = true;
};

struct MessageUIKeyChestPanelIsReadyToBeClosed {
    static constexpr bool IsMessage = true;
};

struct MessageUIPausePopupClickedContinue {
    static constexpr bool IsMessage = true;
};

// The player's choice on the challenge lose panel.
struct MessageUIChallengeLoseNextActionSelected {
    static constexpr bool IsMessage = true;
    UIChallengeLoseActionToSelectType SelectedActionType = UIChallengeLoseActionToSelectType::None;
    void ToJson(nlohmann::ordered_json& fields) const;
};

}  // namespace Woolvane::UIMessages
