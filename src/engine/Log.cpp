/*
 * Sends each line through Write, which passes it to stderr, the file, the recent list and then the
 * subscribers, all under one lock. The lock is recursive because a subscriber may log again and
 * TryWriteFromAnyThread calls Write while holding it. Non-fatal reports are kept in a list of
 * their own and produce no log line by themselves.
 */
#include "engine/Log.h"
#include "engine/ProcessState.h"

#include <cstdio>
#include <deque>
#include <fstream>
#include <memory>
#include <mutex>
#include <typeinfo>

#include "engine/Time.h"
#include "engine/TypeName.h"

namespace Engine {
namespace {

// Declared ahead because LogState's initialiser names it, while its body needs State.
void RemoveSubscriber(int id);

// Ids only count up, so an ended subscription's id is not handed to a newer subscriber. The flag
// writing marks that subscribers are being called.
struct LogState {
    std::vector<std::pair<int, Log::Subscriber>> subscribers;
    int nextId = 1;
    // What a subscription calls to end itself; gone with the log's state at exit.
    std::shared_ptr<std::function<void(int)>> remover = std::make_shared<std::function<void(int)>>(RemoveSubscriber);
    bool toStderr = true;
    LogLevel minStderr = LogLevel::Info;
    std::ofstream file;
    std::vector<CrashReport> reports;
    std::vector<LogEntry> recent;
    bool writing = false;
    // Held by every write and report; only TryWriteFromAnyThread ever waits for it from another
    // thread, and never for long.
    std::recursive_timed_mutex lock;
};

LogState& State() {
    static LogState state;
    return state;
}

void RemoveSubscriber(int id) {
    LogState& s = State();
    std::lock_guard guard(s.lock);
    std::erase_if(s.subscribers, [id](const auto& p) { return p.first == id; });
}

// On reaching 501 entries Write drops the oldest 100 and leaves 401, so the costly shift of the
// vector happens once in about a hundred lines instead of on each one.
constexpr size_t kRecentLimit = 500;

}  // namespace

void Log::Debug(std::string_view text) { Write(LogLevel::Debug, text); }
void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Exception(const std::exception& e) {
    Write(LogLevel::Exception, TypeNameOf(e) + ": " + e.what());
}

// Rethrows the current exception to learn its type; outside a catch block the bare throw would end
// the process. A context of "main-thread work" is put in front of the text, followed by a colon.
void Log::CurrentException(std::string_view context) {
    std::string prefix = context.empty() ? std::string() : std::string(context) + ": ";
    try {
        throw;
    } catch (const std::exception& e) {
        Write(LogLevel::Exception, prefix + TypeNameOf(e) + ": " + e.what());
    } catch (...) {
        Write(LogLevel::Exception, prefix + "unknown exception");
    }
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    std::lock_guard guard(s.lock);
    LogEntry entry{level, std::string(text), Time::FrameCount(), Time::UnscaledTime()};
    // The minimum level applies to stderr alone; the other outputs get every level.
    if (s.toStderr && level >= s.minStderr) {
        std::fprintf(stderr, "[%s] %s\n", ToString(level), entry.text.c_str());
    }
    if (s.file.is_open()) {
        s.file << '[' << ToString(level) << "] " << entry.text << '\n';
        // Flushing after each line hands it to the system, so it is not lost in the stream's
        // buffer if the process ends abruptly.
        s.file.flush();
    }
    s.recent.push_back(entry);
    if (s.recent.size() > kRecentLimit) s.recent.erase(s.recent.begin(), s.recent.begin() + kRecentLimit / 5);
    // The nested line has already reached stderr, the file and the recent list by this point; only
    // its delivery to subscribers is left out.
    if (s.writing) return;  // a subscriber that logs does not recurse into subscribers
    s.writing = true;
    // Iterates over a copy, because a subscriber may add or remove subscriptions while it runs.
    // One removed during the loop still receives this entry.
    auto snapshot = s.subscribers;
    for (auto& [id, subscriber] : snapshot) {
        try {
            // Gets the local entry, not the one in recent, which a nested write may move.
            // Exceptions are swallowed so that the remaining subscribers are called and writing is
            // cleared again.
            subscriber(entry);
        } catch (...) {
        }
    }
    s.writing = false;
}

Subscription Log::Subscribe(Subscriber subscriber) {
    LogState& s = State();
    std::lock_guard guard(s.lock);
    s.subscribers.emplace_back(s.nextId, std::move(subscriber));
    return Subscription(s.remover, s.nextId++);
}

void Log::SetStderr(bool enabled) { State().toStderr = enabled; }
void Log::SetMinimumStderrLevel(LogLevel level) { State().minStderr = level; }

// The old file is closed first, so a failed open leaves no file in use. An existing file at the
// path is emptied.
bool Log::SetFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard guard(s.lock);
    if (s.file.is_open()) s.file.close();
    if (path.empty()) return true;
    s.file.open(path, std::ios::out | std::ios::trunc);
    return s.file.is_open();
}

void Log::RecordNonFatal(const std::exception& e) {
    LogState& s = State();
    std::lock_guard guard(s.lock);
    s.reports.push_back(CrashReport{TypeNameOf(e), e.what(), Time::FrameCount()});
}

bool Log::TryWriteFromAnyThread(LogLevel level, std::string_view text, const std::exception* report,
                                std::chrono::milliseconds wait) {
    LogState& s = State();
    // Deferred so that construction does not block; the timed attempt below is the only wait. The
    // lock then covers both calls, which keeps the line and its report together.
    std::unique_lock guard(s.lock, std::defer_lock);
    if (!guard.try_lock_for(wait)) return false;
    Write(level, text);
    if (report) RecordNonFatal(*report);
    return true;
}

const std::vector<CrashReport>& Log::NonFatalReports() { return State().reports; }
void Log::ClearNonFatalReports() {
    std::lock_guard guard(State().lock);
    State().reports.clear();
}
// The live list, not a copy: a later write can grow or trim it under a held reference.
const std::vector<LogEntry>& Log::Recent() { return State().recent; }
void Log::ClearRecent() {
    std::lock_guard guard(State().lock);
    State().recent.clear();
}

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::Log, "Log", [] {
    ::Engine::Log::SetFile("");
    ::Engine::Log::SetStderr(true);
    ::Engine::Log::SetMinimumStderrLevel(::Engine::LogLevel::Info);
    ::Engine::Log::ClearNonFatalReports();
    ::Engine::Log::ClearRecent();
}};
}  // namespace

}  // namespace Engine
