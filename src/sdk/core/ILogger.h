#pragma once
// The SDK's logger: lines "Tarvix:" + level letter (I, W, E; none for None) + ": " + text, dropped
// below the logger's level, optionally wrapped in a colour tag; and analytics event lines.
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "engine/EnumNames.h"

namespace Tarvix {

enum class LogLevel { Info = 0, Warning = 1, Error = 2, None = 255 };

// ToString gives the level's name ("Warning"); "None" for a number that names none.
using Engine::ToString;
using Engine::TryParse;

// Colours for log lines.
struct LogColor {
    static constexpr std::string_view Red = "#FF0000";
    static constexpr std::string_view Black = "#000000";
    static constexpr std::string_view Blue = "#0000FF";
    static constexpr std::string_view Green = "#00FF00";
    static constexpr std::string_view Cyan = "#00FFFF";
    static constexpr std::string_view Gray = "#808080";
    static constexpr std::string_view Magenta = "#FF00FF";
    static constexpr std::string_view White = "#FFFFFF";
    static constexpr std::string_view Yellow = "#FFEB04";
};

class ILogger {
public:
    virtual ~ILogger() = default;

    virtual ::Tarvix::LogLevel LogLevel() const = 0;
    virtual void SetLogLevel(::Tarvix::LogLevel level) = 0;
    // An empty colour leaves the line unwrapped.
    virtual void Log(::Tarvix::LogLevel level, std::string_view text, std::string_view color = {}) = 0;
    void LogInfo(std::string_view text, std::string_view color = {}) { Log(::Tarvix::LogLevel::Info, text, color); }
    void LogWarning(std::string_view text, std::string_view color = {}) {
        Log(::Tarvix::LogLevel::Warning, text, color);
    }
    void LogError(std::string_view text, std::string_view color = {}) { Log(::Tarvix::LogLevel::Error, text, color); }

    // "service: event" and, when there are parameters, ": " and them as JSON; only at Info.
    virtual void LogEvent(std::string_view service, std::string_view eventName, const nlohmann::json& properties) = 0;
    virtual void LogEvent(std::string_view service, std::string_view eventName, std::string_view propertiesJson) = 0;
    virtual void LogEvent(std::string_view service, std::string_view eventName,
                          const std::map<std::string, std::string>& properties) = 0;
};

}  // namespace Tarvix

template <>
struct Engine::EnumNames<Tarvix::LogLevel> {
    using LogLevel = Tarvix::LogLevel;
    static constexpr const char* unknown = "None";
    static constexpr std::pair<LogLevel, const char*> rows[] = {
        {LogLevel::Info, "Info"}, {LogLevel::Warning, "Warning"}, {LogLevel::Error, "Error"}, {LogLevel::None, "None"},
    };
};
