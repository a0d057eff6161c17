/*
 * Counts days by turning the claim and now into local wall-clock seconds and dividing the
 * difference by a day. The stored moment is 06:00 of the claim's date, which is why plain division
 * turns the day at that hour. A timestamp of 0 means no claim, and the two yes-or-no rules test
 * for it before they count.
 */
#include "meta/dailybonus/DailyBonusDays.h"

#include <ctime>

#include "engine/Time.h"

namespace Woolvane::DailyBonusDays {
namespace {

constexpr int64_t SecondsPerDay = 24 * 60 * 60;

// The local wall-clock time of a point as seconds on a calendar without time-zone offsets or
// daylight-saving shifts.
int64_t LocalWallSeconds(TimePoint point) {
    const std::tm local = Engine::WallClock::ToLocal(point);
    // A tm counts years from 1900 and months from 0.
    const std::chrono::year_month_day date{std::chrono::year(local.tm_year + 1900),
                                           std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                           std::chrono::day(static_cast<unsigned>(local.tm_mday))};
    const int64_t days = std::chrono::sys_days(date).time_since_epoch().count();
    return days * SecondsPerDay + local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

}  // namespace

int64_t DaysSinceLastClaim(int64_t claimTimestamp, TimePoint now) {
    const TimePoint claimed = std::chrono::system_clock::from_time_t(static_cast<std::time_t>(claimTimestamp));
    // From Monday 06:00, Tuesday 05:59 gives 86340 / 86400 = 0 and 06:00 gives 1. Monday 02:00
    // gives -14400 / 86400 = 0, so an early claim counts at once.
    return (LocalWallSeconds(now) - LocalWallSeconds(claimed)) / SecondsPerDay;
}

int64_t ClaimTimestamp(TimePoint now) {
    std::tm local = Engine::WallClock::ToLocal(now);
    local.tm_hour = DayTurnHour;
    local.tm_min = 0;
    local.tm_sec = 0;
    local.tm_isdst = -1;  // whichever offset 06:00 of that date has
    return static_cast<int64_t>(std::mktime(&local));
}

bool IsClaimedToday(int64_t claimTimestamp, TimePoint now) {
    return claimTimestamp != 0 && DaysSinceLastClaim(claimTimestamp, now) == 0;
}

bool IsNewCycleDue(int64_t claimTimestamp, int32_t claimedDayNumber, int32_t usualDaysCount, TimePoint now) {
    if (claimTimestamp == 0) return false;
    const int64_t days = DaysSinceLastClaim(claimTimestamp, now);
    return days >= 2 || (days == 1 && claimedDayNumber > usualDaysCount);
}

}  // namespace Woolvane::DailyBonusDays
