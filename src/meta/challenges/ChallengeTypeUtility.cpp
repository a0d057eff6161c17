/*
 * Makes a new helper at each call, shared with nobody else yet. Callers must expect null, both for
 * question layers and for a value outside the listed kinds, which falls through to the last
 * return.
 */
#include "meta/challenges/ChallengeTypeUtility.h"

#include "meta/challenges/GpChallengeTypeHelperMoves.h"
#include "meta/challenges/GpChallengeTypeHelperTime.h"

namespace Woolvane::ChallengeTypeUtility {

std::shared_ptr<GpChallengeTypeHelper> CreateGpChallengeTypeHelper(ChallengeType type) {
    switch (type) {
        case ChallengeType::Moves: return std::make_shared<GpChallengeTypeHelperMoves>();
        case ChallengeType::Time: return std::make_shared<GpChallengeTypeHelperTime>();
        case ChallengeType::QuestionLayers: return nullptr;
    }
    return nullptr;
}

}  // namespace Woolvane::ChallengeTypeUtility
