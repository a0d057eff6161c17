#pragma once
// The names the phone's stand-ins share: their vendor name (sinks/android.jsonl) and their script
// file (platform/android.json), and the readers of that file's two keys. A value of the wrong
// kind is logged and left out (a shared preference) or gives no insets at all.
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json_fwd.hpp>

namespace Platform::Android {

struct AndroidScript {
    static constexpr std::string_view Vendor = "android";
    static constexpr std::string_view FileName = "platform/android.json";

    using SharedPreferences = std::map<std::string, std::variant<std::string, int>, std::less<>>;
    struct Insets {
        int top = 0, right = 0, bottom = 0, left = 0;
    };

    // "shared_preferences": key to text or whole number (one that does not fit an int is left out).
    static SharedPreferences ReadSharedPreferences(const nlohmann::json& script);
    // "window_insets": top, right, bottom, left in pixels, each 0 when left out.
    static Insets ReadWindowInsets(const nlohmann::json& script);
};

}  // namespace Platform::Android
