#pragma once
// The undo state of an unfinished level, as the application flow stores it in the preference
// "CachedStepRollbackState" and hands it back to the next session context: the recorded moves,
// oldest first, and the level's two undo counters. JSON form, fields in this order:
//
//   {"TransitionStack":[{"FromManikinIndex":0,"ToManikinIndex":3,"FromBottomIndex":2,
//     "FromTopIndex":3,"ToBottomIndex":0,"ToTopIndex":1,"ToColorId":4,"IsRollback":false},...],
//    "UsedRollbacksCount":1,"RewardedRollbackClicks":0}
//
// An empty preference means no saved state. A record reads only when its layer ranges lie within
// a manikin's four layers, bottom at or below top; its manikin indexes are checked against the
// level (FitsLevel) when the flow resumes the level and when the undo module begins.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/GameplayMessages.h"

namespace Woolvane {

struct StepRollbackState {
    std::vector<std::shared_ptr<Gameplay::GpMessageManikinTransitionStarted>> TransitionStack;
    int32_t UsedRollbacksCount = 0;
    int32_t RewardedRollbackClicks = 0;

    std::string ToJson() const;
    // Reads the JSON form; false with a reason naming the field in error when the text is not
    // that form or a record's layer range is impossible (out is left untouched then).
    static bool TryFromJson(std::string_view text, StepRollbackState& out, std::string& error);
    // True when every record names manikins of a level of manikinsCount; false with the first
    // manikin outside it in error otherwise.
    bool FitsLevel(size_t manikinsCount, std::string& error) const;
    // The stored state of the unfinished level: empty when none is stored. A stored state that
    // does not read is cleared with a log line and gives the empty state, so the level begins
    // with nothing to undo instead of failing.
    static StepRollbackState ReadCached();
};

}  // namespace Woolvane
