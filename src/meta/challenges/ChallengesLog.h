/*
 * Forwards the challenges' messages to the engine log as info or warning, each joined behind the
 * shared prefix into a new string.
 */
#pragma once
// The challenges' log lines: "Challenges: <text>".
#include <string>
#include <string_view>

#include "engine/Log.h"

namespace Woolvane::ChallengesLog {

inline constexpr std::string_view Stream = "Challenges";

inline void Info(std::string_view text) { Engine::Log::Info(std::string(Stream) + ": " + std::string(text)); }
inline void Warning(std::string_view text) { Engine::Log::Warning(std::string(Stream) + ": " + std::string(text)); }

}  // namespace Woolvane::ChallengesLog
