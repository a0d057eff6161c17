/*
 * Turns each traced message into a JSON object, hands it to the watcher and then appends it to the
 * file as one line. The stream, its path and the watcher share one mutex, while _open repeats
 * "stream open or watcher set" so that senders can test it without locking. Each change to the
 * stream or watcher therefore updates _open under the same lock.
 */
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
    MessageTrace::Watcher watcher;
};

TraceFile& File() {
    static TraceFile file;
    return file;
}

}  // namespace

void MessageTrace::SetWatcher(Watcher watcher) {
    TraceFile& f = File();
    std::lock_guard lock(f.mutex);
    f.watcher = std::move(watcher);
    _open.store(f.stream.is_open() || f.watcher, std::memory_order_relaxed);
}

bool MessageTrace::Open(const std::string& path) {
    TraceFile& f = File();
    std::lock_guard lock(f.mutex);
    // Set before the file is tried, so a failed open leaves tracing on only if a watcher remains.
    _open.store(f.watcher != nullptr, std::memory_order_relaxed);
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
    _open.store(f.watcher != nullptr, std::memory_order_relaxed);
    if (f.stream.is_open()) f.stream.close();
}

void MessageTrace::Write(std::string_view type, Describe describe, const void* message) {
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    describe(message, fields);
    Write(type, fields);
}

void MessageTrace::Write(std::string_view type, const nlohmann::ordered_json& fields) {
    // A copy, because the mutex is not recursive: a watcher that dispatched under the lock would
    // block on itself. Such a nested message reaches the file before the one that caused it.
    Watcher watcher;
    {
        TraceFile& f = File();
        std::lock_guard lock(f.mutex);
        watcher = f.watcher;
    }
    // Outside the lock: what the watcher does may dispatch again.
    if (watcher) watcher(type, fields);
    TraceFile& f = File();
    std::lock_guard lock(f.mutex);
    // Still needed after IsOpen, which is also true with a watcher alone.
    if (!f.stream.is_open()) return;

    nlohmann::ordered_json line;
    line["frame"] = Engine::Time::FrameCount();
    line["time"] = Engine::Time::GameTime();
    line["type"] = type;
    line["fields"] = fields;

    // Invalid UTF-8 is replaced; the default handler would throw into the sender.
    f.stream << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    // Flushing per line makes a write error show in the test below, at this line.
    f.stream.flush();
    if (!f.stream) {
        Engine::Log::Error("Message trace: writing to '" + f.path + "' failed; the trace is closed");
        f.stream.close();
        _open.store(f.watcher != nullptr, std::memory_order_relaxed);
    }
}

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::Bus, "MessageTrace", [] {
    ::Woolvane::MessageTrace::Close();
    ::Woolvane::MessageTrace::SetWatcher(nullptr);
}};
}  // namespace

}  // namespace Woolvane
