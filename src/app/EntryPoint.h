#pragma once
// Starts the game. When created: the watchdog of a stalled main thread (a check every 1.5 s, a
// stall after 3.5 s), 60 frames a second, multi-touch off, the application object's set-up as
// soon as it is registered, and the subscriptions to the SDK's initialisation, the remote
// configuration's events and Firebase's readiness. On its first frame the loading routine: the
// loading panel opens once the player's privacy consent is stored ("TarvixGDPR" not 0).
//
// When the SDK reports itself initialised, the start routine waits, in this order, for Firebase's
// readiness, for the remote configuration (at most 2 s of frame time: the game then starts on the
// defaults and takes the remote values when they come), for the application object and for the
// audio-ad service to be registered (which it then initialises; the do-nothing fallback that
// answers a resolve meanwhile does not count). Each of the other waits has a limit too
// (DependencyLimitSeconds of frame time): when one runs out it says which on the log and the
// start goes on with what stands. Then it runs the notifications step to its end, stops the
// loading routine, starts the application flow and sends MessageAppStarted, once.
//
// Developer scenes run without the maker's SDK (SetStartsWithoutSdk): nothing would report its
// initialisation or Firebase's readiness there, so the entry point starts the remote
// configuration itself and the start routine on its first frame.
//
// A component of the main scene, built by the composition root. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/Task.h"

namespace Tarvix {
class AnrChecker;
}

namespace Woolvane {

class EntryPoint : public Engine::Component {
public:
    static constexpr int TargetFrameRate = 60;
    static constexpr float RemoteConfigBudgetSeconds = 2.f;
    static constexpr float DependencyLimitSeconds = 10.f;
    // The watchdog's settings: milliseconds between checks, and without an answer before a stall.
    static constexpr int AnrCheckInterval = 1500;
    static constexpr int AnrCheckTimeout = 3500;

    EntryPoint();
    ~EntryPoint() override;

    // 60 frames a second and multi-touch off (what creation does itself).
    static void SetupSettings();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void DumpFields(nlohmann::json& fields) const override;

    // The SDK is initialised: starts the start routine.
    void StartApp();
    void OnFirebaseReady();

    void SetStartsWithoutSdk(bool value) { _startsWithoutSdk = value; }
    bool IsStarted() const { return _isStarted; }

private:
    Engine::Task<void> AsyncSetupApp();
    Engine::Routine CoLoading();
    Engine::Routine CoStartApp();
    // Waits a frame at a time until ready() holds, for at most limitSeconds of frame time; false
    // (and the warning on the log) when the limit ran out first.
    static Engine::Task<bool> AsyncWaitFor(std::function<bool()> ready, float limitSeconds, std::string warning);
    // The warning of a prerequisite that did not come within its limit.
    static std::string DidNotCome(const char* what, float limitSeconds);

    std::unique_ptr<Tarvix::AnrChecker> _anrChecker;
    bool _isFirebaseReady = false;
    bool _isStarted = false;
    bool _isStartRequested = false;
    bool _startsWithoutSdk = false;
    Engine::RoutineHandle _loadingRoutine;
    Engine::Subscription _initializedSubscription;
    Engine::Subscription _firebaseSubscription;
};

}  // namespace Woolvane
