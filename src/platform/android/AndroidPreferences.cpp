/*
 * Keeps text and whole-number preferences in one in-memory map shared by the whole process. Reads
 * and writes reach it through Values, which fills it from the script on first use, so script
 * values are in place before a write lands on top of them.
 */
#include "platform/android/AndroidPreferences.h"

#include <map>
#include <optional>
#include <variant>

#include "engine/Assets.h"
#include "engine/CallSink.h"
#include "engine/Log.h"
#include "platform/ScriptFile.h"
#include "platform/android/AndroidScript.h"

namespace Platform::Android {
namespace {

using Value = std::variant<std::string, int>;

// The optional tells "not read yet" from "read and empty". The std::less<> comparator lets find
// take a string_view without building a string.
std::optional<std::map<std::string, Value, std::less<>>>& Loaded() {
    static std::optional<std::map<std::string, Value, std::less<>>> values;
    return values;
}

std::map<std::string, Value, std::less<>>& Values() {
    auto& values = Loaded();
    if (values) return *values;
    // The map is created before the file is read, so each early return leaves an empty map and the
    // script is not read or its error logged again on every access.
    values.emplace();
    nlohmann::json script = ScriptFile::Load(AndroidScript::FileName);
    auto found = script.find("shared_preferences");
    if (found == script.end() || found->is_null()) return *values;
    if (!found->is_object()) {
        Engine::Log::Error(std::string(AndroidScript::FileName) +
                           ": field \"shared_preferences\": expected an object of key to text or whole number");
        return *values;
    }
    for (const auto& [key, value] : found->items()) {
        if (value.is_string()) {
            (*values)[key] = value.get<std::string>();
        } else if (value.is_number_integer()) {
            (*values)[key] = value.get<int>();
        } else {
            Engine::Log::Warning(std::string(AndroidScript::FileName) + ": shared preference \"" + key +
                                 "\" is neither a text nor a whole number; ignored");
        }
    }
    return *values;
}

Engine::CallSink& Sink() {
    static Engine::CallSink sink(std::string(AndroidScript::Vendor));
    return sink;
}

}  // namespace

std::string AndroidPreferences::GetPreferenceString(std::string_view key) {
    Sink().Record("AppUtility.GetPreferenceString", {{"key", key}});
    auto& values = Values();
    auto it = values.find(key);
    if (it == values.end()) return {};
    // get_if gives null when the key holds a number, so a value of the other kind reads as empty
    // text rather than throwing.
    const std::string* text = std::get_if<std::string>(&it->second);
    return text ? *text : std::string();
}

int AndroidPreferences::GetPreferenceInt(std::string_view key) {
    Sink().Record("AppUtility.GetPreferenceInt", {{"key", key}});
    auto& values = Values();
    auto it = values.find(key);
    if (it == values.end()) return 0;
    const int* number = std::get_if<int>(&it->second);
    return number ? *number : 0;
}

void AndroidPreferences::SetString(std::string_view key, std::string_view value) {
    // Replaces an existing value even of the other kind: a number stored under the key becomes
    // text.
    Values()[std::string(key)] = std::string(value);
}

void AndroidPreferences::Remove(std::string_view key) {
    auto& values = Values();
    if (auto it = values.find(key); it != values.end()) values.erase(it);
}

// Drops values written by SetString as well as those from the script.
void AndroidPreferences::Reset() { Loaded().reset(); }

}  // namespace Platform::Android
