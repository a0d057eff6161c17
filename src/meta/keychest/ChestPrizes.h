#pragma once
// The prizes of the chests of one key-chest panel opening, drawn by weights.
//
// GetNextPrize gives the next chest's prize:
//   - after three draws, the empty prize (weight 0, Money, count 0);
//   - on the third draw while no rope was drawn, the first Rope entry unchanged (the empty
//     prize when there is none), the weights left as they are;
//   - otherwise a weighted draw over every entry: r in 1..total weight, the first entry at
//     which the running total reaches r (entry 0 when every weight is 0). The drawn entry's
//     weight drops to 0 for the Rope (which counts as drawn), else by 1, never below 0; the
//     prize is the entry with its lowered weight.
// With no rope on offer (a rope id below 0: the store has no rope skin to give) the Rope entries
// are left out and the third chest is drawn like the others.
// An empty weights list gives the empty prize on every draw. Each draw but the ones past the
// limit counts towards the three.
//
// The random source is injectable (tests give their own rolls); it answers an integer in
// [minInclusive, maxExclusive), like the engine's generator that it defaults to.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/EnumNames.h"

namespace Woolvane {

enum class ChestPrizeType : int32_t { Money = 0, Rollback = 1, Rope = 2 };

// ToString gives the member's name ("Money"), "?" for a number that names none.
using Engine::ToString;
using Engine::TryParse;

struct PrizeWeight {
    int32_t Weight = 0;
    Woolvane::ChestPrizeType ChestPrizeType = Woolvane::ChestPrizeType::Money;
    // Coins or undo steps; not read for the rope.
    int32_t Count = 0;

    bool operator==(const PrizeWeight&) const = default;
    // "weight, type, count"
    std::string ToString() const;
};

struct ChestPrizesConfig {
    std::vector<PrizeWeight> Weights;
};

class ChestPrizes {
public:
    using RandomRange = std::function<int(int minInclusive, int maxExclusive)>;

    static constexpr int MaxIterationsCount = 3;

    ChestPrizes(std::vector<PrizeWeight> weights, int32_t ropeId, RandomRange random = {});
    // The draws of an opening that began earlier, as its weights, draw count and rope flag stood.
    ChestPrizes(std::vector<PrizeWeight> weights, int32_t ropeId, int iteration, bool hasFoundRope,
                RandomRange random = {});

    PrizeWeight GetNextPrize();

    int32_t RopeId() const { return _ropeId; }
    bool IsRopeOffered() const { return _ropeId >= 0; }
    bool IsReachedIterationsLimit() const { return _iteration > MaxIterationsCount - 1; }
    int Iteration() const { return _iteration; }
    bool HasFoundRope() const { return _hasFoundRope; }
    const std::vector<PrizeWeight>& Weights() const { return _mutableWeights; }

private:
    struct WeightedIndex {
        int32_t Weight = 0;
        size_t Index = 0;
    };

    PrizeWeight DrawWeighted();

    std::vector<PrizeWeight> _mutableWeights;
    std::vector<WeightedIndex> _weightedIndexesList;
    int _iteration = 0;
    int32_t _ropeId = -1;
    bool _hasFoundRope = false;
    RandomRange _random;
};

}  // namespace Woolvane

template <>
struct Engine::EnumNames<Woolvane::ChestPrizeType> {
    using ChestPrizeType = Woolvane::ChestPrizeType;
    static constexpr const char* unknown = "?";
    static constexpr std::pair<ChestPrizeType, const char*> rows[] = {
        {ChestPrizeType::Money, "Money"}, {ChestPrizeType::Rollback, "Rollback"}, {ChestPrizeType::Rope, "Rope"},
    };
};
