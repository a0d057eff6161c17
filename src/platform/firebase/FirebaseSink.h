#pragma once
// The record of what the game asks of the Firebase stand-ins: one JSON line per call in
// <data-dir>/sinks/firebase.jsonl, {"frame":N,"time":T,"call":"...",...arguments}.
// Main thread only (the call is recorded where it is made).
#include <string_view>

#include <nlohmann/json.hpp>

namespace Platform::Firebase {

class FirebaseSink {
public:
    static constexpr std::string_view FileName = "sinks/firebase.jsonl";

    // Appends one line; fields are merged after "frame", "time" and "call". A file that cannot
    // be written is reported on the log once and the record dropped.
    static void Record(std::string_view call, const nlohmann::ordered_json& fields = nlohmann::ordered_json::object());
};

}  // namespace Platform::Firebase
