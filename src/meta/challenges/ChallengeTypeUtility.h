#pragma once
// The per-kind rules of a challenge kind: moves and time have theirs, question layers none.
#include <memory>

#include "framework/ChallengeType.h"
#include "framework/GpChallengeTypeHelper.h"

namespace Woolvane::ChallengeTypeUtility {

std::shared_ptr<GpChallengeTypeHelper> CreateGpChallengeTypeHelper(ChallengeType type);

}  // namespace Woolvane::ChallengeTypeUtility
