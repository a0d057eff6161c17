#pragma once
// The new challenges' log lines: "New Challenges: <text>".
#include <string>
#include <string_view>

#include "engine/Log.h"

namespace Woolvane::NewChallengesLog {

inline constexpr std::string_view Stream = "New Challenges";

inline void Info(std::string_view text) { Engine::Log::Info(std::string(Stream) + ": " + std::string(text)); }
inline void Warning(std::string_view text) { Engine::Log::Warning(std::string(Stream) + ": " + std::string(text)); }

}  // namespace Woolvane::NewChallengesLog
