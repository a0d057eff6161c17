#pragma once
// The analytics module's Firebase back end, as far as the game's start needs it: the check of
// Firebase's dependencies.
//
// Initialize logs "Initialize Firebase" and starts the check. Its answer is handled on the main
// thread: when the dependencies are available Firebase's log level follows the SDK's (Error,
// Warning, Info as debug), OnFirebaseDependenciesReady is raised with the status and the service
// reports Success. When they are not, the error "Could not resolve all Firebase dependencies:
// <status>" is logged, OnFirebaseDependenciesReady is raised all the same, carrying that status
// (so the game's start goes on, with default values where Firebase would have given others), and
// the service reports Failed. Main thread only.
#include <string_view>

#include "engine/Event.h"
#include "platform/firebase/FirebaseApp.h"
#include "sdk/core/AbstractInitializable.h"

namespace Tarvix {

// How Firebase's dependency check ended.
struct FirebaseDependenciesResult {
    Platform::Firebase::DependencyStatus Status = Platform::Firebase::DependencyStatus::Available;
    bool IsAvailable() const { return Status == Platform::Firebase::DependencyStatus::Available; }
};

class FirebaseAnalyticsService final : public AbstractInitializable {
public:
    static constexpr std::string_view ServiceName = "Firebase";

    // Raised once per check, available or not.
    static Engine::Event<const FirebaseDependenciesResult&> OnFirebaseDependenciesReady;

    void Initialize(bool isTrackingEnabled) override;

    // Tests: forget the subscribers.
    static void Reset();

private:
    void OnDependenciesChecked(Platform::Firebase::DependencyStatus status);
};

}  // namespace Tarvix
