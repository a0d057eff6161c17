#pragma once
// The undo state of an unfinished level, as the application flow stores it in the preference
// "CachedStepRollbackState" and hands it back to the next session context: the recorded moves,
// oldest first, and the level's two undo counters. JSON form, fields in this order:
//
//   {"TransitionStack":[{"FromManikinIndex":0,"ToManikinIndex":3,"FromBottomIndex":2,
//     "FromTopIndex":3,"ToBottomIndex":0,"ToTopIndex":1,"ToColorId":4,"IsRollback":false},...],
//    "UsedRollbacksCount":1,"RewardedRollbackClicks":0}
//
// An empty preference means no saved state. A text that is not this form (no stack, a counter
// missing) does not read at all. A record reads only when its fields are all there, of their
// types and in range: manikin indexes from 0 and not the same twice, layer ranges within a manikin's four
// layers (bottom at or below top) and of one length on both sides, ToColorId a palette colour
// (1..9); a record that does not is left out with its reason, the others are kept. Once the
// level stands, DropRecordsThatDoNotFit checks the records against its live stacks.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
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
    // that form (out is left untouched then). A record that does not read is left out, and its
    // reason added to dropped when given.
    static bool TryFromJson(std::string_view text, StepRollbackState& out, std::string& error,
                            std::vector<std::string>* dropped = nullptr);
    // Takes the records back, newest first, on a copy of the level's stacks (index order of the
    // live list) and leaves out each record that could not be undone there: a manikin outside
    // the level, arrived layers that do not hold its colour or have colour above them, left
    // layers that are not empty or do not rest on coloured ones. The kept records are undone one
    // after another exactly as checked. The reasons of the dropped ones, oldest first.
    std::vector<std::string> DropRecordsThatDoNotFit(std::span<const std::vector<int32_t>> stacks);
    // The stored state of the unfinished level: empty when none is stored. A stored state that
    // does not read is cleared with a log line and gives the empty state, so the level begins
    // with nothing to undo instead of failing; each record left out is logged.
    static StepRollbackState ReadCached();
};

}  // namespace Woolvane
