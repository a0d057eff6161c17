#include "platform/android/AndroidScript.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/Log.h"

namespace Platform::Android {

AndroidScript::SharedPreferences AndroidScript::ReadSharedPreferences(const nlohmann::json& script) {
    SharedPreferences values;
    auto found = script.find("shared_preferences");
    if (found == script.end() || found->is_null()) return values;
    if (!found->is_object()) {
        Engine::Log::Error(std::string(FileName) +
                           ": field \"shared_preferences\": expected an object of key to text or whole number");
        return values;
    }
    for (const auto& [key, value] : found->items()) {
        // An unsigned number is compared as uint64_t before anything else: 18446744073709551615
        // read as int64_t would become -1 and pass the range test that follows.
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (value.is_number_integer() && !(value.is_number_unsigned() && value.get<uint64_t>() >
                                                      static_cast<uint64_t>(std::numeric_limits<int>::max())) &&
                   value.get<int64_t>() >= std::numeric_limits<int>::min() &&
                   value.get<int64_t>() <= std::numeric_limits<int>::max()) {
            values[key] = static_cast<int>(value.get<int64_t>());
        } else {
            Engine::Log::Warning(std::string(FileName) + ": shared preference \"" + key +
                                 "\" is neither a text nor a whole number that fits an int; ignored");
        }
    }
    return values;
}

AndroidScript::Insets AndroidScript::ReadWindowInsets(const nlohmann::json& script) {
    const std::string file(FileName);
    try {
        nlohmann::json sides = Engine::Assets::Optional<nlohmann::json>(script, "window_insets", nlohmann::json::object(), file);
        Insets insets;
        insets.top = Engine::Assets::Optional<int>(sides, "top", 0, file);
        insets.right = Engine::Assets::Optional<int>(sides, "right", 0, file);
        insets.bottom = Engine::Assets::Optional<int>(sides, "bottom", 0, file);
        insets.left = Engine::Assets::Optional<int>(sides, "left", 0, file);
        return insets;
    } catch (const Engine::AssetError& e) {
        // The sides read before the error are dropped with the local insets, so a good top of 48
        // followed by a failing bottom gives four zeros, not a mix.
        Engine::Log::Error(std::string(e.what()) + "; no window insets");
        return {};
    }
}

}  // namespace Platform::Android
