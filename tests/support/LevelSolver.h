#pragma once
// A test tool: decides whether a level can be won, by a depth-first search over colour-stack
// positions with a memo of the positions seen, and finds its shortest win breadth first. Moves follow the game's own rule
// (ManikinsUtility) between two distinct manikins that can both be selected; the level is won
// when ColorStack::IsAllCompleted holds. Positions are compared as multisets of stacks.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "gameplay/rules/ColorStack.h"

namespace TestSupport {

class LevelSolver {
public:
    struct Result {
        bool solvable = false;
        // False when the search gave up at maxPositions before deciding.
        bool decided = true;
        size_t positions = 0;
    };

    explicit LevelSolver(size_t maxPositions = 5'000'000) : _maxPositions(maxPositions) {}

    Result Solve(const std::vector<std::vector<int32_t>>& stacks) const {
        Result result;
        if (stacks.size() > MaxStacks) {
            result.decided = false;
            return result;
        }
        std::unordered_set<Key, KeyHash> seen;
        std::vector<std::vector<std::vector<int32_t>>> open{stacks};
        Woolvane::ManikinTransitionParam param;
        while (!open.empty()) {
            std::vector<std::vector<int32_t>> position = std::move(open.back());
            open.pop_back();
            if (!seen.insert(MakeKey(position)).second) continue;
            if (seen.size() > _maxPositions) {
                result.decided = false;
                break;
            }
            if (Woolvane::ColorStack::IsAllCompleted(position)) {
                result.solvable = true;
                break;
            }
            for (size_t i = 0; i < position.size(); ++i) {
                if (!Woolvane::ColorStack::CanBeSelected(position[i])) continue;
                const bool singleRun = IsSingleRun(position[i]);
                for (size_t j = 0; j < position.size(); ++j) {
                    if (i == j || !Woolvane::ColorStack::CanBeSelected(position[j])) continue;
                    // Moving a manikin's only run onto an empty one changes nothing.
                    if (singleRun && Woolvane::ColorStack::IsEmpty(position[j])) continue;
                    if (!Woolvane::ColorStack::CalculateCanPerformTransition(position[i], position[j], param)) {
                        continue;
                    }
                    std::vector<std::vector<int32_t>> next = position;
                    Woolvane::ColorStack::ApplyTransition(next[i], next[j], param);
                    if (!seen.contains(MakeKey(next))) open.push_back(std::move(next));
                }
            }
        }
        result.positions = seen.size();
        return result;
    }

    // The fewest moves that win the level, by a breadth-first search over the same moves and
    // positions; nullopt when it cannot be won, or when the search gave up at maxPositions.
    std::optional<int> ShortestSolution(const std::vector<std::vector<int32_t>>& stacks) const {
        if (stacks.size() > MaxStacks) return std::nullopt;
        if (Woolvane::ColorStack::IsAllCompleted(stacks)) return 0;
        std::unordered_set<Key, KeyHash> seen{MakeKey(stacks)};
        std::vector<std::vector<std::vector<int32_t>>> frontier{stacks};
        Woolvane::ManikinTransitionParam param;
        for (int depth = 1; !frontier.empty(); ++depth) {
            std::vector<std::vector<std::vector<int32_t>>> next;
            for (const auto& position : frontier) {
                for (size_t i = 0; i < position.size(); ++i) {
                    if (!Woolvane::ColorStack::CanBeSelected(position[i])) continue;
                    const bool singleRun = IsSingleRun(position[i]);
                    for (size_t j = 0; j < position.size(); ++j) {
                        if (i == j || !Woolvane::ColorStack::CanBeSelected(position[j])) continue;
                        if (singleRun && Woolvane::ColorStack::IsEmpty(position[j])) continue;
                        if (!Woolvane::ColorStack::CalculateCanPerformTransition(position[i], position[j], param))
                            continue;
                        std::vector<std::vector<int32_t>> moved = position;
                        Woolvane::ColorStack::ApplyTransition(moved[i], moved[j], param);
                        if (!seen.insert(MakeKey(moved)).second) continue;
                        if (Woolvane::ColorStack::IsAllCompleted(moved)) return depth;
                        if (seen.size() > _maxPositions) return std::nullopt;
                        next.push_back(std::move(moved));
                    }
                }
            }
            frontier = std::move(next);
        }
        return std::nullopt;
    }

    // Plays the moves (from, to) in order by the game's rule; nullopt when one is refused.
    static std::optional<std::vector<std::vector<int32_t>>> Play(std::vector<std::vector<int32_t>> stacks,
                                                                 const std::vector<std::pair<int, int>>& moves) {
        Woolvane::ManikinTransitionParam param;
        for (const auto& [from, to] : moves) {
            if (from == to || !Woolvane::ColorStack::CanBeSelected(stacks[from]) ||
                !Woolvane::ColorStack::CanBeSelected(stacks[to]) ||
                !Woolvane::ColorStack::CalculateCanPerformTransition(stacks[from], stacks[to], param)) {
                return std::nullopt;
            }
            Woolvane::ColorStack::ApplyTransition(stacks[from], stacks[to], param);
        }
        return stacks;
    }

private:
    static constexpr size_t MaxStacks = 16;
    using Key = std::array<uint64_t, 4>;
    struct KeyHash {
        size_t operator()(const Key& key) const {
            uint64_t h = 0x9E3779B97F4A7C15ull;
            for (uint64_t word : key) h = (h ^ word) * 0xBF58476D1CE4E5B9ull + (h >> 29);
            return static_cast<size_t>(h);
        }
    };

    static bool IsSingleRun(const std::vector<int32_t>& stack) {
        int32_t color = 0;
        for (int32_t value : stack) {
            if (value <= 0) continue;
            if (color != 0 && value != color) return false;
            color = value;
        }
        return color != 0;
    }

    // Each stack as 16 bits (4 bits a layer, value + 1), sorted, packed four to a word.
    static Key MakeKey(const std::vector<std::vector<int32_t>>& position) {
        std::array<uint16_t, MaxStacks> packed{};
        for (size_t s = 0; s < position.size(); ++s) {
            uint16_t bits = 0;
            for (size_t k = 0; k < position[s].size() && k < 4; ++k) {
                bits = static_cast<uint16_t>(bits | ((position[s][k] + 1) & 0xF) << (4 * k));
            }
            packed[s] = bits;
        }
        std::sort(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(position.size()));
        Key key{};
        for (size_t s = 0; s < MaxStacks; ++s) key[s / 4] |= static_cast<uint64_t>(packed[s]) << (16 * (s % 4));
        return key;
    }

    size_t _maxPositions;
};

}  // namespace TestSupport
