#pragma once
// Messages of the screens.
//
// They live in Woolvane::UIMessages rather than Woolvane::UI: the panel manager is the class
// Woolvane::UI, and a namespace cannot share its name.
#include <cstdint>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "engine/EnumNames.h"

namespace Woolvane::UIMessages {

enum class UIChallengeLoseActionToSelectType : int32_t {
    None = 0,
    Exit = 1,
    ContinueWithBonus = 2,
};

// ToString gives the member's name, or null for a number that names none.
using Engine::ToString;
using Engine::TryParse;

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

template <>
struct Engine::EnumNames<Woolvane::UIMessages::UIChallengeLoseActionToSelectType> {
    using UIChallengeLoseActionToSelectType = Woolvane::UIMessages::UIChallengeLoseActionToSelectType;
    static constexpr const char* unknown = nullptr;
    static constexpr std::pair<UIChallengeLoseActionToSelectType, const char*> rows[] = {
        {UIChallengeLoseActionToSelectType::None, "None"}, {UIChallengeLoseActionToSelectType::Exit, "Exit"},
        {UIChallengeLoseActionToSelectType::ContinueWithBonus, "ContinueWithBonus"},
    };
};
