#pragma once
// The kinds of challenge level.
#include <cstdint>

namespace Woolvane {

enum class ChallengeType : int32_t {
    Moves = 0,           // a move limit
    Time = 1,            // a time limit
    QuestionLayers = 2,  // hidden layers, no limit (new challenges only)
};

}  // namespace Woolvane
