#pragma once
// The scene as JSON for the headless harness:
// {"frame":N,"time":T,"objects":[{"path":…,"active":…,"rect":[x,y,w,h],"components":[…]}]}
#include <string>

#include <nlohmann/json.hpp>

namespace Engine {

class SceneDump {
public:
    static nlohmann::json ToJson();
    // Returns false (with a log line) when the file cannot be written.
    static bool Write(const std::string& path);
};

}  // namespace Engine
