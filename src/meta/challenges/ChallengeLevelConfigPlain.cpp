/*
 * Parses the level before copying anything else, so a level that fails to parse throws while the
 * layout, kind and limits still hold their former values.
 */
#include "meta/challenges/ChallengeLevelConfigPlain.h"

#include <stdexcept>
#include <string>

namespace Woolvane {

ChallengeLevelConfigPlain& ChallengeLevelConfigPlain::CopyData(const ChallengeLevelConfig& source) {
    std::string error;
    if (!LevelConfig::TryFromJson(source.RawLevelConfig, LevelConfig, error))
        throw std::invalid_argument("challenge level: " + error);
    LevelGridLayoutIndex = source.LevelGridLayoutIndex;
    ChallengeType = source.ChallengeType;
    MovesCount = source.MovesCount;
    TimeInSeconds = source.TimeInSeconds;
    return *this;
}

}  // namespace Woolvane
