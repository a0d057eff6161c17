/*
 * Lists the gameplay backgrounds and turns asset text into one of them by exact, case-sensitive
 * comparison, leaving it to the caller to report a name that matches none.
 */
#pragma once
#include <optional>
#include <string_view>

namespace Woolvane {

enum class GameplayBackgroundType { GameplayBack1 = 0, GameplayBack2 = 1, GameplayBack3 = 2 };

// "GameplayBack1" .. "GameplayBack3"; nothing for any other text.
inline std::optional<GameplayBackgroundType> ParseGameplayBackgroundType(std::string_view text) {
    if (text == "GameplayBack1") return GameplayBackgroundType::GameplayBack1;
    if (text == "GameplayBack2") return GameplayBackgroundType::GameplayBack2;
    if (text == "GameplayBack3") return GameplayBackgroundType::GameplayBack3;
    return std::nullopt;
}

}  // namespace Woolvane
