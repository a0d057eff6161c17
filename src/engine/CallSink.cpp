// Appends the stand-ins' call lines (format in CallSink.h), making the sinks folder on first use.
#include "engine/CallSink.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace Engine {

CallSink::CallSink(std::string vendor) : _vendor(std::move(vendor)) {}

std::string CallSink::Path() const { return Files::DataPath("sinks/" + _vendor + ".jsonl"); }

bool CallSink::Record(std::string_view call, const nlohmann::ordered_json& arguments) {
    if (!arguments.is_object())
        throw std::invalid_argument("CallSink: the arguments of " + std::string(call) + " are not a JSON object");
    nlohmann::ordered_json line;
    line["frame"] = Time::FrameCount();
    line["time"] = Time::GameTime();
    line["call"] = call;
    // Keys keep the order they were added in, so frame, time and call lead the line. An argument
    // with one of those names replaces that value in place.
    for (const auto& [key, value] : arguments.items()) line[key] = value;

    const std::string path = Path();
    bool ok = false;
    if (!path.empty()) {
        std::error_code ec;
        // The error code is not read: if the folder could not be made, opening the file fails and
        // the stream state tells.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
        std::ofstream out(path, std::ios::app | std::ios::binary);
        out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
        // Flushed before the test, since a buffered write may fail only when it reaches the file.
        out.flush();
        ok = static_cast<bool>(out);
    }
    // Warns once per run of failures: fail, fail, succeed, fail logs two warnings.
    if (!ok && !_failing) Log::Warning("Sink " + _vendor + ": cannot append to " + path + "; the line is dropped");
    _failing = !ok;
    return ok;
}

}  // namespace Engine
