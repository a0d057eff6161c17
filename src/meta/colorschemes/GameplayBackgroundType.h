#pragma once
// The gameplay backgrounds; a colour scheme names its background by the member's name.
#include <utility>

#include "engine/EnumNames.h"

namespace Woolvane {

enum class GameplayBackgroundType { GameplayBack1 = 0, GameplayBack2 = 1, GameplayBack3 = 2 };

// "GameplayBack1" .. "GameplayBack3"; TryParse takes nothing else.
using Engine::ToString;
using Engine::TryParse;

}  // namespace Woolvane

template <>
struct Engine::EnumNames<Woolvane::GameplayBackgroundType> {
    using GameplayBackgroundType = Woolvane::GameplayBackgroundType;
    static constexpr const char* unknown = "";
    static constexpr std::pair<GameplayBackgroundType, const char*> rows[] = {
        {GameplayBackgroundType::GameplayBack1, "GameplayBack1"},
        {GameplayBackgroundType::GameplayBack2, "GameplayBack2"},
        {GameplayBackgroundType::GameplayBack3, "GameplayBack3"},
    };
};
