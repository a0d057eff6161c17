#pragma once
// Moves made by the rules on live manikins, for tests that need a stack as it stands after a
// move or an undo (a manikin's stack changes only through the rules).
#include <gtest/gtest.h>

#include "gameplay/manikin/Manikin.h"
#include "gameplay/manikin/ManikinsUtility.h"

namespace Woolvane::Testing {

// Moves the top run of from onto to; a refused move fails the test.
inline ManikinTransitionParam MoveTopRun(Manikin& from, Manikin& to) {
    ManikinTransitionParam move;
    EXPECT_TRUE(ManikinsUtility::CalculateCanPerformTransition(from, to, move)) << "the move is refused";
    ManikinsUtility::ApplyTransition(from, to, move);
    return move;
}

// Takes back a move made from `from` to `to`: the same move with the roles swapped.
inline void UndoMove(Manikin& from, Manikin& to, const ManikinTransitionParam& move) {
    const ManikinTransitionParam undo{move.ToBottomIndex, move.ToTopIndex, move.FromBottomIndex, move.FromTopIndex,
                                      move.ToColorId};
    ManikinsUtility::ApplyTransition(to, from, undo);
}

}  // namespace Woolvane::Testing
