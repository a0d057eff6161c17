#include "framework/LogUtility.h"

#include <string>

#include "engine/Log.h"

namespace Woolvane {

namespace {

std::string Compose(std::string_view stream, std::string_view message) {
    std::string text;
    text.reserve(stream.size() + 2 + message.size());
    text.append(stream).append(": ").append(message);
    return text;
}

}  // namespace

void LogUtility::LogExceptionToCrashlytics(std::string_view stream, std::string_view message) noexcept {
    try {
        Engine::Log::RecordNonFatal(ReportedError(Compose(stream, message)));
    } catch (...) {
        // A report that cannot even be formed is dropped; the caller goes on.
    }
}

void LogUtility::Log(std::string_view stream, std::string_view message) { Engine::Log::Info(Compose(stream, message)); }

}  // namespace Woolvane
