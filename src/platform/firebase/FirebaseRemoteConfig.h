#pragma once
// Stand-in for the remote-configuration back end on this machine.
//
// Defaults are what the game hands in; the "server" is the file
// <data-dir>/platform/firebase-remote-config.json when present: one JSON object of key to
// value (text, number or true/false), for example {"new_mode":"question"}. When that file
// sets "offline": true, every fetch fails as it would without a network; a file that cannot be
// read as such (broken JSON, not an object, an "offline" that is not true/false) fails the
// fetch with a log line naming what is wrong.
//
// Operations answer on a later frame, with no thread of their own: each posts its answer to
// the main-thread dispatcher (Engine::MainThread::Post), which the frame loop runs at the start
// of the next frame; the state changes and the completion is called then. Main thread only.
// Every operation asked for is recorded in the call sink <data-dir>/sinks/firebase.jsonl when asked.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/EnumNames.h"

namespace Platform::Firebase {

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };
enum class ValueSource { StaticValue, DefaultValue, RemoteValue };

// ToString gives the member's name; "Pending" and "Invalid" for a number that names none.
using Engine::ToString;
using Engine::TryParse;

// One configuration value, kept as text and converted on request:
// - boolean: "1", "true", "t", "yes", "y", "on" (any letter case) are true, anything else false;
// - long: the whole text as a decimal integer (a whole-number decimal such as "7.0" too), else 0;
// - double: the whole text as a decimal number, else 0.
class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string data, ValueSource source) : _data(std::move(data)), _source(source) {}

    ValueSource Source() const { return _source; }
    bool BooleanValue() const;
    int64_t LongValue() const;
    double DoubleValue() const;
    const std::string& StringValue() const { return _data; }
    std::vector<uint8_t> ByteArrayValue() const { return {_data.begin(), _data.end()}; }

private:
    std::string _data;
    ValueSource _source = ValueSource::StaticValue;
};

struct ConfigInfo {
    LastFetchStatus FetchStatus = LastFetchStatus::Pending;
    FetchFailureReason FailureReason = FetchFailureReason::Invalid;
    std::chrono::system_clock::time_point FetchTime{};
};

class FirebaseRemoteConfig {
public:
    static constexpr std::string_view ScriptFileName = "platform/firebase-remote-config.json";

    // Called on the main thread, on a later frame than the call. SetDefaults and Fetch report
    // whether the operation completed; Activate whether fetched values were newer than the
    // active ones.
    using Completion = std::function<void(bool)>;

    static FirebaseRemoteConfig& DefaultInstance();

    void SetDefaultsAsync(const std::map<std::string, std::string>& defaults, Completion done);
    // Reads the server file now; the result arrives through done. The cache age is recorded only:
    // the stand-in never throttles.
    void FetchAsync(std::chrono::seconds minimumCacheAge, Completion done);
    // The values of the last successful fetch become the active ones.
    void ActivateAsync(Completion done);

    // Active remote value, else default, else the static default (empty text).
    ConfigValue GetValue(std::string_view key) const;
    // Every key that has a default or an active remote value.
    std::map<std::string, ConfigValue> AllValues() const;
    ConfigInfo Info() const;

    // Tests: drops the answers not yet given (their completions are never called), then
    // forgets defaults, values and fetch information.
    static void Reset();

    FirebaseRemoteConfig(const FirebaseRemoteConfig&) = delete;
    FirebaseRemoteConfig& operator=(const FirebaseRemoteConfig&) = delete;

private:
    FirebaseRemoteConfig() = default;

    struct ServerAnswer {
        bool ok = false;
        std::map<std::string, std::string> values;
    };
    // The server file read when the fetch is asked for; failures are logged.
    static ServerAnswer ReadServer();
    // Runs answer at the start of the next frame, unless Reset comes first.
    void Answer(std::function<void()> answer);

    std::map<std::string, std::string> _defaults;
    std::optional<std::map<std::string, std::string>> _fetched;  // not yet activated
    std::map<std::string, std::string> _active;
    ConfigInfo _info;
    unsigned _generation = 0;  // bumped by Reset
};

}  // namespace Platform::Firebase

template <>
struct Engine::EnumNames<Platform::Firebase::LastFetchStatus> {
    using LastFetchStatus = Platform::Firebase::LastFetchStatus;
    static constexpr const char* unknown = "Pending";
    static constexpr std::pair<LastFetchStatus, const char*> rows[] = {
        {LastFetchStatus::Success, "Success"}, {LastFetchStatus::Failure, "Failure"},
        {LastFetchStatus::Pending, "Pending"},
    };
};

template <>
struct Engine::EnumNames<Platform::Firebase::FetchFailureReason> {
    using FetchFailureReason = Platform::Firebase::FetchFailureReason;
    static constexpr const char* unknown = "Invalid";
    static constexpr std::pair<FetchFailureReason, const char*> rows[] = {
        {FetchFailureReason::Invalid, "Invalid"}, {FetchFailureReason::Throttled, "Throttled"},
        {FetchFailureReason::Error, "Error"},
    };
};
