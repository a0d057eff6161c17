#pragma once
// The application-not-responding watchdog's front: it creates the watchdog with its settings and
// starts, stops or tests it. The watchdog is our own thread (Platform::Android::NativeAnrChecker):
// a stalled main thread is reported on the log and to the crash-report sink; the process is
// ended only when auto-killing is on, a kill has been set (SetKill; none is by default, and the
// game sets the process kill only for its window run, never in headless runs or tests), the run
// is not headless and the application is not paused. Destroying the front stops the thread and joins it, so a front kept
// by the entry point ends with it. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "sdk/anr/CheckerSettings.h"

namespace Platform::Android {
class NativeAnrChecker;
}

namespace Tarvix {

class AnrChecker {
public:
    static constexpr std::string_view AnrCheckerClassName = "com.tarvix.anrchecker.AnrChecker";
    static constexpr std::string_view AnrCheckerStartMethodName = "start";
    static constexpr std::string_view AnrCheckerStopMethodName = "stop";
    static constexpr std::string_view AnrCheckerGenerateAnrMethodName = "generateTestANR";

    using Kill = std::function<void(const std::string& reason)>;

    AnrChecker();
    explicit AnrChecker(const CheckerSettings& settings);
    ~AnrChecker();
    AnrChecker(AnrChecker&&) noexcept;
    AnrChecker& operator=(AnrChecker&&) noexcept;

    void StartChecking();
    // Stops the thread and waits for it (nothing when it does not run).
    void StopChecking();
    bool IsChecking() const;
    // Makes the main thread hang longer than the time-out, to see the watchdog at work.
    void GenerateTestAnr();

    // How a hung process is ended; empty (the default) ends nothing.
    static void SetKill(Kill kill);
    // The window run's kill: the reason to stderr, then abort.
    static void KillProcess(const std::string& reason);

    // Tests: the watchdog itself.
    Platform::Android::NativeAnrChecker& Native() { return *_anrChecker; }

private:
    std::unique_ptr<Platform::Android::NativeAnrChecker> _anrChecker;
};

}  // namespace Tarvix
