/*
 * Serves Android shared preferences from memory. The first access of any kind reads the script
 * file, and later reads and writes work on that one copy until Reset drops it. Changes are not
 * written back to the file. The two getters record their key in the sink, while SetString and
 * Remove leave no record.
 */
#include "platform/android/AndroidPreferences.h"
#include "engine/ProcessState.h"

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

using Values = AndroidScript::SharedPreferences;

std::optional<Values>& Loaded() {
    static std::optional<Values> values;
    return values;
}

Values& CurrentValues() {
    auto& values = Loaded();
    if (!values) values = AndroidScript::ReadSharedPreferences(ScriptFile::Load(AndroidScript::FileName));
    return *values;
}

Engine::CallSink& Sink() {
    static Engine::CallSink sink(std::string(AndroidScript::Vendor));
    return sink;
}

}  // namespace

std::string AndroidPreferences::GetPreferenceString(std::string_view key) {
    Sink().Record("AppUtility.GetPreferenceString", {{"key", key}});
    auto& values = CurrentValues();
    auto it = values.find(key);
    if (it == values.end()) return {};
    // A value stored as another type reads as the empty string, just like a missing key.
    const std::string* text = std::get_if<std::string>(&it->second);
    return text ? *text : std::string();
}

int AndroidPreferences::GetPreferenceInt(std::string_view key) {
    Sink().Record("AppUtility.GetPreferenceInt", {{"key", key}});
    auto& values = CurrentValues();
    auto it = values.find(key);
    if (it == values.end()) return 0;
    const int* number = std::get_if<int>(&it->second);
    return number ? *number : 0;
}

void AndroidPreferences::SetString(std::string_view key, std::string_view value) {
    // Replaces the type along with the value: after SetString on a key that held a number,
    // GetPreferenceInt gives 0 for it.
    CurrentValues()[std::string(key)] = std::string(value);
}

void AndroidPreferences::Remove(std::string_view key) {
    auto& values = CurrentValues();
    if (auto it = values.find(key); it != values.end()) values.erase(it);
}

// The next access reads the script file again, so values set since the last load are gone.
void AndroidPreferences::Reset() { Loaded().reset(); }

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::Platform, "AndroidPreferences", &::Platform::Android::AndroidPreferences::Reset};
}  // namespace

}  // namespace Platform::Android
