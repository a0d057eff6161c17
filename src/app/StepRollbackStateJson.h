#pragma once
// The undo state of an unfinished level as the flow stores it ("CachedStepRollbackState"):
//   {"TransitionStack":[{"FromManikinIndex":0,"ToManikinIndex":3,"FromBottomIndex":2,"FromTopIndex":3,
//     "ToBottomIndex":0,"ToTopIndex":1,"ToColorId":4,"IsRollback":false}, ...],
//    "UsedRollbacksCount":1,"RewardedRollbackClicks":0}
// the recorded moves oldest first, with manikin indexes into the level's live list as saved.
//
// Reading checks that the record can be replayed on a level of that many manikins: every
// field present with its type, manikin indexes inside the level, layer indexes 0..3 and no
// range whose bottom lies above its top.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/GameplayMessages.h"
#include "framework/SessionContext.h"

namespace Woolvane {

class StepRollbackStateJson {
public:
    using MoveRecord = Gameplay::GpMessageManikinTransitionStarted;

    // The JSON form of a stack of move records (held by shared pointer or by value) and the
    // level's two undo counters.
    template <class Stack>
    static std::string Write(const Stack& transitionStack, int32_t usedRollbacksCount, int32_t rewardedRollbackClicks) {
        std::vector<const MoveRecord*> moves;
        for (const auto& move : transitionStack) moves.push_back(Address(move));
        return WriteMoves(moves, usedRollbacksCount, rewardedRollbackClicks);
    }

    // Fills the context's move stack and undo counters from the text. False with the reason
    // (the field in error) and the context untouched when the record does not read or does not
    // fit a level of manikinsCount manikins.
    static bool TryRead(std::string_view text, size_t manikinsCount, SessionContext& into, std::string& error);

private:
    static const MoveRecord* Address(const std::shared_ptr<MoveRecord>& move) { return move.get(); }
    static const MoveRecord* Address(const MoveRecord& move) { return &move; }
    static std::string WriteMoves(const std::vector<const MoveRecord*>& moves, int32_t usedRollbacksCount,
                                  int32_t rewardedRollbackClicks);
};

}  // namespace Woolvane
