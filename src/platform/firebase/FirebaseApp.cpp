#include "platform/firebase/FirebaseApp.h"
#include "engine/ProcessState.h"

#include <string>

#include "engine/CallSink.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "platform/ScriptFile.h"

namespace Platform::Firebase {
namespace {

constexpr DependencyStatus AllStatuses[] = {
    DependencyStatus::Available,           DependencyStatus::UnavailableDisabled,
    DependencyStatus::UnavailableInvalid,  DependencyStatus::UnavailableMissing,
    DependencyStatus::UnavailablePermission, DependencyStatus::UnavailableUpdateRequired,
    DependencyStatus::UnavailableUpdating, DependencyStatus::UnavailableOther,
};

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

DependencyStatus ScriptedStatus() {
    nlohmann::json script = ScriptFile::Load(FirebaseApp::ScriptFileName);
    auto found = script.find("dependency_status");
    if (found == script.end() || found->is_null()) return DependencyStatus::Available;
    std::optional<DependencyStatus> status;
    if (found->is_string()) status = ParseDependencyStatus(found->get<std::string>());
    if (!status) {
        Engine::Log::Error(std::string(FirebaseApp::ScriptFileName) + ": \"dependency_status\" " + found->dump() +
                           " is not a dependency status; the check answers UnavailableOther");
        return DependencyStatus::UnavailableOther;
    }
    return *status;
}

}  // namespace

const char* ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

std::optional<DependencyStatus> ParseDependencyStatus(std::string_view text) {
    for (DependencyStatus status : AllStatuses)
        if (text == ToString(status)) return status;
    return std::nullopt;
}

const char* ToString(FirebaseLogLevel level) {
    switch (level) {
        case FirebaseLogLevel::Verbose: return "Verbose";
        case FirebaseLogLevel::Debug: return "Debug";
        case FirebaseLogLevel::Info: return "Info";
        case FirebaseLogLevel::Warning: return "Warning";
        case FirebaseLogLevel::Error: return "Error";
        case FirebaseLogLevel::Assert: return "Assert";
    }
    return "Info";
}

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
