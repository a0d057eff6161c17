/*
 * Watches the main thread from a second thread by posting numbered probes to it and checking
 * whether the latest was answered in time. Start launches Run, which sleeps for an interval and
 * then calls CheckOnce; Check either posts the next probe, waits on, or hands a stall to
 * ReportStall. The two threads share the stop flag, guarded by _mutex, and the answered serial,
 * which is atomic. The other check fields have no lock, so they may be reset only while the thread
 * is not running. Halt ends the loop and joins.
 */
#include "platform/android/NativeAnrChecker.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "engine/Application.h"
#include "engine/CallSink.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "platform/android/AndroidScript.h"

namespace Platform::Android {

// Held through a shared_ptr so that a probe still queued on the main thread can find out whether
// its checker is gone. The main thread stores the serial and the watchdog loads it.
struct NativeAnrChecker::Probes {
    std::atomic<uint64_t> answered{0};  // the serial of the last probe the main thread ran
};

namespace {

Engine::CallSink& Sink() {
    static Engine::CallSink sink(std::string(AndroidScript::Vendor));
    return sink;
}

// Guards the kill function, which is shared by all checkers and may be set on one thread while a
// watchdog reads it on another.
std::mutex& KillMutex() {
    static std::mutex m;
    return m;
}

NativeAnrChecker::Kill& CurrentKill() {
    static NativeAnrChecker::Kill kill;
    return kill;
}

int64_t SteadyMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

NativeAnrChecker::NativeAnrChecker(int checkInterval, int checkTimeout, int logLevel, bool useAutoKilling)
    : _checkInterval(checkInterval > 0 ? checkInterval : 1),
      _checkTimeout(checkTimeout > 0 ? checkTimeout : 1),
      _logLevel(logLevel),
      _useAutoKilling(useAutoKilling),
      _clock(&SteadyMilliseconds),
      _probes(std::make_shared<Probes>()) {
    // The arguments are recorded as passed, while the members are raised to at least 1: a
    // checkInterval of 0 is recorded as 0 but checks run every 1 ms.
    Sink().Record("AnrChecker.<init>", {{"class", ClassName},
                                        {"checkInterval", checkInterval},
                                        {"checkTimeout", checkTimeout},
                                        {"logLevel", logLevel},
                                        {"useAutoKilling", useAutoKilling}});
}

NativeAnrChecker::~NativeAnrChecker() { Halt(); }

void NativeAnrChecker::Start() {
    Sink().Record("AnrChecker.start");
    if (_thread.joinable()) return;
    {
        std::lock_guard lock(_mutex);
        _stopRequested = false;
    }
    // These fields are written before the thread exists, so Run sees them without a lock.
    // _probeSerial is deliberately not among them: if it restarted at 0, an answer left from the
    // previous run could pass for an answer to a new probe. _stalls also adds up across restarts.
    _checked = false;
    _probePending = false;
    _stallReported = false;
    _thread = std::thread([this] { Run(); });
    if (_logLevel == DebugLogLevel)
        Engine::Log::Info("AnrChecker: watching the main thread every " + std::to_string(_checkInterval) +
                          " ms (time-out " + std::to_string(_checkTimeout) + " ms)");
}

void NativeAnrChecker::Stop() {
    Sink().Record("AnrChecker.stop");
    Halt();
}

void NativeAnrChecker::Halt() {
    if (!_thread.joinable()) return;
    {
        std::lock_guard lock(_mutex);
        // Set under the mutex so the change cannot fall between Run's test of the flag and its
        // wait, which would lose the wake-up.
        _stopRequested = true;
    }
    _wake.notify_all();
    // Joined with _mutex released, because Run takes it again after a check. A check in progress
    // finishes first, so this can block for as long as that check takes.
    _thread.join();
    if (_logLevel == DebugLogLevel) Engine::Log::Info("AnrChecker: stopped");
}

void NativeAnrChecker::GenerateTestAnr() {
    Sink().Record("AnrChecker.generateTestANR");
    // The next probe may be posted up to one interval after the hang begins, and its time-out is
    // noticed only at a check, up to one interval late. With an interval of 100 and a time-out of
    // 500 the hang is 700 ms.
    const auto hang = std::chrono::milliseconds(_checkTimeout + 2 * _checkInterval);
    Engine::MainThread::Post([hang] { std::this_thread::sleep_for(hang); });
}

void NativeAnrChecker::SetKill(Kill kill) {
    std::lock_guard lock(KillMutex());
    CurrentKill() = std::move(kill);
}

void NativeAnrChecker::KillProcess(const std::string& reason) {
    std::fprintf(stderr, "AnrChecker: %s; ending the process\n", reason.c_str());
    std::fflush(stderr);
    std::abort();
}

void NativeAnrChecker::Run() {
    std::unique_lock lock(_mutex);
    while (!_stopRequested) {
        // The wait releases the mutex and tests the flag before sleeping, so a stop requested
        // during a check ends the loop at once.
        if (_wake.wait_for(lock, std::chrono::milliseconds(_checkInterval), [this] { return _stopRequested; })) break;
        // The check runs unlocked so that Halt can set the flag without waiting for a slow report.
        lock.unlock();
        CheckOnce();
        lock.lock();
    }
}

void NativeAnrChecker::CheckOnce() { Check(_clock()); }

void NativeAnrChecker::Check(int64_t now) {
    // With an interval of 100 and a time-out of 500, a gap of 601 ms since the last check counts
    // as a resume, and 600 does not. The first check has no earlier time to compare with.
    const bool resumed = _checked && now - _lastCheck > _checkInterval + _checkTimeout;
    _checked = true;
    _lastCheck = now;
    if (Engine::Application::IsPaused() || resumed) {
        // A paused application, or a process that was stopped: nothing it missed counts.
        _probePending = false;
        return;
    }
    // Serials only grow, so a late answer to a probe abandoned by a pause does not count: with
    // probe 4 pending, an answer of 3 leaves it unanswered.
    if (!_probePending || _probes->answered.load() >= _probeSerial) {
        // The time given is the age of the probe at this check, so it includes the wait between
        // the answer and the check that noticed it.
        if (_probePending && _stallReported && _logLevel == DebugLogLevel) {
            std::string text = "AnrChecker: the main thread responds again after " +
                               std::to_string(now - _probePostedAt) + " ms";
            Engine::MainThread::Post([text] { Engine::Log::Info(text); });
        }
        PostProbe(now);
        return;
    }
    // Time-outs are seen only at checks: with checks every 200 ms and a time-out of 500, a probe
    // posted at 0 is reported at 600. The flag then holds back further reports until PostProbe
    // clears it.
    if (!_stallReported && now - _probePostedAt >= _checkTimeout) {
        _stallReported = true;
        ++_stalls;
        ReportStall(now - _probePostedAt);
    }
}

void NativeAnrChecker::PostProbe(int64_t now) {
    _probePending = true;
    _stallReported = false;
    _probePostedAt = now;
    const uint64_t serial = ++_probeSerial;
    // The probe captures no pointer to the checker, only this weak reference, so it does nothing
    // if it runs after the checker is destroyed.
    std::weak_ptr<Probes> probes = _probes;
    Engine::MainThread::Post([probes, serial] {
        if (auto alive = probes.lock()) alive->answered.store(serial);
    });
}

void NativeAnrChecker::ReportStall(int64_t stalledFor) {
    const std::string reason = "the main thread has not responded for " + std::to_string(stalledFor) +
                               " ms (time-out " + std::to_string(_checkTimeout) + " ms)";
    Kill kill;
    if (_useAutoKilling && !Engine::Application::IsHeadless()) {
        std::lock_guard lock(KillMutex());
        // Copied so that the kill is called after the lock is released. It stays empty when
        // auto-killing is off or the run is headless, which selects the posted report below.
        kill = CurrentKill();
    }
    if (!kill) {
        // The main thread writes them once it runs again.
        Engine::MainThread::Post([reason] {
            Engine::Log::Error("AnrChecker: " + reason);
            Engine::Log::RecordNonFatal(ApplicationNotResponding(reason));
        });
        return;
    }
    // The kill does not return, and the stuck main thread would never run what is posted to it:
    // the line and the report are written from here, first (unless the main thread is stuck
    // inside the log itself; the kill still follows).
    const ApplicationNotResponding report(reason);
    if (!Engine::Log::TryWriteFromAnyThread(Engine::LogLevel::Error, "AnrChecker: " + reason, &report,
                                            std::chrono::milliseconds(LogWaitMilliseconds)))
        std::fprintf(stderr, "AnrChecker: the log is held by the stuck main thread; %s\n", reason.c_str());
    kill(reason);
}

}  // namespace Platform::Android
