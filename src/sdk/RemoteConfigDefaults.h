#pragma once
// The SDK's settings asset of remote-configuration defaults: a list of key and text value
// pairs, loaded from assets/settings/RemoteConfigDefaults.json:
//   {"_pairs": [{"Key": "new_mode", "Value": "old"}, ...]}
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Tarvix {

class RemoteConfigDefaults {
public:
    static constexpr std::string_view AssetPath = "settings/RemoteConfigDefaults.json";

    struct KeyValue {
        std::string Key;
        std::string Value;
    };

    // The asset, loaded on first use and kept. A missing asset logs the warning
    // "No instance of RemoteConfigDefaults found, using default values" and gives an empty list;
    // a broken one is logged as an error and gives an empty list too.
    static const RemoteConfigDefaults& Instance();
    // Tests: forget the loaded asset (and optionally put this one in its place).
    static void ResetInstance(std::unique_ptr<RemoteConfigDefaults> replacement = nullptr);

    // Reads the asset form; throws Engine::AssetError when a field is missing or mistyped.
    static RemoteConfigDefaults FromJson(const nlohmann::json& json, std::string_view file);

    RemoteConfigDefaults() = default;
    explicit RemoteConfigDefaults(std::vector<KeyValue> pairs) : _pairs(std::move(pairs)) {}

    const std::vector<KeyValue>& Pairs() const { return _pairs; }
    // Key to value. Keys must be unique: a repeated key throws std::invalid_argument naming it.
    std::map<std::string, std::string> GetDefaults() const;

private:
    std::vector<KeyValue> _pairs;
};

}  // namespace Tarvix
