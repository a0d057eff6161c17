/*
 * Converts a level to JSON and back, and validates it in steps that build on each other: shape,
 * then colour counts, then whether anything is left to solve. Each check stops at its first
 * failure and writes the reason into error.
 */
#include "gameplay/rules/LevelConfig.h"

#include <array>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "gameplay/rules/ColorStack.h"
#include "gameplay/rules/Rules.h"

namespace Woolvane {
namespace {

using Rules::MaxColorId;

std::string Where(size_t manikin) { return "Manikins[" + std::to_string(manikin) + "]"; }

bool CheckStack(const std::vector<int32_t>& stack, size_t manikin, std::string& error) {
    if (stack.size() != static_cast<size_t>(Rules::ManikinLayersCount)) {
        error = Where(manikin) + ": expected " + std::to_string(Rules::ManikinLayersCount) + " layers, found " +
                std::to_string(stack.size());
        return false;
    }
    for (size_t layer = 0; layer < stack.size(); ++layer) {
        if (stack[layer] < Rules::LockedColorId || stack[layer] > MaxColorId) {
            // Value 12 in the third layer of the second manikin reads "Manikins[1][2]: value 12 is
            // outside -1..9".
            error = Where(manikin) + "[" + std::to_string(layer) + "]: value " + std::to_string(stack[layer]) +
                    " is outside -1..9";
            return false;
        }
    }
    return true;
}

}  // namespace

std::string LevelConfig::ToJson() const {
    nlohmann::json json = nlohmann::json::object();
    json["Manikins"] = Manikins;
    return json.dump();
}

bool LevelConfig::TryFromJson(std::string_view text, LevelConfig& out, std::string& error) {
    using Engine::Assets;
    constexpr std::string_view source = "level";
    try {
        const nlohmann::json json = Assets::ParseJson(text, source);
        // Filled locally, so that out is assigned only once parsing and the shape check have both
        // passed.
        LevelConfig level;
        level.Manikins = Assets::Require<std::vector<std::vector<int32_t>>>(json, "Manikins", source);
        // Thrown so that a bad shape leaves through the same catch as a parsing failure.
        if (!IsWellFormed(level, error)) throw Engine::AssetError(source, error);
        out = std::move(level);
        return true;
    } catch (const Engine::AssetError& e) {
        error = e.what();
        return false;
    }
}

bool LevelConfig::IsWellFormed(const LevelConfig& level, std::string& error) {
    for (size_t m = 0; m < level.Manikins.size(); ++m) {
        if (!CheckStack(level.Manikins[m], m, error)) return false;
    }
    return true;
}

bool LevelConfig::HasFullColorSets(const LevelConfig& level, std::string& error) {
    // Has to come first: it guarantees that no value exceeds MaxColorId, which keeps the
    // counts[value] index below inside the array.
    if (!IsWellFormed(level, error)) return false;
    // One element more than the highest id, so that ids index it directly; element 0 stays unused.
    std::array<int32_t, MaxColorId + 1> counts{};
    for (const auto& stack : level.Manikins) {
        for (int32_t value : stack) {
            if (value > 0) ++counts[value];
        }
    }
    for (int32_t id = 1; id <= MaxColorId; ++id) {
        // A colour that is absent is fine: 0 or 4 layers pass, 3 or 8 are refused.
        if (counts[id] != 0 && counts[id] != Rules::ManikinLayersCount) {
            error = "colour " + std::to_string(id) + " appears " + std::to_string(counts[id]) + " times, expected " +
                    std::to_string(Rules::ManikinLayersCount);
            return false;
        }
    }
    return true;
}

bool LevelConfig::IsPlayable(const LevelConfig& level, std::string& error) {
    // Tested before the rest because an empty list passes the colour check and would then be
    // reported as solved already.
    if (level.Manikins.empty()) {
        error = "the level has no manikins";
        return false;
    }
    if (!HasFullColorSets(level, error)) return false;
    // Stacks of only empty or locked slots count as solved too, so a level without any colour is
    // refused here.
    if (ColorStack::IsAllCompleted(level.Manikins)) {
        error = "the level is solved already";
        return false;
    }
    return true;
}

}  // namespace Woolvane
