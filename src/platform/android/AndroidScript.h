#pragma once
// The names the phone's stand-ins share: their vendor name (sinks/android.jsonl) and their script
// file (platform/android.json).
#include <string_view>

namespace Platform::Android {

struct AndroidScript {
    static constexpr std::string_view Vendor = "android";
    static constexpr std::string_view FileName = "platform/android.json";
};

}  // namespace Platform::Android
