#pragma once
// The message trace: while open, every message dispatched on the bus is written as one JSON
// line {"frame":N,"time":T,"type":"GpMessage…","fields":{…}} (frame count and game time of
// the engine), and so is every panel opening of the panel manager (type "PanelOpened").
// Besides the file, one watcher in the process may see the same lines (the developer console's
// list of game events). Closed and unwatched, a dispatch pays one branch.
#include <atomic>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Woolvane {

class MessageTrace {
public:
    // Starts writing to path (replacing the file and any trace already open). Logs an error and
    // returns false when the file cannot be opened.
    static bool Open(const std::string& path);
    static void Close();
    static bool IsOpen() { return _open.load(std::memory_order_relaxed); }
    // Called with every line's type and fields, main thread only; an empty function ends it.
    using Watcher = std::function<void(std::string_view type, const nlohmann::ordered_json& fields)>;
    static void SetWatcher(Watcher watcher);

    // Fills fields with the message's fields.
    using Describe = void (*)(const void* message, nlohmann::ordered_json& fields);
    // Writes one line; nothing when closed.
    static void Write(std::string_view type, Describe describe, const void* message);
    static void Write(std::string_view type, const nlohmann::ordered_json& fields);

private:
    static inline std::atomic<bool> _open{false};
};

}  // namespace Woolvane
