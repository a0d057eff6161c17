#pragma once
// The logging section of the SDK's settings: the log level per environment and the player's (or a
// developer's) override, stored as the level's name in the preference "TarvixSDK.Logging.LogLevel".
// This is a release build: its environment level is the release level.
#include <optional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "sdk/core/ILogger.h"

namespace Tarvix {

class LoggingSettings {
public:
    static constexpr std::string_view LogLevelKey = "TarvixSDK.Logging.LogLevel";

    // Reads the section; a missing field keeps its default, a mistyped one throws Engine::AssetError.
    static LoggingSettings FromJson(const nlohmann::json& json, std::string_view file);
    // A level's name in any letter case ("info", "WARNING"); nothing for any other text.
    static std::optional<LogLevel> ParseLogLevel(std::string_view text);

    LogLevel EditorLogLevel() const { return _editorLogLevel; }
    LogLevel DebugBuildLogLevel() const { return _debugBuildLogLevel; }
    LogLevel ReleaseBuildLogLevel() const { return _releaseBuildLogLevel; }
    bool IsIosDebugBuildLogsInConsoleEnabled() const { return _isIosDebugBuildLogsInConsoleEnabled; }

    LogLevel EnvironmentLogLevel() const { return _releaseBuildLogLevel; }
    // The stored override when it names a level, else the environment level.
    LogLevel CurrentLogLevel() const;
    // Nothing, or the environment level, deletes the override; another level is stored by name.
    void SetOverrideLogLevel(std::optional<LogLevel> level) const;
    // Outside SDKs log their own information lines below Warning.
    bool IsExternalSdkInfoLogEnabled() const;

private:
    LogLevel _editorLogLevel = LogLevel::Info;
    LogLevel _debugBuildLogLevel = LogLevel::Info;
    LogLevel _releaseBuildLogLevel = LogLevel::Warning;
    bool _isIosDebugBuildLogsInConsoleEnabled = true;
};

}  // namespace Tarvix
