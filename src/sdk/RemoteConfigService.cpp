/*
 * Runs remote configuration as a chain of asynchronous steps: defaults, fetch, activation. Each
 * step hands the back end a completion that returns to the main thread and starts the next one.
 * The progress lives in file-level variables: a started flag that admits one sequence, and a
 * generation number that cuts off the answers of a sequence ended by Reset. The reads go straight
 * to the back end and can be made at any point of the chain.
 */
#include "sdk/RemoteConfigService.h"
#include "engine/ProcessState.h"

#include "sdk/analytics/FirebaseAnalyticsService.h"

#include <chrono>
#include <ctime>
#include <exception>
#include <functional>

#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Time.h"
#include "sdk/RemoteConfigDefaults.h"

namespace Tarvix {

// Both events are static and Reset clears them, so listeners have to subscribe again afterwards.
Engine::Event<> RemoteConfigService::OnDefaultConfigSet;
Engine::Event<> RemoteConfigService::OnInitialized;

namespace {

using Platform::Firebase::FirebaseRemoteConfig;

Engine::Subscription g_dependenciesReady;
bool g_started = false;
// Bumped by Reset, so that answers of an earlier sequence are dropped.
unsigned g_generation = 0;

FirebaseRemoteConfig& Backend() { return FirebaseRemoteConfig::DefaultInstance(); }

void LogInfo(std::string_view text) { Engine::Log::Info("Tarvix:I: " + std::string(text)); }
void LogWarning(std::string_view text) { Engine::Log::Warning("Tarvix:W: " + std::string(text)); }
void LogError(std::string_view text) { Engine::Log::Error("Tarvix:E: " + std::string(text)); }

// The completion handed to the back end (built on the main thread): it posts the answer to
// the main-thread dispatcher and runs step there, unless Reset came in between.
FirebaseRemoteConfig::Completion ContinueOnMainThread(std::function<void(bool)> step) {
    // Taken when the step is handed over, not when the answer comes. A step made at generation 0
    // keeps 0; once Reset has raised the counter to 1, the comparison fails and the step is
    // skipped.
    unsigned generation = g_generation;
    return [generation, step = std::move(step)](bool result) {
        // The comparison sits inside the posted call, so a Reset between the back end's answer and
        // that call is noticed too.
        Engine::MainThread::Post([generation, step, result] {
            if (generation == g_generation) step(result);
        });
    };
}

// A listener that throws ends its own call only; the sequence goes on.
void Raise(const Engine::Event<>& event, std::string_view name) {
    try {
        event.Invoke();
    } catch (...) {
        Engine::Log::CurrentException("RemoteConfigService." + std::string(name));
    }
}

// The pattern yields 19 characters for a four-digit year, which fits the 32 bytes with its
// terminator.
std::string LocalTimeText(std::chrono::system_clock::time_point point) {
    std::tm local = Engine::WallClock::ToLocal(point);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

}  // namespace

void RemoteConfigService::BeforeSceneLoaded(Engine::Event<const FirebaseDependenciesResult&>& firebaseDependenciesReady) {
    // A result that is not available leaves the subscription in place, so a later report of
    // availability can still start the sequence.
    g_dependenciesReady = firebaseDependenciesReady.Subscribe([](const FirebaseDependenciesResult& result) {
        if (result.IsAvailable()) Initialize();
    });
}

void RemoteConfigService::Initialize() {
    // This may run inside the callback of the very subscription it drops; that callback captures
    // nothing and does nothing after this call.
    g_dependenciesReady.Reset();
    std::map<std::string, std::string> defaults;
    // If GetDefaults throws, the assignment does not happen and the map stays empty. The sequence
    // still starts, so fetched values can arrive without any defaults.
    try {
        defaults = RemoteConfigDefaults::Instance().GetDefaults();
    } catch (const std::exception& e) {
        LogError(std::string("[RemoteConfig] Defaults not installed: ") + e.what());
    }
    Initialize(defaults);
}

void RemoteConfigService::Initialize(const std::map<std::string, std::string>& defaults) {
    // The flag stays set after a failed fetch, so calling Initialize again does not retry;
    // FetchConfig can be called for that.
    if (g_started) {
        LogWarning("[RemoteConfig] Already initialized");
        return;
    }
    g_started = true;
    LogInfo("Initialize Firebase RemoteConfig");
    // The completion's flag is ignored: the event and the fetch follow whatever it says.
    Backend().SetDefaultsAsync(defaults, ContinueOnMainThread([](bool) { OnDefaultsSet(); }));
}

void RemoteConfigService::OnDefaultsSet() {
    LogInfo("[RemoteConfig] Defaults are set");
    // Listeners run before the fetch is requested, and Raise catches what they throw, so a failing
    // listener cannot stop the chain here.
    Raise(OnDefaultConfigSet, "OnDefaultConfigSet");
    FetchConfig();
}

void RemoteConfigService::FetchConfig() {
    Backend().FetchAsync(std::chrono::seconds(0), ContinueOnMainThread([](bool completed) { OnFetched(completed); }));
}

// Two checks are needed: the flag tells whether the operation completed, and the back end's info
// tells whether it succeeded. A completed fetch with any status but Success is logged with its
// reason and activates nothing.
void RemoteConfigService::OnFetched(bool completed) {
    if (!completed) {
        LogError("[RemoteConfig] Fetching is not completed.");
        return;
    }
    Platform::Firebase::ConfigInfo info = Backend().Info();
    if (info.FetchStatus == Platform::Firebase::LastFetchStatus::Success) {
        LogInfo("[RemoteConfig] Fetching is completed");
        ActivateFetch();
        return;
    }
    LogError(std::string("[RemoteConfig] Fetching failed (") + ToString(info.FetchStatus) +
             ") reason: " + ToString(info.FailureReason));
}

void RemoteConfigService::ActivateFetch() {
    // The flag is not looked at here either, so OnInitialized is raised for both results.
    Backend().ActivateAsync(ContinueOnMainThread([](bool) { OnActivated(); }));
}

void RemoteConfigService::OnActivated() {
    LogInfo("[RemoteConfig] Remote data loaded and ready for use. Last fetch time " +
            LocalTimeText(Backend().Info().FetchTime) + ".");
    Raise(OnInitialized, "OnInitialized");
    LogAllValues();
}

// The getters keep no copy and ask the back end each time, so the same key can give its default
// before activation and the fetched value after it.
bool RemoteConfigService::GetBool(std::string_view key) { return Backend().GetValue(key).BooleanValue(); }
int64_t RemoteConfigService::GetLong(std::string_view key) { return Backend().GetValue(key).LongValue(); }
double RemoteConfigService::GetDouble(std::string_view key) { return Backend().GetValue(key).DoubleValue(); }
std::string RemoteConfigService::GetString(std::string_view key) { return Backend().GetValue(key).StringValue(); }
std::vector<uint8_t> RemoteConfigService::GetBytes(std::string_view key) {
    return Backend().GetValue(key).ByteArrayValue();
}
std::map<std::string, Platform::Firebase::ConfigValue> RemoteConfigService::GetAllValues() {
    return Backend().AllValues();
}

void RemoteConfigService::LogAllValues() {
    std::string text = "[RemoteConfig] Current values:\n";
    for (const auto& [key, value] : GetAllValues()) text += key + ": " + value.StringValue() + "\n";
    LogInfo(text);
}

// Raising the generation is what disarms completions already handed out; clearing the started flag
// alone would let an old answer advance a new sequence.
void RemoteConfigService::Reset() {
    g_dependenciesReady.Reset();
    g_started = false;
    ++g_generation;
    OnDefaultConfigSet.Clear();
    OnInitialized.Clear();
    FirebaseRemoteConfig::Reset();
}

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
// Registers Reset during static initialization, so nothing else has to call it by name.
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::Services, "RemoteConfigService", &::Tarvix::RemoteConfigService::Reset};
}  // namespace

}  // namespace Tarvix
