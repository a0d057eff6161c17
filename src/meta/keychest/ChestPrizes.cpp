/*
 * Draws up to three chest prizes from its own list of weights, which weighted draws lower as they
 * go. GetNextPrize chooses between the empty prize, the guaranteed rope and DrawWeighted, and
 * counts the draw; DrawWeighted picks the entry and records the effect in the weights and the rope
 * flag. An opening is resumed by passing those weights, the count and the flag to the second
 * constructor.
 */
#include "meta/keychest/ChestPrizes.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "engine/Random.h"
#include "framework/LogStream.h"

namespace Woolvane {

std::string PrizeWeight::ToString() const {
    std::string text = std::to_string(Weight);
    text += ", ";
    text += Woolvane::ToString(ChestPrizeType);
    text += ", ";
    text += std::to_string(Count);
    return text;
}

ChestPrizes::ChestPrizes(std::vector<PrizeWeight> weights, int32_t ropeId, RandomRange random)
    : _mutableWeights(std::move(weights)), _ropeId(ropeId), _random(std::move(random)) {
    if (!_random) _random = [](int minInclusive, int maxExclusive) { return Engine::Random::Range(minInclusive, maxExclusive); };
    if (IsRopeOffered()) return;
    // Without a rope to give, a rope prize would open onto nothing: the chests hold the rest.
    const auto removed = std::erase_if(
        _mutableWeights, [](const PrizeWeight& w) { return w.ChestPrizeType == ChestPrizeType::Rope; });
    if (removed > 0)
        Engine::Log::Info(std::string(LogStream::KeyChest) + ": no rope skin to offer; the rope prizes are left out");
}

ChestPrizes::ChestPrizes(std::vector<PrizeWeight> weights, int32_t ropeId, int iteration, bool hasFoundRope,
                         RandomRange random)
    : ChestPrizes(std::move(weights), ropeId, std::move(random)) {
    // The clamp keeps a restored count within 0 to 3, where 3 means no draw is left: 7 becomes 3,
    // -2 becomes 0.
    _iteration = std::clamp(iteration, 0, MaxIterationsCount);
    _hasFoundRope = hasFoundRope;
}

PrizeWeight ChestPrizes::GetNextPrize() {
    if (IsReachedIterationsLimit()) return {};
    // DrawWeighted reads an entry even when every weight is 0, so an empty list has to stop here.
    if (_mutableWeights.empty()) {
        Engine::Log::Warning(std::string(LogStream::KeyChest) + ": the chest has no prizes configured; it gives nothing");
        ++_iteration;
        return {};
    }
    PrizeWeight prize;
    if (_iteration == MaxIterationsCount - 1 && !_hasFoundRope && IsRopeOffered()) {
        const auto rope = std::find_if(_mutableWeights.begin(), _mutableWeights.end(),
                                       [](const PrizeWeight& w) { return w.ChestPrizeType == ChestPrizeType::Rope; });
        if (rope != _mutableWeights.end()) prize = *rope;
    } else {
        prize = DrawWeighted();
    }
    ++_iteration;
    return prize;
}

PrizeWeight ChestPrizes::DrawWeighted() {
    _weightedIndexesList.clear();
    int64_t sum = 0;
    for (size_t i = 0; i < _mutableWeights.size(); ++i) {
        const int32_t weight = std::max(_mutableWeights[i].Weight, 0);
        _weightedIndexesList.push_back({weight, i});
        sum += weight;
    }
    size_t drawn = 0;
    if (sum > 0) {
        // The roll starts at 1 so that an entry of weight 0 is passed over while others have
        // weight. With weights 3, 0, 2 the roll is 1 to 5: 3 stops at the first entry, 4 passes
        // the second (total still 3) and stops at the third (total 5).
        const int r = _random(1, static_cast<int>(sum) + 1);
        int64_t running = 0;
        for (const WeightedIndex& entry : _weightedIndexesList) {
            running += entry.Weight;
            if (running >= r) {
                drawn = entry.Index;
                break;
            }
        }
    }
    PrizeWeight& entry = _mutableWeights[drawn];
    if (entry.ChestPrizeType == ChestPrizeType::Rope) {
        entry.Weight = 0;
        _hasFoundRope = true;
    } else {
        entry.Weight = std::max(entry.Weight - 1, 0);
    }
    return entry;
}

}  // namespace Woolvane
