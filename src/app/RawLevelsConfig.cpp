#include "app/RawLevelsConfig.h"

#include <nlohmann/json.hpp>

#include "engine/Assets.h"

namespace Woolvane {

RawLevelsConfig RawLevelsConfig::Load(std::string_view path) {
    const nlohmann::json json = Engine::Assets::LoadJson(path);
    RawLevelsConfig config;
    const nlohmann::json& levels = Engine::Assets::RequireArray(json, "RawLevels", path);
    config.RawLevels.reserve(levels.size());
    for (const nlohmann::json& entry : levels) {
        // A level written as an object rather than as text is kept as its text.
        config.RawLevels.push_back(entry.is_string() ? entry.get<std::string>() : entry.dump());
    }
    return config;
}

}  // namespace Woolvane
