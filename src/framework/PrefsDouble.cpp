/*
 * Keeps a double in the preference store as text: construction parses the stored text, SetValue
 * formats and writes it, and the commit and the event either follow at once or are left to an open
 * PrefsTransaction.
 */
#include "framework/PrefsDouble.h"

#include <charconv>
#include <system_error>
#include <utility>

#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "framework/PrefsTransaction.h"

namespace Woolvane {

PrefsDouble::PrefsDouble(std::string key) : _key(std::move(key)) {
    if (Engine::PreferenceStore::HasKey(_key)) LoadStored();
}

PrefsDouble::PrefsDouble(std::string key, double valueIfNone) : _key(std::move(key)) {
    if (Engine::PreferenceStore::HasKey(_key)) {
        LoadStored();
    } else {
        SetValue(valueIfNone);
    }
}

// A parsed number goes through SetValue and is therefore written again in its shortest form:
// "+1.50" becomes "1.5".
void PrefsDouble::LoadStored() {
    std::string text = Engine::PreferenceStore::GetString(_key);
    double parsed = 0.0;
    if (TryParse(text, parsed)) {
        SetValue(parsed);
        return;
    }
    Engine::Log::Warning("Prefs: key \"" + _key + "\" holds \"" + text + "\", which is not a number; reading 0");
}

void PrefsDouble::SetValue(double value) {
    const double old = std::exchange(_valueCached, value);
    Engine::PreferenceStore::SetString(_key, Format(value));
    // Every set raises, also of the same value.
    if (PrefsTransaction::Track({this, [this, old] { _valueCached = old; }, [] { return true; },
                                 [this] { _onChanged.Invoke(_valueCached); }}))
        return;
    Engine::PreferenceStore::Save();
    _onChanged.Invoke(value);
}

// The shortest text of a double takes far fewer than 64 characters, so the conversion cannot run
// out of room.
std::string PrefsDouble::Format(double value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

bool PrefsDouble::TryParse(const std::string& text, double& value) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') ++begin;  // from_chars takes no leading plus
    double parsed = 0.0;
    auto result = std::from_chars(begin, end, parsed);
    // The whole text must be used up: "1.5x" stops at the x and is refused, as are an empty text
    // and a number out of range. The caller's value then stays as it was.
    if (result.ec != std::errc() || result.ptr != end || begin == end) return false;
    value = parsed;
    return true;
}

}  // namespace Woolvane
