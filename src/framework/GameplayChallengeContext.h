#pragma once
// The challenge part of a session context, created per challenge level. The gameplay modules
// count its limits down and the continue offer raises them.
#include <cstdint>
#include <memory>

#include "framework/ChallengeType.h"
#include "framework/GpChallengeTypeHelper.h"

namespace Woolvane {

class GameplayChallengeContext {
public:
    int32_t LevelIndex = 0;  // the challenge's position in its list, or the ladder index
    Woolvane::ChallengeType ChallengeType = Woolvane::ChallengeType::Moves;
    int32_t MovesCount = 0;      // moves left
    float TimeInSeconds = 0.0f;  // seconds left
    std::shared_ptr<GpChallengeTypeHelper> ChallengeTypeHelper;  // none for QuestionLayers
    int32_t ExtraManikinAcquiredLayersCount = 0;
    bool IsNewChallenge = false;
    int32_t ManikinColorsCount = 0;  // set by new challenges only
};

}  // namespace Woolvane
