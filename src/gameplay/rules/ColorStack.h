#pragma once
// The rules of the puzzle on colour stacks (index 0 = bottom; Rules::EmptyColorId,
// Rules::LockedColorId or a colour id): completion, the move rule, applying a move, opening
// locked slots, and the solved and dead-end tests of a whole level. Every operation is a pure
// function of the stacks it is given.
#include <cstdint>
#include <span>
#include <vector>

#include "gameplay/rules/ManikinTransitionParam.h"
#include "gameplay/rules/Rules.h"

namespace Woolvane {

class ColorStack {
public:
    using Stack = std::span<const int32_t>;
    using MutableStack = std::span<int32_t>;

    // Every neighbouring pair holds one value, and (unless interpretEmptyAsCompleted) that
    // value is not 0. Four locked slots count as complete; a mix of 0 and -1 never does.
    static bool IsCompleted(Stack stack, bool interpretEmptyAsCompleted);
    // A manikin can be picked, and can receive a move, unless it is complete.
    static bool CanBeSelected(Stack stack) { return !IsCompleted(stack, false); }
    // Every layer is 0 or -1.
    static bool IsEmpty(Stack stack);
    // 1-based height of the topmost coloured layer among indexes 3..0; 0 when there is none.
    static int32_t TopNotEmptyLayer(Stack stack);
    // The topmost value above 0; 0 when none.
    static int32_t GetTopNonZeroColor(Stack stack);

    // The move rule. Fills result (all zeros when refused) and returns whether the move is
    // legal. It tests neither completion nor identity: callers check CanBeSelected on both
    // stacks and never pass one stack twice.
    static bool CalculateCanPerformTransition(Stack from, Stack to, ManikinTransitionParam& result);
    // Applies a legal move: the source layers FromBottomIndex..FromTopIndex become 0, then the
    // target layers ToBottomIndex..ToTopIndex become ToColorId. An undo applies the move with
    // the roles swapped.
    static void ApplyTransition(MutableStack from, MutableStack to, const ManikinTransitionParam& param);
    // Opens up to layersCount locked slots, from the lowest -1 upwards, stopping at the top.
    static void UnlockLayers(MutableStack stack, int32_t layersCount);

    // Each stack is complete (empty ones included) or holds nothing but 0 and -1.
    static bool IsAllCompleted(std::span<const Stack> stacks);
    static bool IsAllCompleted(std::span<const std::vector<int32_t>> stacks);
    // Some ordered pair of distinct, uncompleted stacks allows a move (pairs in list order).
    static bool HasAvailableTransition(std::span<const Stack> stacks);
    static bool HasAvailableTransition(std::span<const std::vector<int32_t>> stacks);
};

}  // namespace Woolvane
