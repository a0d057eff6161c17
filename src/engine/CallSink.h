#pragma once
// The record of what a stand-in for an outside service is asked: one JSON line per call,
// appended to <data-dir>/sinks/<vendor>.jsonl,
//   {"frame":N,"time":T,"call":"Operation", ...named arguments in the order given}
// with the engine's frame count and game time. An analytics event names itself in "event" and
// carries its parameters in "params". The folder and file are made on first use. Main thread only.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

class CallSink {
public:
    explicit CallSink(std::string vendor);

    // Appends one line; throws std::invalid_argument when arguments are not a JSON object. A file
    // that cannot be written is reported on the log when appends start failing (again after one
    // succeeded), and the line is dropped. Returns whether the line was written.
    bool Record(std::string_view call, const nlohmann::ordered_json& arguments = nlohmann::ordered_json::object());

    // The file, inside the current data folder.
    std::string Path() const;

private:
    std::string _vendor;
    bool _failing = false;
};

}  // namespace Engine
