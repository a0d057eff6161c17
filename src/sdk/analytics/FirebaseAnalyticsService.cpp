/*
 * Brings Firebase up in stages and translates events into its typed parameters. Initialize only
 * asks for the dependency check; the answer sets the log level, then a task posted to the main
 * thread raises the shared readiness event and reports the service's status. Each stage holds the
 * service weakly, so destroying it midway ends the chain quietly, without event or status.
 */
#include "sdk/analytics/FirebaseAnalyticsService.h"
#include "engine/ProcessState.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/MainThread.h"
#include "platform/firebase/FirebaseAnalytics.h"
#include "sdk/core/ILogger.h"
#include "sdk/Settings.h"
#include "sdk/core/Tarvix.h"

namespace Tarvix {

// Static, so subscribers can attach before any service exists, and they stay attached after one is
// destroyed.
Engine::Event<const FirebaseDependenciesResult&> FirebaseAnalyticsService::OnFirebaseDependenciesReady;

namespace {

using Platform::Firebase::DependencyStatus;
using Platform::Firebase::FirebaseApp;
using Platform::Firebase::FirebaseLogLevel;

// An exception from a subscriber is logged and stops here; otherwise it would leave the posted
// task before the service reports its status, and whoever waits for that status would get none.
void RaiseReady(DependencyStatus status) {
    try {
        FirebaseAnalyticsService::OnFirebaseDependenciesReady.Invoke(FirebaseDependenciesResult{status});
    } catch (...) {
        Engine::Log::CurrentException("Tarvix: OnFirebaseDependenciesReady");
    }
}

}  // namespace

void FirebaseAnalyticsService::Initialize(bool isTrackingEnabled) {
    AbstractInitializable::Initialize(isTrackingEnabled);
    Tarvix::Logger().LogInfo("Initialize Firebase");
    std::weak_ptr<FirebaseAnalyticsService> self = std::static_pointer_cast<FirebaseAnalyticsService>(shared_from_this());
    FirebaseApp::CheckAndFixDependenciesAsync([self](DependencyStatus status) {
        if (auto alive = self.lock()) alive->OnDependenciesChecked(status);
    });
}

// Works in two parts: the log level is set directly in the callback, the rest is posted to the
// main thread. The weak pointer is taken afresh because the service may be destroyed between the
// post and its run.
void FirebaseAnalyticsService::OnDependenciesChecked(DependencyStatus status) {
    std::weak_ptr<FirebaseAnalyticsService> self = std::static_pointer_cast<FirebaseAnalyticsService>(shared_from_this());
    if (status == DependencyStatus::Available) {
        switch (Tarvix::Settings().Logging().CurrentLogLevel()) {
            case LogLevel::Error: FirebaseApp::SetLogLevel(FirebaseLogLevel::Error); break;
            case LogLevel::Warning: FirebaseApp::SetLogLevel(FirebaseLogLevel::Warning); break;
            case LogLevel::Info: FirebaseApp::SetLogLevel(FirebaseLogLevel::Debug); break;
            // Any other level leaves Firebase's own level unchanged; the start continues and can
            // still succeed.
            default: Tarvix::Logger().LogError("Unsupported LogLevel"); break;
        }
    }
    Engine::MainThread::Post([self, status] {
        std::shared_ptr<FirebaseAnalyticsService> alive = self.lock();
        if (!alive) return;
        const bool available = status == DependencyStatus::Available;
        if (!available)
            Tarvix::Logger().LogError(std::string("Could not resolve all Firebase dependencies: ") +
                                      Platform::Firebase::ToString(status));
        // Subscribers hear the dependency status before the service reports its own, so keep this
        // order if they prepare something the status handlers rely on.
        RaiseReady(status);
        alive->InvokeOnServiceInitialized(available ? InitializationStatus::Success : InitializationStatus::Failed);
    });
}

// The JSON type picks the parameter type: 3 goes as an integer, 3.0 as a double, "x" as plain
// text, while true, null and nested values go as their JSON text, such as "true".
void FirebaseAnalyticsService::SendEventToService(std::string_view name, const AnalyticsProperties& properties, bool) {
    std::vector<Platform::Firebase::Parameter> parameters;
    if (properties.is_object()) {
        for (const auto& [key, value] : properties.items()) {
            if (value.is_number_integer()) {
                parameters.push_back({key, value.get<long long>()});
            } else if (value.is_number_float()) {
                parameters.push_back({key, value.get<double>()});
            } else {
                parameters.push_back({key, value.is_string() ? value.get<std::string>() : value.dump()});
            }
        }
    }
    if (parameters.empty()) {
        Platform::Firebase::FirebaseAnalytics::LogEvent(std::string(name));
    } else {
        Platform::Firebase::FirebaseAnalytics::LogEvent(std::string(name), parameters);
    }
    // The view points into a temporary string that lives until this call ends; storing the view in
    // a variable first would leave it dangling.
    Tarvix::Logger().LogEvent(Name, name, std::string_view(parameters.empty() ? std::string() : properties.dump()));
}

// The lambda owns the callback and does not refer to the service, so an answer is delivered even
// after the service is gone. An empty callback is accepted and skipped.
void FirebaseAnalyticsService::GetAnalyticsInstanceIdAsync(std::function<void(const std::string&)> callback) {
    Platform::Firebase::FirebaseAnalytics::GetAnalyticsInstanceIdAsync(
        [callback = std::move(callback)](bool ok, const std::string& id) {
            if (!ok) {
                Tarvix::Logger().LogError("Failed to get analytics instance id");
                return;
            }
            if (callback) callback(id);
        });
}

// The event is shared, so this drops the subscribers of all instances; a service still running
// would raise it to nobody until someone subscribes again.
void FirebaseAnalyticsService::Reset() { OnFirebaseDependenciesReady.Clear(); }

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::SdkModules, "FirebaseAnalyticsService", &::Tarvix::FirebaseAnalyticsService::Reset};
}  // namespace

}  // namespace Tarvix
