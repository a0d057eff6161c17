#pragma once
// The process-wide state of every layer, as tests put it back between runs: each piece joins
// here where it is defined, with the stage of the reset it belongs to and a name, and ResetAll
// runs every joined reset stage by stage (within a stage by name, so the order never depends on
// the order the files were linked in). Stages run flows before the objects they touch, objects
// before the registry and the bus their tear-down uses, the SDK's modules before its core, and
// the main thread's queue after the back ends whose answers it may hold. Main thread only.
#include <algorithm>
#include <string_view>
#include <vector>

namespace Engine {

enum class ResetStage {
    Flows,          // routines, then tweens
    Objects,        // every object and scene
    RendererCaches, // what is keyed by the renderer, before a new one can take the old one's address
    Renderer,       // the renderer
    Engine,         // the engine's clocks, screen, input, sound, web, fonts, assets
    Bus,            // message channels and their trace
    Registry,       // the service registry
    Defaults,       // the do-nothing services, into the empty registry
    Stores,         // the game's caches of saved and configured data
    Preferences,    // the preference store
    DataFolder,     // the data folder, once nothing writes to it
    Services,       // the game's own process-wide services
    SdkModules,     // the SDK's modules, while its container still holds what they lent it
    SdkCore,        // the SDK's container, settings and watchdog
    Platform,       // the stand-ins' records and scripts
    MainThread,     // runs what is still posted to the main thread, which finds nothing to act on
    Log,            // the log back at its defaults
};

class ProcessState {
public:
    using Reset = void (*)();

    // At namespace scope where the state is defined:
    //   const Engine::ProcessState::Join resetJoin{Engine::ResetStage::Engine, "Time", &Time::Reset};
    struct Join {
        Join(ResetStage stage, std::string_view name, Reset reset) { Joined().push_back({stage, name, reset}); }
    };

    static void ResetAll() {
        std::vector<Entry> entries = Joined();
        std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            return a.stage != b.stage ? a.stage < b.stage : a.name < b.name;
        });
        for (const Entry& entry : entries) entry.reset();
    }

private:
    struct Entry {
        ResetStage stage;
        std::string_view name;
        Reset reset;
    };
    static std::vector<Entry>& Joined() {
        static std::vector<Entry> entries;
        return entries;
    }
};

}  // namespace Engine
