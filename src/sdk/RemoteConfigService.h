#pragma once
// The SDK's wrapper over remote configuration: installs the defaults of RemoteConfigDefaults,
// fetches the server's values with no cache age, activates them, and tells its listeners when
// the defaults are in (OnDefaultConfigSet) and when fetched values are active (OnInitialized).
// The back end answers on a later frame; every continuation here is handed over once more
// through the main-thread dispatcher (Engine::MainThread::Post), so it runs a frame after the
// answer, and both events are raised on the main thread. Static; main thread only.
//
// Sequence, once per process: Initialize -> defaults set (log, OnDefaultConfigSet, fetch) ->
// fetch done (success: activate; failure: error log, stop) -> activated (log,
// OnInitialized, all values logged).
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "platform/firebase/FirebaseRemoteConfig.h"

namespace Tarvix {

struct FirebaseDependenciesResult;

class RemoteConfigService {
public:
    static Engine::Event<> OnDefaultConfigSet;
    static Engine::Event<> OnInitialized;

    // At application load: Initialize runs (once) when the analytics module reports that
    // Firebase's dependencies are available; pass that event. A check that found them missing
    // starts nothing: reads keep giving the static defaults.
    static void BeforeSceneLoaded(Engine::Event<const FirebaseDependenciesResult&>& firebaseDependenciesReady);
    // Drops the subscription above, then starts with the defaults of RemoteConfigDefaults
    // (none when the asset repeats a key; that is logged).
    static void Initialize();
    // Logs "Initialize Firebase RemoteConfig" and hands the defaults to the back end. A second
    // start in the same process is ignored with a warning.
    static void Initialize(const std::map<std::string, std::string>& defaults);
    // The fetch (minimum cache age zero) and the activation; each reports on the main thread
    // and goes on with the next step itself.
    static void FetchConfig();
    static void ActivateFetch();

    // Reads of the current value of a key (a key neither fetched nor defaulted gives false, 0
    // or the empty text).
    static bool GetBool(std::string_view key);
    static int64_t GetLong(std::string_view key);
    static double GetDouble(std::string_view key);
    static std::string GetString(std::string_view key);
    static std::vector<uint8_t> GetBytes(std::string_view key);
    static std::map<std::string, Platform::Firebase::ConfigValue> GetAllValues();

    // One information entry: "[RemoteConfig] Current values:\n" then "key: value\n" per key.
    static void LogAllValues();

    // Tests: forgets subscriptions, listeners and the started sequence (results of a sequence
    // still in flight are dropped); the back end is reset too.
    static void Reset();

private:
    static void OnDefaultsSet();
    static void OnFetched(bool completed);
    static void OnActivated();
};

}  // namespace Tarvix
