#pragma once
// An inclusive integer range set in configuration assets: {"Min": 1, "Max": 5}.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace Woolvane {

struct MinMaxConfigInt {
    int32_t Min = 0;
    int32_t Max = 0;
    bool operator==(const MinMaxConfigInt&) const = default;
};

inline void to_json(nlohmann::json& j, const MinMaxConfigInt& range) { j = {{"Min", range.Min}, {"Max", range.Max}}; }

// Throws nlohmann::json::exception when a field is missing or not an integer.
inline void from_json(const nlohmann::json& j, MinMaxConfigInt& range) {
    auto field = [&j](const char* name) {
        const auto& value = j.at(name);
        if (!value.is_number_integer())
            throw nlohmann::json::type_error::create(302, std::string("field \"") + name + "\": expected integer", &j);
        return value.get<int32_t>();
    };
    range.Min = field("Min");
    range.Max = field("Max");
}

}  // namespace Woolvane
