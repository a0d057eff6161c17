#pragma once
// The SDK's logger (see ILogger) over the engine log: a line at Info, Warning or Error goes to the
// engine log at that severity (None as information). Main thread only.
#include "sdk/core/ILogger.h"

namespace Tarvix {

class Logger final : public ILogger {
public:
    explicit Logger(::Tarvix::LogLevel level) : _level(level) {}

    ::Tarvix::LogLevel LogLevel() const override { return _level; }
    void SetLogLevel(::Tarvix::LogLevel level) override { _level = level; }
    void Log(::Tarvix::LogLevel level, std::string_view text, std::string_view color = {}) override;
    void LogEvent(std::string_view service, std::string_view eventName, const nlohmann::json& properties) override;
    void LogEvent(std::string_view service, std::string_view eventName, std::string_view propertiesJson) override;
    void LogEvent(std::string_view service, std::string_view eventName,
                  const std::map<std::string, std::string>& properties) override;

    // The line as it is written, or "" when level is below the logger's.
    std::string Format(::Tarvix::LogLevel level, std::string_view text, std::string_view color) const;

private:
    ::Tarvix::LogLevel _level;
};

}  // namespace Tarvix
