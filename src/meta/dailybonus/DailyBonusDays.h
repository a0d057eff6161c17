#pragma once
// The daily bonus's day rules on the local calendar. A day turns at 06:00 local time; a claim
// stores 06:00 of the claim's local date, whatever the hour (a claim at 02:00 waits 28 hours for
// the next day, one at 23:00 seven hours).
//
// Days are counted on local wall-clock time, not on elapsed seconds: the day count is the whole
// number of 24-hour wall-clock days from the stored moment to now, truncated toward zero. So a
// daylight-saving change (a 23- or 25-hour date) neither opens the next day an hour early nor
// an hour late: the next day always opens at 06:00 local time of the next date. A clock set
// back before the stored moment gives a negative count.
#include <chrono>
#include <cstdint>

namespace Woolvane::DailyBonusDays {

using TimePoint = std::chrono::system_clock::time_point;

inline constexpr int DayTurnHour = 6;

// Whole local days from the stored claim timestamp (Unix seconds) to now, truncated toward zero.
int64_t DaysSinceLastClaim(int64_t claimTimestamp, TimePoint now);
// Unix seconds of 06:00 local time on now's local date.
int64_t ClaimTimestamp(TimePoint now);
// A timestamp that is set and whose day count is 0.
bool IsClaimedToday(int64_t claimTimestamp, TimePoint now);
// A new cycle starts when two or more days have passed since the stored claim, or one day after
// the last day of the cycle was claimed; never while nothing is stored or the count is negative.
bool IsNewCycleDue(int64_t claimTimestamp, int32_t claimedDayNumber, int32_t usualDaysCount, TimePoint now);

}  // namespace Woolvane::DailyBonusDays
