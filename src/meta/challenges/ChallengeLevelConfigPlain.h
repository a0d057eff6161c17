#pragma once
// A challenge level as played: its level parsed from the configured JSON, with its layout and
// limit. New challenges use the same record for their generated levels.
#include <cstdint>

#include "framework/ChallengeType.h"
#include "gameplay/rules/LevelConfig.h"
#include "meta/challenges/ChallengesConfig.h"

namespace Woolvane {

class ChallengeLevelConfigPlain {
public:
    Woolvane::LevelConfig LevelConfig;
    int32_t LevelGridLayoutIndex = -1;
    Woolvane::ChallengeType ChallengeType = Woolvane::ChallengeType::Moves;
    int32_t MovesCount = 0;
    int32_t TimeInSeconds = 0;

    // Parses the source's level and copies its other fields; returns this record. A level that
    // does not parse (the configuration checks every entry as it loads) throws
    // std::invalid_argument with the reason.
    ChallengeLevelConfigPlain& CopyData(const ChallengeLevelConfig& source);
};

}  // namespace Woolvane
