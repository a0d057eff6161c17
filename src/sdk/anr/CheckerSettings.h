#pragma once
// The watchdog's settings: how often it probes the main thread and how long the main thread may
// stay unresponsive (both milliseconds), how much it logs, and whether it ends a hung process.
namespace Tarvix {

// The watchdog's log level (the SDK logger's own levels are Tarvix::LogLevel).
enum class CheckerLogLevel { Debug = 0, Production = 1 };

struct CheckerSettings {
    struct Constants {
        static constexpr int CheckIntervalDefault = 1500;
        static constexpr int CheckTimeoutDefault = 2000;
        static constexpr CheckerLogLevel LogLevelDefault = CheckerLogLevel::Production;
    };

    CheckerSettings() = default;
    // lastThreshold is taken for the native library's sake and not kept.
    CheckerSettings(int checkInterval, int checkTimeout, int /*lastThreshold*/, CheckerLogLevel logLevel, bool useAutoKilling)
        : CheckInterval(checkInterval), CheckTimeout(checkTimeout), LogLevel(logLevel), UseAutoKilling(useAutoKilling) {}

    int CheckInterval = Constants::CheckIntervalDefault;
    int CheckTimeout = Constants::CheckTimeoutDefault;
    CheckerLogLevel LogLevel = Constants::LogLevelDefault;
    bool UseAutoKilling = true;
};

}  // namespace Tarvix
