/*
 * Turns a script file into a JSON object: Load finds and reads the text, Parse checks it. Both
 * fall back to an empty object, so a caller can look up keys without testing the type.
 */
#include "platform/ScriptFile.h"

#include <optional>
#include <string>

#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace Platform {

nlohmann::json ScriptFile::Load(std::string_view file) {
    std::string path = Engine::Files::DataPath(file);
    if (path.empty() || !Engine::Files::Exists(path)) return nlohmann::json::object();
    std::optional<std::string> text = Engine::Files::ReadText(path);
    if (!text) return nlohmann::json::object();
    return Parse(*text, file);
}

nlohmann::json ScriptFile::Parse(std::string_view text, std::string_view file) {
    try {
        nlohmann::json script = Engine::Assets::ParseJson(text, file);
        // Valid JSON such as [1, 2] is turned down here and takes the same path as a syntax error.
        if (!script.is_object()) throw Engine::AssetError(file, "expected a JSON object");
        return script;
    } catch (const Engine::AssetError& e) {
        Engine::Log::Error(std::string(e.what()) + "; the stand-in answers with its defaults");
        return nlohmann::json::object();
    }
}

}  // namespace Platform
