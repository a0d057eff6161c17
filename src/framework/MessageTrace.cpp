#include "framework/MessageTrace.h"
#include "engine/ProcessState.h"

#include <fstream>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Time.h"

namespace Woolvane {
namespace {

struct TraceFile {
    std::mutex mutex;
    std::ofstream stream;
    std::string path;
};

TraceFile& File() {
    static TraceFile file;
    return file;
}

}  // namespace

bool MessageTrace::Open(const std::string& path) {
    TraceFile& f = File();
    std::lock_guard lock(f.mutex);
    _open.store(false, std::memory_order_relaxed);
    if (f.stream.is_open()) f.stream.close();
    f.stream.clear();
    f.stream.open(path, std::ios::out | std::ios::trunc);
    if (!f.stream.is_open()) {
        Engine::Log::Error("Message trace: cannot open '" + path + "' for writing");
        return false;
    }
    f.path = path;
    _open.store(true, std::memory_order_relaxed);
    return true;
}

void MessageTrace::Close() {
    TraceFile& f = File();
    std::lock_guard lock(f.mutex);
    _open.store(false, std::memory_order_relaxed);
    if (f.stream.is_open()) f.stream.close();
}

void MessageTrace::Write(std::string_view type, Describe describe, const void* message) {
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    describe(message, fields);
    Write(type, fields);
}

void MessageTrace::Write(std::string_view type, const nlohmann::ordered_json& fields) {
    TraceFile& f = File();
    std::lock_guard lock(f.mutex);
    if (!f.stream.is_open()) return;

    nlohmann::ordered_json line;
    line["frame"] = Engine::Time::FrameCount();
    line["time"] = Engine::Time::GameTime();
    line["type"] = type;
    line["fields"] = fields;

    f.stream << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    f.stream.flush();
    if (!f.stream) {
        Engine::Log::Error("Message trace: writing to '" + f.path + "' failed; the trace is closed");
        _open.store(false, std::memory_order_relaxed);
        f.stream.close();
    }
}

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::Bus, "MessageTrace", &::Woolvane::MessageTrace::Close};
}  // namespace

}  // namespace Woolvane
