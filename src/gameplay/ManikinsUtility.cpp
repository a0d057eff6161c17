/*
 * Holds the rules for moving thread between stacks of colour ids, where index 0 is the bottom, 0
 * marks an empty slot and -1 a locked one. CalculateCanPerformTransition works out the slot ranges
 * of a legal move, and ApplyTransition writes them into both stacks, so the parameter belongs to
 * the stacks it was computed from and is stale once they change. The searches for a finished level
 * or a remaining move build on the same checks. The overloads for Manikin pass on each manikin's
 * current colours.
 */
#include "gameplay/ManikinsUtility.h"

#include <algorithm>

#include "framework/ServiceLocator.h"
#include "gameplay/ILevelManikins.h"
#include "gameplay/Manikin.h"

namespace Woolvane {
namespace {

constexpr int32_t EmptyColorId = 0;
constexpr int32_t LockedColorId = -1;

bool IsFree(int32_t value) { return value == EmptyColorId || value == LockedColorId; }

}  // namespace

// Compares neighbours only, so a stack of no or one layer counts as completed. {0,0,0,0} passes
// only with interpretEmptyAsCompleted, while the fully locked {-1,-1,-1,-1} passes either way.
bool ManikinsUtility::IsCompleted(Stack stack, bool interpretEmptyAsCompleted) {
    for (size_t i = 0; i + 1 < stack.size(); ++i) {
        if (stack[i] != stack[i + 1]) return false;
        if (stack[i] == EmptyColorId && !interpretEmptyAsCompleted) return false;
    }
    return true;
}

// Locked slots count as empty here, and a list without layers is empty too.
bool ManikinsUtility::IsEmpty(Stack stack) {
    return std::all_of(stack.begin(), stack.end(), IsFree);
}

// The result counts layers from 1, so {5,5,0,0} gives 2, and 0 is left to mean that no layer holds
// a colour.
int32_t ManikinsUtility::TopNotEmptyLayer(Stack stack) {
    // Only the four layers of a manikin count, whatever the list holds above them.
    for (int32_t i = 3; i >= 0; --i) {
        if (static_cast<size_t>(i) < stack.size() && !IsFree(stack[i])) return i + 1;
    }
    return 0;
}

int32_t ManikinsUtility::GetTopNonZeroColor(Stack stack) {
    for (size_t i = stack.size(); i-- > 0;) {
        if (stack[i] > 0) return stack[i];
    }
    return 0;
}

bool ManikinsUtility::CalculateCanPerformTransition(Stack from, Stack to, ManikinTransitionParam& result) {
    // Source run: the topmost colour and the layers of that colour right below it.
    int32_t runCount = 0;
    int32_t runColor = 0;
    int32_t runTop = 0;
    for (int32_t k = static_cast<int32_t>(from.size()) - 1; k >= 0; --k) {
        const int32_t value = from[k];
        // Free slots on top are passed over until the first colour turns up, which fixes runColor
        // and runTop.
        if (IsFree(value)) continue;
        if (runCount == 0) {
            runColor = value;
            runTop = k;
            runCount = 1;
        } else if (value == runColor) {
            ++runCount;
        } else {
            break;
        }
    }

    // Target room: the empty slots above its topmost colour (locked slots do not count).
    int32_t roomCount = 0;
    int32_t roomBottom = 0;
    int32_t targetColor = 0;
    for (int32_t k = static_cast<int32_t>(to.size()) - 1; k >= 0; --k) {
        const int32_t value = to[k];
        if (value == LockedColorId) continue;
        if (value == EmptyColorId) {
            ++roomCount;
            // The scan runs downwards, so this ends up at the lowest empty slot, where the moved
            // thread starts to fill.
            roomBottom = k;
            continue;
        }
        targetColor = value;
        break;
    }

    // Cleared before the verdict, so a refused move does not leave the ranges of an earlier pair
    // in the result.
    result = ManikinTransitionParam{};
    if (runCount == 0 || roomCount == 0 || (targetColor != 0 && targetColor != runColor)) return false;

    // From {3,7,7,7} to {7,7,0,0} the run is 3 and the room 2, so two layers move: source slots 2
    // to 3 and target slots 2 to 3. That leaves {3,7,0,0} and {7,7,7,7}.
    const int32_t moved = std::min(runCount, roomCount);
    result.FromBottomIndex = runTop - moved + 1;
    result.FromTopIndex = runTop;
    result.ToBottomIndex = roomBottom;
    result.ToTopIndex = roomBottom + moved - 1;
    result.ToColorId = runColor;
    return true;
}

void ManikinsUtility::ApplyTransition(MutableStack from, MutableStack to, const ManikinTransitionParam& param) {
    if (param.FromTopIndex >= param.FromBottomIndex) {
        for (int32_t k = param.FromBottomIndex; k <= param.FromTopIndex; ++k) {
            if (k >= 0 && static_cast<size_t>(k) < from.size()) from[k] = EmptyColorId;
        }
    }
    for (int32_t k = param.ToBottomIndex; k <= param.ToTopIndex; ++k) {
        if (k >= 0 && static_cast<size_t>(k) < to.size()) to[k] = param.ToColorId;
    }
}

// Opens slots upwards from the lowest locked one and stops at the top if layersCount asks for
// more. Only the first slot is looked up by value, so the locked slots must form one unbroken
// block: {5,0,-1,-1} with 1 becomes {5,0,0,-1}.
void ManikinsUtility::UnlockLayers(MutableStack stack, int32_t layersCount) {
    auto lowest = std::find(stack.begin(), stack.end(), LockedColorId);
    for (int32_t opened = 0; lowest != stack.end() && opened < layersCount; ++lowest, ++opened) {
        *lowest = EmptyColorId;
    }
}

// IsEmpty is asked as well because a partly locked stack such as {0,0,-1,-1} holds no thread and
// yet fails the comparison of neighbours in IsCompleted.
bool ManikinsUtility::IsAllCompleted(std::span<const std::vector<int32_t>> stacks) {
    return std::all_of(stacks.begin(), stacks.end(),
                       [](const std::vector<int32_t>& s) { return IsCompleted(s, true) || IsEmpty(s); });
}

// Tries each pair in both directions, since a move may be legal one way only. Passing false to
// IsCompleted keeps wholly empty stacks in play as targets, while finished ones are left out on
// both sides.
bool ManikinsUtility::HasAvailableTransition(std::span<const std::vector<int32_t>> stacks) {
    ManikinTransitionParam param;
    for (size_t i = 0; i < stacks.size(); ++i) {
        if (IsCompleted(stacks[i], false)) continue;
        for (size_t j = 0; j < stacks.size(); ++j) {
            if (i == j || IsCompleted(stacks[j], false)) continue;
            if (CalculateCanPerformTransition(stacks[i], stacks[j], param)) return true;
        }
    }
    return false;
}

bool ManikinsUtility::CalculateCanPerformTransition(const Manikin& fromManikin, const Manikin& toManikin,
                                                     ManikinTransitionParam& resultParam) {
    return CalculateCanPerformTransition(fromManikin.CurrentColors(), toManikin.CurrentColors(), resultParam);
}

void ManikinsUtility::ApplyTransition(Manikin& fromManikin, Manikin& toManikin, const ManikinTransitionParam& param) {
    ApplyTransition(fromManikin.CurrentColors(), toManikin.CurrentColors(), param);
}

// A null entry counts as done here and is skipped in HasAvailableTransition, so a gap in the list
// neither holds up the end of a level nor offers a move.
bool ManikinsUtility::IsAllManikinsCompleted(std::span<Manikin* const> manikins) {
    return std::all_of(manikins.begin(), manikins.end(), [](const Manikin* m) {
        return m == nullptr || m->IsCompleted(true) || m->IsEmptyOrLocked();
    });
}

bool ManikinsUtility::IsAllManikinsCompleted() {
    return IsAllManikinsCompleted(ServiceLocator::Resolve<ILevelManikins>()->Manikins());
}

bool ManikinsUtility::HasAvailableTransition(std::span<Manikin* const> manikins) {
    ManikinTransitionParam param;
    for (size_t i = 0; i < manikins.size(); ++i) {
        const Manikin* from = manikins[i];
        if (from == nullptr || from->IsCompleted(false)) continue;
        for (size_t j = 0; j < manikins.size(); ++j) {
            const Manikin* to = manikins[j];
            if (i == j || to == nullptr || to->IsCompleted(false)) continue;
            if (CalculateCanPerformTransition(*from, *to, param)) return true;
        }
    }
    return false;
}

}  // namespace Woolvane
