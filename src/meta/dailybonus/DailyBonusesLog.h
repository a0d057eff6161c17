#pragma once
// The daily bonus's log lines: "Daily Bonuses: <text>".
#include <string>
#include <string_view>

#include "engine/Log.h"

namespace Woolvane::DailyBonusesLog {

inline constexpr std::string_view Stream = "Daily Bonuses";

inline void Info(std::string_view text) { Engine::Log::Info(std::string(Stream) + ": " + std::string(text)); }
inline void Warning(std::string_view text) { Engine::Log::Warning(std::string(Stream) + ": " + std::string(text)); }

}  // namespace Woolvane::DailyBonusesLog
