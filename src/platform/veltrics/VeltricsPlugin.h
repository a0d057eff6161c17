#pragma once
// Stand-in for the Veltrics service's native analytics library, reached by static calls with the
// client instance's name first. Each call is recorded in <data-dir>/sinks/veltrics.jsonl as
//   {"call": "<method>", "instance": "<name>", ...the call's arguments}
// with an event's name in "event" and its properties (JSON text on the way in) as the object
// "params". The api key given to "init" is never recorded: the line says only whether one was
// given ("api_key_set"). getLibraryVersion answers LibraryVersion. Not scriptable. Main thread.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Platform::Veltrics {

class VeltricsPlugin {
public:
    static constexpr std::string_view LibraryVersion = "2.4.0";

    // "init": the key goes to the library, never to the record.
    static void Init(const std::string& instance, const std::string& apiKey);
    // Every other method: arguments in order, as named fields after "instance". A field
    // "properties" holding JSON text is recorded as the object "params".
    static void CallStatic(std::string_view method, const std::string& instance, nlohmann::ordered_json arguments = {});
    static std::string GetLibraryVersion(const std::string& instance);
};

}  // namespace Platform::Veltrics
