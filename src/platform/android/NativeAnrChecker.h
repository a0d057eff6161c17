#pragma once
// Our own application-not-responding watchdog, in place of the maker's native Android library
// (class "com.tarvix.anrchecker.AnrChecker", methods "start", "stop", "generateTestANR").
//
// A thread of its own wakes every checkInterval milliseconds. Each time it finds its last probe
// answered it posts a new one to the main thread (Engine::MainThread::Post, run at the start of
// the next frame); a probe left unanswered for checkTimeout milliseconds or more is a stall. A
// stall is reported once: an error line on the engine log and a non-fatal report
// (ApplicationNotResponding) to the crash-report sink. With auto-killing on, the watchdog then
// ends the process through the kill set with SetKill, unless the run is headless; no kill is set
// unless the program sets one (the window build does), so tests and headless runs are never
// ended. Where a kill follows, the line and the report are written from the watchdog's thread
// before it (Engine::Log::TryWriteFromAnyThread, waiting at most LogWaitMilliseconds for a log
// the stuck main thread may hold); otherwise they go through the main-thread dispatcher and
// appear once the main thread runs again.
//
// Nothing counts while the application is paused (Engine::Application::IsPaused), nor across a
// gap in the watchdog's own checks longer than the time-out (the process was stopped by a
// debugger or the system): the watch starts afresh after both. Stop (and the destructor) wake the
// thread and join it.
//
// Construction, start, stop and the test hang are recorded in <data-dir>/sinks/android.jsonl;
// they are main-thread calls. Log level 0 (debug) also logs start, stop and recoveries; 1
// (production) logs stalls only.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

namespace Platform::Android {

// What the crash-report sink receives for a stall.
class ApplicationNotResponding : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class NativeAnrChecker {
public:
    static constexpr std::string_view ClassName = "com.tarvix.anrchecker.AnrChecker";
    static constexpr int DebugLogLevel = 0;
    // How long the watchdog waits for the log before a kill.
    static constexpr int LogWaitMilliseconds = 200;

    // Milliseconds of a monotonic clock.
    using Clock = std::function<int64_t()>;
    // Ends the process; given the reason. Runs on the watchdog's thread.
    using Kill = std::function<void(const std::string& reason)>;

    NativeAnrChecker(int checkInterval, int checkTimeout, int logLevel, bool useAutoKilling);
    ~NativeAnrChecker();
    NativeAnrChecker(const NativeAnrChecker&) = delete;
    NativeAnrChecker& operator=(const NativeAnrChecker&) = delete;

    // Starts the thread (nothing when it runs already).
    void Start();
    // Wakes and joins the thread (nothing when it does not run).
    void Stop();
    bool IsRunning() const { return _thread.joinable(); }
    // Posts a hang of the main thread longer than the time-out, to see the watchdog at work.
    void GenerateTestAnr();

    // The kill used when auto-killing; an empty one (the default) never ends anything.
    static void SetKill(Kill kill);
    // The window build's kill: writes the reason to stderr and aborts.
    static void KillProcess(const std::string& reason);

    // Tests: replace the clock (before Start), and run one check now on the calling thread, as
    // the thread does at each wake-up.
    void SetClock(Clock clock) { _clock = std::move(clock); }
    void CheckOnce();
    int StallsDetected() const { return _stalls; }

private:
    struct Probes;  // shared with the probes in flight on the main thread

    void Halt();
    void Run();
    void Check(int64_t now);
    void PostProbe(int64_t now);
    void ReportStall(int64_t stalledFor);

    const int _checkInterval;
    const int _checkTimeout;
    const int _logLevel;
    const bool _useAutoKilling;
    Clock _clock;
    std::shared_ptr<Probes> _probes;

    // The check's own state (the watchdog's thread, or the test calling CheckOnce).
    bool _checked = false;
    int64_t _lastCheck = 0;
    bool _probePending = false;
    uint64_t _probeSerial = 0;
    int64_t _probePostedAt = 0;
    bool _stallReported = false;
    int _stalls = 0;

    std::mutex _mutex;
    std::condition_variable _wake;
    bool _stopRequested = false;
    std::thread _thread;
};

}  // namespace Platform::Android
