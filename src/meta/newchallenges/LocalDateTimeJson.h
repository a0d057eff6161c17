#pragma once
// A local date and time kept as the JSON text of an ISO 8601 string: the local wall time, seven
// digits of the second's fraction and the local offset from UTC, in quotes, such as
//   "2027-03-28T01:59:30.0000000+01:00"
// The offset is the one in force at that instant, so a time written before a daylight-saving
// change reads back as the same instant after it. Times are kept to 100 ns (what the text
// holds); Write of a finer time drops the rest.
#include <optional>
#include <string>
#include <string_view>

#include "engine/Time.h"

namespace Woolvane::LocalDateTimeJson {

using TimePoint = Engine::WallClock::TimePoint;

// The time floored to the text's precision (100 ns).
TimePoint Truncate(TimePoint point);
std::string Write(TimePoint point);
// The instant of such a text (quotes required; a fraction of 1 to 9 digits; "Z" or ±HH:MM);
// none for anything else, with the reason in error.
std::optional<TimePoint> Read(std::string_view text, std::string& error);

}  // namespace Woolvane::LocalDateTimeJson
