/*
 * Loads the logging section from JSON and works out which level applies now. ParseLogLevel serves
 * both sources of a level name, the settings file and the stored preference, but they treat a bad
 * name differently: the file's throws, the preference's is passed over. Setting an override writes
 * the preference only; it changes no logger that already exists.
 */
#include "sdk/core/LoggingSettings.h"

#include <algorithm>
#include <cctype>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/PreferenceStore.h"

namespace Tarvix {
namespace {

LogLevel ReadLevel(const nlohmann::json& json, std::string_view field, LogLevel fallback, std::string_view file) {
    // The fallback goes in as its name, so a missing field takes the same parsing path as a
    // written one.
    std::string text = Engine::Assets::Optional<std::string>(json, field, ToString(fallback), file);
    std::optional<LogLevel> level = LoggingSettings::ParseLogLevel(text);
    if (!level) throw Engine::AssetError(file, "field \"" + std::string(field) + "\": \"" + text + "\" is not a log level");
    return *level;
}

}  // namespace

LoggingSettings LoggingSettings::FromJson(const nlohmann::json& json, std::string_view file) {
    // The member initialisers of this fresh object are the defaults for missing fields.
    LoggingSettings settings;
    settings._editorLogLevel = ReadLevel(json, "_editorLogLevel", settings._editorLogLevel, file);
    settings._debugBuildLogLevel = ReadLevel(json, "_debugBuildLogLevel", settings._debugBuildLogLevel, file);
    settings._releaseBuildLogLevel = ReadLevel(json, "_releaseBuildLogLevel", settings._releaseBuildLogLevel, file);
    settings._isIosDebugBuildLogsInConsoleEnabled = Engine::Assets::Optional<bool>(
        json, "_isIosDebugBuildLogsInConsoleEnabled", settings._isIosDebugBuildLogsInConsoleEnabled, file);
    return settings;
}

std::optional<LogLevel> LoggingSettings::ParseLogLevel(std::string_view text) {
    std::string lower(text);
    // The unsigned char parameter matters: tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const auto& [level, levelName] : Engine::EnumNames<LogLevel>::rows) {
        std::string name = levelName;
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (name == lower) return level;
    }
    return std::nullopt;
}

LogLevel LoggingSettings::CurrentLogLevel() const {
    // Stored text that names no level falls through to the environment level.
    if (Engine::PreferenceStore::HasKey(LogLevelKey))
        if (auto level = ParseLogLevel(Engine::PreferenceStore::GetString(LogLevelKey))) return *level;
    return EnvironmentLogLevel();
}

void LoggingSettings::SetOverrideLogLevel(std::optional<LogLevel> level) const {
    // Storing nothing for the environment's own level lets the setting follow later changes of
    // that level. With release at Warning, choosing Warning deletes the key, and choosing Error
    // stores "Error".
    if (!level || *level == EnvironmentLogLevel()) {
        Engine::PreferenceStore::DeleteKey(LogLevelKey);
    } else {
        Engine::PreferenceStore::SetString(LogLevelKey, ToString(*level));
    }
    Engine::PreferenceStore::Save();
}

bool LoggingSettings::IsExternalSdkInfoLogEnabled() const {
    // Only Info (0) is below Warning (1), so this is true just at Info.
    return static_cast<int>(CurrentLogLevel()) < static_cast<int>(LogLevel::Warning);
}

}  // namespace Tarvix
