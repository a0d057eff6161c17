#include "gameplay/rules/ColorStack.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>


namespace Woolvane {
namespace {

using Rules::EmptyColorId;
using Rules::LockedColorId;

bool IsFree(int32_t value) { return value == EmptyColorId || value == LockedColorId; }

// The source side of the move rule: the topmost colour and the layers of that colour right
// below it (empty and locked slots skipped).
struct SourceRun {
    int32_t count = 0;
    int32_t color = 0;
    int32_t top = 0;
};

// The target side: the empty slots above its topmost colour (locked slots skipped), the lowest
// of them, and that colour (0 when none).
struct TargetRoom {
    int32_t count = 0;
    int32_t bottom = 0;
    int32_t color = 0;
};

// The four-layer case of both walks, on bit sets of the layers (bit k = layer k): the move rule
// runs on every pick and for every pair of the dead-end scan, over stacks whose shapes vary from
// call to call, and a layer-by-layer walk there mostly pays for mispredicted branches.
inline uint32_t Bits4(const int32_t* layers, int32_t equalTo) {
    return static_cast<uint32_t>(layers[0] == equalTo) | static_cast<uint32_t>(layers[1] == equalTo) << 1 |
           static_cast<uint32_t>(layers[2] == equalTo) << 2 | static_cast<uint32_t>(layers[3] == equalTo) << 3;
}

// Layers holding a colour (neither 0 nor -1).
inline uint32_t FilledBits4(const int32_t* layers) {
    auto filled = [](int32_t value) { return static_cast<uint32_t>(static_cast<uint32_t>(value + 1) > 1u); };
    return filled(layers[0]) | filled(layers[1]) << 1 | filled(layers[2]) << 2 | filled(layers[3]) << 3;
}

// Set bits of a 4-bit value, from a table packed into one word.
inline int32_t Count4(uint32_t bits) { return static_cast<int32_t>((0x4332322132212110ull >> (bits * 4)) & 0xF); }

inline SourceRun FindSourceRun4(const int32_t* layers) {
    const uint32_t filled = FilledBits4(layers);
    if (filled == 0) return {};
    const int32_t top = std::bit_width(filled) - 1;
    const int32_t color = layers[top];
    const uint32_t same = Bits4(layers, color);
    // The run ends at the highest layer of another colour below the top.
    const uint32_t above = ~((1u << std::bit_width(filled & ~same)) - 1u);
    return {Count4(same & above & 0xF), color, top};
}

inline TargetRoom FindTargetRoom4(const int32_t* layers) {
    const int32_t colorTop = std::bit_width(FilledBits4(layers));  // index + 1 of the topmost colour, or 0
    const uint32_t room = Bits4(layers, EmptyColorId) >> colorTop;
    return {Count4(room), colorTop + (room ? std::countr_zero(room) : 0), colorTop ? layers[colorTop - 1] : 0};
}

SourceRun FindSourceRun(std::span<const int32_t> stack) {
    if (stack.size() == 4) return FindSourceRun4(stack.data());
    SourceRun run;
    for (int32_t k = static_cast<int32_t>(stack.size()) - 1; k >= 0; --k) {
        const int32_t value = stack[k];
        if (IsFree(value)) continue;
        if (run.count == 0) {
            run = {1, value, k};
        } else if (value == run.color) {
            ++run.count;
        } else {
            break;
        }
    }
    return run;
}

TargetRoom FindTargetRoom(std::span<const int32_t> stack) {
    if (stack.size() == 4) return FindTargetRoom4(stack.data());
    TargetRoom room;
    for (int32_t k = static_cast<int32_t>(stack.size()) - 1; k >= 0; --k) {
        const int32_t value = stack[k];
        if (value == LockedColorId) continue;
        if (value != EmptyColorId) {
            room.color = value;
            break;
        }
        ++room.count;
        room.bottom = k;
    }
    return room;
}

bool Fits(const SourceRun& run, const TargetRoom& room) {
    return run.count != 0 && room.count != 0 && (room.color == 0 || room.color == run.color);
}

// The dead-end scan on any list of stacks: each stack's run and room are found once, and a pair
// allows a move exactly when the run fits the room.
template <class GetStack>
bool AnyTransition(size_t count, GetStack stackAt) {
    constexpr size_t MaxOnStack = 32;
    if (count > MaxOnStack) {
        ManikinTransitionParam param;
        for (size_t i = 0; i < count; ++i) {
            if (ColorStack::IsCompleted(stackAt(i), false)) continue;
            for (size_t j = 0; j < count; ++j) {
                if (i != j && !ColorStack::IsCompleted(stackAt(j), false) &&
                    ColorStack::CalculateCanPerformTransition(stackAt(i), stackAt(j), param)) {
                    return true;
                }
            }
        }
        return false;
    }
    std::array<SourceRun, MaxOnStack> runs;
    std::array<TargetRoom, MaxOnStack> rooms;
    std::array<bool, MaxOnStack> open;
    for (size_t i = 0; i < count; ++i) {
        const std::span<const int32_t> stack = stackAt(i);
        open[i] = !ColorStack::IsCompleted(stack, false);
        runs[i] = FindSourceRun(stack);
        rooms[i] = FindTargetRoom(stack);
    }
    for (size_t i = 0; i < count; ++i) {
        if (!open[i] || runs[i].count == 0) continue;
        for (size_t j = 0; j < count; ++j) {
            if (i != j && open[j] && Fits(runs[i], rooms[j])) return true;
        }
    }
    return false;
}

}  // namespace

bool ColorStack::IsCompleted(Stack stack, bool interpretEmptyAsCompleted) {
    for (size_t i = 0; i + 1 < stack.size(); ++i) {
        if (stack[i] != stack[i + 1]) return false;
        if (stack[i] == EmptyColorId && !interpretEmptyAsCompleted) return false;
    }
    return true;
}

bool ColorStack::IsEmpty(Stack stack) {
    return std::all_of(stack.begin(), stack.end(), IsFree);
}

int32_t ColorStack::TopNotEmptyLayer(Stack stack) {
    // Only the four layers of a manikin count, whatever the list holds above them.
    for (int32_t i = 3; i >= 0; --i) {
        if (static_cast<size_t>(i) < stack.size() && !IsFree(stack[i])) return i + 1;
    }
    return 0;
}

int32_t ColorStack::GetTopNonZeroColor(Stack stack) {
    for (size_t i = stack.size(); i-- > 0;) {
        if (stack[i] > 0) return stack[i];
    }
    return 0;
}

bool ColorStack::CalculateCanPerformTransition(Stack from, Stack to, ManikinTransitionParam& result) {
    // Manikins always have four layers; that case is unrolled.
    const SourceRun run = from.size() == 4 ? FindSourceRun4(from.data()) : FindSourceRun(from);
    const TargetRoom room = to.size() == 4 ? FindTargetRoom4(to.data()) : FindTargetRoom(to);
    result = ManikinTransitionParam{};
    if (!Fits(run, room)) return false;
    const int32_t moved = run.count < room.count ? run.count : room.count;
    result.FromBottomIndex = run.top - moved + 1;
    result.FromTopIndex = run.top;
    result.ToBottomIndex = room.bottom;
    result.ToTopIndex = room.bottom + moved - 1;
    result.ToColorId = run.color;
    return true;
}

void ColorStack::ApplyTransition(MutableStack from, MutableStack to, const ManikinTransitionParam& param) {
    if (param.FromTopIndex >= param.FromBottomIndex) {
        for (int32_t k = param.FromBottomIndex; k <= param.FromTopIndex; ++k) {
            if (k >= 0 && static_cast<size_t>(k) < from.size()) from[k] = EmptyColorId;
        }
    }
    for (int32_t k = param.ToBottomIndex; k <= param.ToTopIndex; ++k) {
        if (k >= 0 && static_cast<size_t>(k) < to.size()) to[k] = param.ToColorId;
    }
}

void ColorStack::UnlockLayers(MutableStack stack, int32_t layersCount) {
    auto lowest = std::find(stack.begin(), stack.end(), LockedColorId);
    for (int32_t opened = 0; lowest != stack.end() && opened < layersCount; ++lowest, ++opened) {
        *lowest = EmptyColorId;
    }
}

bool ColorStack::IsAllCompleted(std::span<const Stack> stacks) {
    return std::all_of(stacks.begin(), stacks.end(), [](Stack s) { return IsCompleted(s, true) || IsEmpty(s); });
}

bool ColorStack::IsAllCompleted(std::span<const std::vector<int32_t>> stacks) {
    return std::all_of(stacks.begin(), stacks.end(),
                       [](const std::vector<int32_t>& s) { return IsCompleted(s, true) || IsEmpty(s); });
}

bool ColorStack::HasAvailableTransition(std::span<const Stack> stacks) {
    return AnyTransition(stacks.size(), [&](size_t i) { return stacks[i]; });
}

bool ColorStack::HasAvailableTransition(std::span<const std::vector<int32_t>> stacks) {
    return AnyTransition(stacks.size(), [&](size_t i) { return Stack(stacks[i]); });
}

}  // namespace Woolvane
