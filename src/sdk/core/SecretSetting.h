#pragma once
// A key or token of an outside service, as the SDK's settings hold it. It has no way to be
// printed, dumped or turned into JSON: only Reveal hands the value over, to the service it is for.
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json_fwd.hpp>

namespace Tarvix {

class SecretSetting {
public:
    SecretSetting() = default;
    explicit SecretSetting(std::string value) : _value(std::move(value)) {}
    // The text field of a settings section; absent is empty, another type throws
    // Engine::AssetError naming the field (never a value).
    static SecretSetting FromJson(const nlohmann::json& json, std::string_view field, std::string_view file);

    const std::string& Reveal() const { return _value; }
    bool IsEmpty() const { return _value.empty(); }

private:
    std::string _value;
};

}  // namespace Tarvix
