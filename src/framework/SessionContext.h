#pragma once
// The per-level context handed to the gameplay modules. Made by whoever begins the session;
// the modules and flows read and change its fields during the level.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/GameplayChallengeContext.h"
#include "framework/GameplayMessages.h"

namespace Woolvane {

class SessionContext {
public:
    // Tutorial variant, "tutor_tap" or "tutor_drag"; empty (none) in challenge sessions.
    std::string ABFlag;
    int32_t LevelIndex = 0;  // 0-based: the number of completed levels
    int32_t UsedRollbacksCount = 0;
    // The moves made so far, oldest first, for undo.
    std::vector<std::shared_ptr<Gameplay::GpMessageManikinTransitionStarted>> ManikinTransitionStack;
    int32_t TransitionsCount = 0;
    bool IsTutorialFlow = false;
    int32_t RewardedRollbackClicks = 0;
    int32_t RewardedExtraObjectClicks = 0;
    // Set for a challenge or new-challenge level only.
    std::shared_ptr<GameplayChallengeContext> ChallengeContext;

    bool IsChallengeLevel() const { return ChallengeContext != nullptr; }
};

}  // namespace Woolvane
