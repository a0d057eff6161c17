/*
 * Answers whether the network is reachable from a script file, caching the answer for the current
 * frame. One State holds the cached answer, its frame and the last value recorded, so the file is
 * polled per frame while the sink only sees changes.
 */
#include "platform/network/NetworkReachability.h"
#include "engine/ProcessState.h"

#include <optional>
#include <string>

#include "engine/CallSink.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "platform/ScriptFile.h"

namespace Platform::Network {
namespace {

struct State {
    int frame = -1;
    bool reachable = true;
    std::optional<bool> recorded;
};

State& TheState() {
    static State state;
    return state;
}

}  // namespace

bool NetworkReachability::IsReachable() {
    State& state = TheState();
    const int frame = Engine::Time::FrameCount();
    // The recorded check makes sure that a fresh or reset state reads the script even if the frame
    // number happens to match.
    if (state.frame == frame && state.recorded) return state.reachable;
    state.frame = frame;
    const nlohmann::json script = ScriptFile::Load(ScriptFileName);
    bool reachable = true;
    if (auto found = script.find("reachable"); found != script.end()) {
        if (found->is_boolean())
            reachable = found->get<bool>();
        else
            Engine::Log::Error(std::string(ScriptFileName) + ": reachable: expected true or false; the network counts as reachable");
    }
    state.reachable = reachable;
    // An empty optional differs from both values, so the first answer is recorded too: true, true,
    // false gives two lines.
    if (state.recorded != reachable) {
        state.recorded = reachable;
        static Engine::CallSink sink{std::string(Vendor)};
        sink.Record("InternetReachability", {{"reachable", reachable}});
    }
    return reachable;
}

void NetworkReachability::Reset() { TheState() = State{}; }

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::Platform, "NetworkReachability", &::Platform::Network::NetworkReachability::Reset};
}  // namespace

}  // namespace Platform::Network
