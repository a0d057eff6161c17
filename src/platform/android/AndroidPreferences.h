#pragma once
// Stand-in for the phone's default shared preferences as the maker's native utility class
// "com.zerozozer.apputility.AppUtility" reads them ("GetPreferenceString", "GetPreferenceInt").
//
// The values a run starts with come from <data-dir>/platform/android.json, key
// "shared_preferences": an object of key to text or whole number, for example
//   {"shared_preferences": {"IABTCF_TCString": "CQ1...", "IABTCF_gdprApplies": 1}}
// read on first use. Other stand-ins on the phone write here too (the consent platform leaves its
// consent strings); nothing is kept between runs. A key that is absent (or of the other kind)
// reads as "" or 0. Every read is recorded in <data-dir>/sinks/android.jsonl. Main thread only.
#include <string>
#include <string_view>

namespace Platform::Android {

class AndroidPreferences {
public:
    static std::string GetPreferenceString(std::string_view key);
    static int GetPreferenceInt(std::string_view key);

    // Written by other stand-ins (not recorded: the game never writes here).
    static void SetString(std::string_view key, std::string_view value);
    static void Remove(std::string_view key);

    // Tests: forget the values, so the next use reads the script file again.
    static void Reset();
};

}  // namespace Platform::Android
