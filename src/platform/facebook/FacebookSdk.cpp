/*
 * Records the calls that start or configure the SDK and keeps one process-wide state, an
 * initialised flag and a generation number. Init reads its script at once but sets the flag only
 * in a posted answer, which first compares the generation it captured with the current one. Reset
 * raises that number, so answers queued before it do nothing.
 */
#include "platform/facebook/FacebookSdk.h"
#include "engine/ProcessState.h"

#include <nlohmann/json.hpp>

#include "engine/CallSink.h"
#include "engine/MainThread.h"
#include "platform/ScriptFile.h"

namespace Platform::Facebook {
namespace {

struct SdkState {
    unsigned generation = 0;
    bool initialized = false;
};

SdkState& State() {
    static SdkState state;
    return state;
}

Engine::CallSink& Sink() {
    static Engine::CallSink sink("facebook");
    return sink;
}

}  // namespace

void FacebookSdk::Init(const std::string& appId, const std::string& clientToken, std::function<void()> done) {
    Sink().Record("init", {{"app_id_set", !appId.empty()}, {"client_token_set", !clientToken.empty()}});
    nlohmann::json script = ScriptFile::Load(ScriptFileName);
    auto found = script.find("initialized");
    // Only a boolean false turns this off; a missing key or a value of another kind, such as 0 or
    // "no", counts as true.
    const bool initialized = found == script.end() || !found->is_boolean() || found->get<bool>();
    auto answers = script.find("init_answers");
    // Leaving before the Post means done is never called and the flag keeps its earlier value.
    if (answers != script.end() && answers->is_boolean() && !answers->get<bool>()) return;
    Engine::MainThread::Post([generation = State().generation, initialized, done = std::move(done)] {
        if (generation != State().generation) return;
        // Set before done runs, so a completion that asks IsInitialized sees the new value.
        State().initialized = initialized;
        if (done) done();
    });
}

bool FacebookSdk::IsInitialized() { return State().initialized; }

void FacebookSdk::SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) {
    Sink().Record("setDataProcessingOptions", {{"options", options}, {"country", country}, {"state", state}});
}

void FacebookSdk::SetAdvertiserTrackingEnabled(bool enabled) {
    Sink().Record("setAdvertiserTrackingEnabled", {{"enabled", enabled}});
}

void FacebookSdk::SetAdvertiserIdCollectionEnabled(bool enabled) {
    Sink().Record("setAdvertiserIdCollectionEnabled", {{"enabled", enabled}});
}

void FacebookSdk::ActivateApp() { Sink().Record("activateApp"); }

void FacebookSdk::Reset() {
    // Raised, not zeroed: going back to 0 would let an answer queued at generation 0 pass the
    // check.
    ++State().generation;
    State().initialized = false;
}

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::Platform, "FacebookSdk", &::Platform::Facebook::FacebookSdk::Reset};
}  // namespace

}  // namespace Platform::Facebook
