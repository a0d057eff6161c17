#pragma once
// The analytics module's Firebase back end: the check of Firebase's dependencies at its start,
// the events it logs, and the app instance id.
//
// Initialize logs "Initialize Firebase" and starts the check. Its answer is handled on the main
// thread: when the dependencies are available Firebase's log level follows the SDK's (Error,
// Warning, Info as debug), OnFirebaseDependenciesReady is raised with the status and the service
// reports Success. When they are not, the error "Could not resolve all Firebase dependencies:
// <status>" is logged, OnFirebaseDependenciesReady is raised all the same, carrying that status
// (so the game's start goes on, with default values where Firebase would have given others), and
// the service reports Failed, so the hubs never get its adapters; the other back ends go on.
//
// Sending logs the event with Firebase's typed parameters: integers as integer parameters,
// floating-point numbers as floating-point ones, anything else as its text. Main thread only.
#include <functional>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "platform/firebase/FirebaseApp.h"
#include "sdk/analytics/AbstractAnalyticsService.h"

namespace Tarvix {

// How Firebase's dependency check ended.
struct FirebaseDependenciesResult {
    Platform::Firebase::DependencyStatus Status = Platform::Firebase::DependencyStatus::Available;
    bool IsAvailable() const { return Status == Platform::Firebase::DependencyStatus::Available; }
};

class FirebaseAnalyticsService final : public AbstractAnalyticsService {
public:
    static constexpr const char* Name = "Firebase";

    // Raised once per check, available or not.
    static Engine::Event<const FirebaseDependenciesResult&> OnFirebaseDependenciesReady;

    std::string ServiceName() const override { return Name; }
    void Initialize(bool isTrackingEnabled) override;
    // callback(id) on the main thread once Firebase answers; a failure is an error on the log and
    // no call.
    void GetAnalyticsInstanceIdAsync(std::function<void(const std::string&)> callback);

    // Tests: forget the subscribers.
    static void Reset();

protected:
    std::shared_ptr<IEventFilter> EventFilter() const override { return AnalyticsFilter::FirebaseAnalyticsFilter; }
    void SendEventToService(std::string_view name, const AnalyticsProperties& properties, bool force) override;

private:
    void OnDependenciesChecked(Platform::Firebase::DependencyStatus status);
};

}  // namespace Tarvix
