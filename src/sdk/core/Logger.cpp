/*
 * Turns log calls and analytics events into single text lines and hands them to the engine log.
 * Log and the event overloads meet in Format, which decides whether a line passes the level and
 * how it looks. The JSON and map overloads only produce text and pass it to the string overload.
 */
#include "sdk/core/Logger.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace Tarvix {
namespace {

const char* Letter(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "I";
        case LogLevel::Warning: return "W";
        case LogLevel::Error: return "E";
        case LogLevel::None: return "";
    }
    return "";
}

// True for empty text too, since all_of holds on an empty range.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

std::string Logger::Format(::Tarvix::LogLevel level, std::string_view text, std::string_view color) const {
    // Levels compare as numbers: with the logger at Warning (1), Info (0) gives "" while None
    // (255) passes at any setting.
    if (static_cast<int>(level) < static_cast<int>(_level)) return {};
    std::string line = "Tarvix:";
    line.append(Letter(level)).append(": ").append(text);
    if (color.empty()) return line;
    return "<color=" + std::string(color) + ">" + line + "</color>";
}

void Logger::Log(::Tarvix::LogLevel level, std::string_view text, std::string_view color) {
    std::string line = Format(level, text, color);
    // A kept line begins with "Tarvix:", so an empty one can only mean it was dropped.
    if (line.empty()) return;
    switch (level) {
        case ::Tarvix::LogLevel::Warning: Engine::Log::Warning(line); break;
        case ::Tarvix::LogLevel::Error: Engine::Log::Error(line); break;
        case ::Tarvix::LogLevel::Info:
        case ::Tarvix::LogLevel::None: Engine::Log::Info(line); break;
    }
}

void Logger::LogEvent(std::string_view service, std::string_view eventName, std::string_view propertiesJson) {
    if (_level != ::Tarvix::LogLevel::Info) return;
    std::string text = std::string(service) + ": " + std::string(eventName);
    if (!IsBlank(propertiesJson)) text.append(": ").append(propertiesJson);
    Log(::Tarvix::LogLevel::Info, text);
}

void Logger::LogEvent(std::string_view service, std::string_view eventName, const nlohmann::json& properties) {
    // Checked here as well as in the string overload, so that a dropped event costs no dump.
    if (_level != ::Tarvix::LogLevel::Info) return;
    // Null and {} would dump as "null" and "{}"; passing empty text instead leaves the parameter
    // part off.
    bool empty = properties.is_null() || (properties.is_object() && properties.empty());
    LogEvent(service, eventName, std::string_view(empty ? std::string() : properties.dump()));
}

void Logger::LogEvent(std::string_view service, std::string_view eventName,
                      const std::map<std::string, std::string>& properties) {
    if (_level != ::Tarvix::LogLevel::Info) return;
    LogEvent(service, eventName, std::string_view(properties.empty() ? std::string() : nlohmann::json(properties).dump()));
}

}  // namespace Tarvix
