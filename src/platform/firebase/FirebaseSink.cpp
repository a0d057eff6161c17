/*
 * Builds one JSON line per call and appends it to the sink file, which is opened and closed again
 * each time.
 */
#include "platform/firebase/FirebaseSink.h"

#include <filesystem>
#include <fstream>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace Platform::Firebase {

void FirebaseSink::Record(std::string_view call, const nlohmann::ordered_json& fields) {
    static bool reportedFailure = false;
    std::string path = Engine::Files::DataPath(FileName);
    // Without a data path the record is dropped silently, with no warning.
    if (path.empty()) return;

    nlohmann::ordered_json line;
    line["frame"] = Engine::Time::FrameCount();
    line["time"] = Engine::Time::GameTime();
    line["call"] = call;
    if (fields.is_object()) {
        // A field named like one of the three above would overwrite it.
        for (const auto& [key, value] : fields.items()) line[key] = value;
    }

    std::error_code ec;
    // The error code keeps this from throwing; a directory that could not be made shows up as a
    // failed open below.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream out(path, std::ios::app);
    if (out) out << line.dump() << '\n';
    if (!out && !reportedFailure) {
        reportedFailure = true;
        Engine::Log::Warning("Firebase: cannot write the call record " + path);
    }
}

}  // namespace Platform::Firebase
