#include "gameplay/rules/LevelConfig.h"

#include <array>
#include <cstdint>

#include <nlohmann/json.hpp>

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
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    if (!json.is_object()) {
        error = "expected an object";
        return false;
    }
    auto manikins = json.find("Manikins");
    if (manikins == json.end() || !manikins->is_array()) {
        error = "expected \"Manikins\" to be a list of stacks";
        return false;
    }
    LevelConfig level;
    level.Manikins.reserve(manikins->size());
    for (size_t m = 0; m < manikins->size(); ++m) {
        const nlohmann::json& stack = (*manikins)[m];
        if (!stack.is_array()) {
            error = Where(m) + ": expected a list of layers";
            return false;
        }
        std::vector<int32_t> layers;
        layers.reserve(stack.size());
        for (size_t layer = 0; layer < stack.size(); ++layer) {
            const nlohmann::json& value = stack[layer];
            if (!value.is_number_integer()) {
                error = Where(m) + "[" + std::to_string(layer) + "]: expected an integer";
                return false;
            }
            // Integers beyond 32 bits are pinned to the ends, so the range check below names them.
            int64_t v = INT32_MAX;
            if (!value.is_number_unsigned()) {
                v = value.get<int64_t>();
            } else if (value.get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX)) {
                v = static_cast<int64_t>(value.get<uint64_t>());
            }
            layers.push_back(v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : static_cast<int32_t>(v));
        }
        if (!CheckStack(layers, m, error)) return false;
        level.Manikins.push_back(std::move(layers));
    }
    out = std::move(level);
    return true;
}

bool LevelConfig::IsWellFormed(const LevelConfig& level, std::string& error) {
    for (size_t m = 0; m < level.Manikins.size(); ++m) {
        if (!CheckStack(level.Manikins[m], m, error)) return false;
    }
    return true;
}

bool LevelConfig::HasFullColorSets(const LevelConfig& level, std::string& error) {
    if (!IsWellFormed(level, error)) return false;
    std::array<int32_t, MaxColorId + 1> counts{};
    for (const auto& stack : level.Manikins) {
        for (int32_t value : stack) {
            if (value > 0) ++counts[value];
        }
    }
    for (int32_t id = 1; id <= MaxColorId; ++id) {
        if (counts[id] != 0 && counts[id] != Rules::ManikinLayersCount) {
            error = "colour " + std::to_string(id) + " appears " + std::to_string(counts[id]) + " times, expected " +
                    std::to_string(Rules::ManikinLayersCount);
            return false;
        }
    }
    return true;
}

}  // namespace Woolvane
