/*
 * Wraps a message in a runtime error, prefixed with the log stream's name, and records it as
 * non-fatal.
 */
#include "app/IManikinPrefabsService.h"

#include <stdexcept>
#include <string>

#include "engine/Log.h"

namespace Woolvane {

void IManikinPrefabsService::ReportToCrashReporter(const std::string& message) {
    Engine::Log::RecordNonFatal(std::runtime_error(std::string(LogStreamName) + ": " + message));
}

}  // namespace Woolvane
