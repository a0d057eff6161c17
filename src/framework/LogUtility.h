#pragma once
// Error reports under a named stream (see LogStream): "<stream>: <message>".
#include <stdexcept>
#include <string_view>

namespace Woolvane {

// The error object handed to the crash reporter.
class ReportedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LogUtility {
public:
    // Reports "<stream>: <message>" to the crash reporter as a non-fatal exception. Never throws.
    static void LogExceptionToCrashlytics(std::string_view stream, std::string_view message) noexcept;
    // Writes "<stream>: <message>" to the engine log.
    static void Log(std::string_view stream, std::string_view message);
};

}  // namespace Woolvane
