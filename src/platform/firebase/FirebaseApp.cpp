/*
 * Answers the dependency check from a script and holds the log level, which is only stored and
 * handed back here. The scripted status is read when the check is asked for and travels inside the
 * posted answer. A generation number, captured with it and raised by Reset, tells the answer
 * whether it is still wanted.
 */
#include "platform/firebase/FirebaseApp.h"
#include "engine/ProcessState.h"

#include <string>

#include "engine/CallSink.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "platform/ScriptFile.h"

namespace Platform::Firebase {
namespace {

struct AppState {
    unsigned generation = 0;  // bumped by Reset
    FirebaseLogLevel logLevel = FirebaseLogLevel::Info;
};

AppState& State() {
    static AppState state;
    return state;
}

Engine::CallSink& Sink() {
    static Engine::CallSink sink("firebase");
    return sink;
}

// A missing key or null means Available, while a value that is present but unusable gives
// UnavailableOther, so a typing mistake in the script does not pass for a working setup.
DependencyStatus ScriptedStatus() {
    nlohmann::json script = ScriptFile::Load(FirebaseApp::ScriptFileName);
    auto found = script.find("dependency_status");
    if (found == script.end() || found->is_null()) return DependencyStatus::Available;
    DependencyStatus status = DependencyStatus::UnavailableOther;
    // The kind is tested first because get<std::string> throws on a value that is not a string.
    // dump() works for every kind, so the log can show a number or object too.
    if (!found->is_string() || !TryParse(found->get<std::string>(), status)) {
        Engine::Log::Error(std::string(FirebaseApp::ScriptFileName) + ": \"dependency_status\" " + found->dump() +
                           " is not a dependency status; the check answers UnavailableOther");
        return DependencyStatus::UnavailableOther;
    }
    return status;
}

}  // namespace

void FirebaseApp::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    Sink().Record("App.CheckAndFixDependenciesAsync");
    DependencyStatus status = ScriptedStatus();
    Engine::MainThread::Post([generation = State().generation, status, done = std::move(done)] {
        if (generation == State().generation && done) done(status);
    });
}

void FirebaseApp::SetLogLevel(FirebaseLogLevel level) {
    Sink().Record("App.SetLogLevel", {{"level", ToString(level)}});
    State().logLevel = level;
}

FirebaseLogLevel FirebaseApp::LogLevel() { return State().logLevel; }

void FirebaseApp::Reset() {
    ++State().generation;
    State().logLevel = FirebaseLogLevel::Info;
}

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::Platform, "FirebaseApp", &::Platform::Firebase::FirebaseApp::Reset};
}  // namespace

}  // namespace Platform::Firebase
