/*
 * Keeps three sets of values: defaults, fetched values waiting for activation, and active ones.
 * FetchAsync fills the waiting set from the server file, ActivateAsync moves it into the active
 * set, and GetValue looks in the active set before the defaults. These operations change state
 * only through Answer, which posts the work and drops it if Reset has raised the generation
 * meanwhile. Values stay text throughout; ConfigValue converts them when they are read.
 */
#include "platform/firebase/FirebaseRemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/CallSink.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Time.h"

namespace Platform::Firebase {
namespace {

// The lambda takes unsigned char because tolower is undefined for negative values, which a plain
// char may hold for non-ASCII bytes.
std::string Lower(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

// The result is a view into the caller's text, so it must not outlive that text.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// Accepts the text only if all of it is used: "1.5" parses, "1.5x" does not. from_chars takes
// neither leading spaces nor a plus sign, so both are removed first. It does accept "inf" and
// "nan", which the isfinite test turns away.
std::optional<double> ParseDouble(std::string_view text) {
    text = Trimmed(text);
    if (text.empty()) return std::nullopt;
    if (text.front() == '+') text.remove_prefix(1);
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

nlohmann::ordered_json ToJson(const std::map<std::string, std::string>& values) {
    // Starts as an object so that an empty map is recorded as {} and not as null.
    nlohmann::ordered_json result = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values) result[key] = value;
    return result;
}

// What the game asks of the Firebase stand-ins (main thread: recorded where the call is made).
Engine::CallSink& Sink() {
    static Engine::CallSink sink("firebase");
    return sink;
}

}  // namespace

bool ConfigValue::BooleanValue() const {
    static constexpr std::string_view truths[] = {"1", "true", "t", "yes", "y", "on"};
    std::string text = Lower(Trimmed(_data));
    return std::find(std::begin(truths), std::end(truths), text) != std::end(truths);
}

// Tries an exact integer parse first, since a double cannot hold every int64_t: 9007199254740993
// would come back as 9007199254740992.
int64_t ConfigValue::LongValue() const {
    std::string_view text = Trimmed(_data);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (!text.empty() && error == std::errc() && end == text.data() + text.size()) return value;
    // A whole number written as a decimal ("7.0").
    std::optional<double> number = ParseDouble(_data);
    // "7.0" gives 7 and "1e3" gives 1000, but "7.5" gives 0. The bound lies just under 2^63 (about
    // 9.223e18), because casting a double outside the int64_t range is undefined.
    if (number && std::trunc(*number) == *number && std::fabs(*number) < 9.2e18) return static_cast<int64_t>(*number);
    return 0;
}

double ConfigValue::DoubleValue() const { return ParseDouble(_data).value_or(0.0); }

FirebaseRemoteConfig& FirebaseRemoteConfig::DefaultInstance() {
    static FirebaseRemoteConfig instance;
    return instance;
}

void FirebaseRemoteConfig::SetDefaultsAsync(const std::map<std::string, std::string>& defaults, Completion done) {
    Sink().Record("RemoteConfig.SetDefaultsAsync", {{"defaults", ToJson(defaults)}});
    Answer([this, defaults, done = std::move(done)] {
        // Replaces the whole set; keys given only in an earlier call are gone.
        _defaults = defaults;
        if (done) done(true);
    });
}

void FirebaseRemoteConfig::FetchAsync(std::chrono::seconds minimumCacheAge, Completion done) {
    Sink().Record("RemoteConfig.FetchAsync", {{"minimum_cache_age_seconds", minimumCacheAge.count()}});
    ServerAnswer answer = ReadServer();
    // Taken at the request, so FetchTime tells when the fetch was asked for, not when it answered.
    auto when = Engine::WallClock::Now();
    Answer([this, answer = std::move(answer), when, done = std::move(done)] {
        if (answer.ok) {
            // Overwrites a fetch that was not activated yet. A failed fetch leaves such waiting
            // values, and FetchTime, as they were.
            _fetched = answer.values;
            _info.FetchStatus = LastFetchStatus::Success;
            _info.FetchTime = when;
        } else {
            _info.FetchStatus = LastFetchStatus::Failure;
            _info.FailureReason = FetchFailureReason::Error;
        }
        // true here means only that the fetch has ended; whether it succeeded is in
        // Info().FetchStatus.
        if (done) done(true);
    });
}

void FirebaseRemoteConfig::ActivateAsync(Completion done) {
    Sink().Record("RemoteConfig.ActivateAsync");
    Answer([this, done = std::move(done)] {
        bool activated = false;
        if (_fetched) {
            // Compared before the move empties the fetched map. Fetching the same values again
            // gives false, and so does a second activation with no fetch in between.
            activated = *_fetched != _active;
            // The active set is replaced, not merged, so a key the server no longer sends falls
            // back to its default in GetValue.
            _active = std::move(*_fetched);
            _fetched.reset();
        }
        if (done) done(activated);
    });
}

ConfigValue FirebaseRemoteConfig::GetValue(std::string_view key) const {
    std::string name(key);
    if (auto it = _active.find(name); it != _active.end()) return ConfigValue(it->second, ValueSource::RemoteValue);
    if (auto it = _defaults.find(name); it != _defaults.end())
        return ConfigValue(it->second, ValueSource::DefaultValue);
    return ConfigValue();
}

std::map<std::string, ConfigValue> FirebaseRemoteConfig::AllValues() const {
    std::map<std::string, ConfigValue> result;
    for (const auto& [key, value] : _defaults) result[key] = ConfigValue(value, ValueSource::DefaultValue);
    // Runs after the defaults so that an active value overwrites the default of the same key, the
    // same precedence as in GetValue.
    for (const auto& [key, value] : _active) result[key] = ConfigValue(value, ValueSource::RemoteValue);
    return result;
}

ConfigInfo FirebaseRemoteConfig::Info() const { return _info; }

void FirebaseRemoteConfig::Reset() {
    FirebaseRemoteConfig& instance = DefaultInstance();
    // Counts up and is never cleared with the rest, otherwise an answer posted before the Reset
    // could match again.
    ++instance._generation;
    instance._defaults.clear();
    instance._fetched.reset();
    instance._active.clear();
    instance._info = ConfigInfo{};
}

void FirebaseRemoteConfig::Answer(std::function<void()> answer) {
    // The generation is copied when posting and compared with the member when the answer runs.
    Engine::MainThread::Post([this, generation = _generation, answer = std::move(answer)] {
        if (generation == _generation) answer();
    });
}

FirebaseRemoteConfig::ServerAnswer FirebaseRemoteConfig::ReadServer() {
    ServerAnswer answer;
    std::string path = Engine::Files::DataPath(ScriptFileName);
    if (path.empty() || !Engine::Files::Exists(path)) {
        // Success with an empty map: activating it clears the active values, leaving the defaults
        // visible.
        answer.ok = true;  // a server that has nothing for this game
        return answer;
    }
    std::optional<std::string> text = Engine::Files::ReadText(path);
    // ok is still false here, so this and the early returns below report a failed fetch.
    if (!text) return answer;
    nlohmann::json script;
    try {
        script = Engine::Assets::ParseJson(*text, ScriptFileName);
        // Thrown inside the try so that a wrong top-level kind is logged and fails like broken
        // JSON.
        if (!script.is_object()) throw Engine::AssetError(ScriptFileName, "expected a JSON object of key to value");
        if (Engine::Assets::Optional<bool>(script, "offline", false, ScriptFileName)) return answer;
    } catch (const Engine::AssetError& e) {
        Engine::Log::Error("Firebase: " + std::string(e.what()) + "; the fetch fails");
        return answer;
    }
    for (const auto& [key, value] : script.items()) {
        // The switch itself is not a configuration value and must not show up among the keys.
        if (key == "offline") continue;
        if (value.is_string()) {
            answer.values[key] = value.get<std::string>();
        } else if (value.is_boolean()) {
            answer.values[key] = value.get<bool>() ? "true" : "false";
        } else if (value.is_number()) {
            // Keeps the number's JSON spelling: 7.0 becomes "7.0", which LongValue still reads as
            // 7.
            answer.values[key] = value.dump();
        } else {
            Engine::Log::Warning("Firebase: " + std::string(ScriptFileName) + ": value of \"" + key +
                                 "\" is not a text, number or true/false; ignored");
        }
    }
    // Reached even when single values were skipped above; those cost only their own key, not the
    // fetch.
    answer.ok = true;
    return answer;
}

}  // namespace Platform::Firebase
