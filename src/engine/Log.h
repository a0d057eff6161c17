#pragma once
// The engine log: levels, subscribers, stderr and an optional file, and the
// crash-report sink that records non-fatal reports. A main-thread facility, with one exception:
// TryWriteFromAnyThread, for a thread that must leave its last words before it ends a process
// whose main thread is stuck (the watchdog).
#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/EnumNames.h"
#include "engine/Event.h"

namespace Engine {

// Debug lines reach subscribers and the log file; stderr shows Info and above unless asked.
enum class LogLevel { Debug, Info, Warning, Error, Exception };

// ToString gives the level's name in lower case ("warning"); "info" for a number that names none.

struct LogEntry {
    LogLevel level;
    std::string text;
    int frame;
    double time;
};

// A non-fatal report handed to the crash reporter.
struct CrashReport {
    std::string type;     // exception type name
    std::string message;  // what()
    int frame;
};

class Log {
public:
    using Subscriber = std::function<void(const LogEntry&)>;

    static void Debug(std::string_view text);
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Exception(const std::exception& e);
    // Logs the exception currently being handled (call from a catch block).
    static void CurrentException(std::string_view context = {});
    static void Write(LogLevel level, std::string_view text);

    // Subscribers are called synchronously, oldest first, while the returned subscription lives.
    [[nodiscard]] static Subscription Subscribe(Subscriber subscriber);

    static void SetStderr(bool enabled);
    static void SetMinimumStderrLevel(LogLevel level);
    // Also write every line to this file ("" closes it). Returns false when it cannot be opened.
    static bool SetFile(const std::string& path);

    // Crash-report sink.
    static void RecordNonFatal(const std::exception& e);
    // From a thread other than the main one: the line, and the report when given, written at
    // once. False, with nothing written, when the main thread keeps the log busy longer than
    // wait (it is stuck inside a write), so the caller is never held up for good.
    static bool TryWriteFromAnyThread(LogLevel level, std::string_view text, const std::exception* report,
                                      std::chrono::milliseconds wait);
    static const std::vector<CrashReport>& NonFatalReports();
    static void ClearNonFatalReports();

    // Lines kept in memory for the developer tools (the most recent ones).
    static const std::vector<LogEntry>& Recent();
    static void ClearRecent();
};

}  // namespace Engine

template <>
struct Engine::EnumNames<Engine::LogLevel> {
    using LogLevel = Engine::LogLevel;
    static constexpr const char* unknown = "info";
    static constexpr std::pair<LogLevel, const char*> rows[] = {
        {LogLevel::Debug, "debug"}, {LogLevel::Info, "info"}, {LogLevel::Warning, "warning"},
        {LogLevel::Error, "error"}, {LogLevel::Exception, "exception"},
    };
};
