/*
 * Converts time points to and from quoted JSON date texts with a seven-digit fraction and a UTC
 * offset. Write prints local time with the offset in force at that moment, and Read subtracts the
 * offset again, so the text names the same moment in any time zone. Both work in ticks of 100 ns,
 * to which Truncate cuts a time point. Read reports failure by an empty result and a reason in
 * error, which it leaves untouched on success.
 */
#include "meta/newchallenges/LocalDateTimeJson.h"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>

namespace Woolvane::LocalDateTimeJson {
namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

// Digits at text[at, at + n) as a number, or -1.
int Number(std::string_view text, size_t at, size_t n) {
    // Too short a text gives -1, which lets Read parse its fields before it checks the length.
    if (at + n > text.size()) return -1;
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data() + at, text.data() + at + n, value);
    if (ec != std::errc() || end != text.data() + at + n) return -1;
    // from_chars accepts a leading minus, so "-5" would pass as two digits without this check.
    for (size_t i = at; i < at + n; ++i)
        if (text[i] < '0' || text[i] > '9') return -1;
    return value;
}

}  // namespace

TimePoint Truncate(TimePoint point) {
    return std::chrono::time_point_cast<TimePoint::duration>(std::chrono::floor<Ticks>(point));
}

std::string Write(TimePoint point) {
    // Floor rounds towards the past, which keeps the fraction non-negative before 1970 too: -0.25
    // s becomes second -1 and 7500000 ticks.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(point);
    const int64_t ticks = std::chrono::floor<Ticks>(point - seconds).count();
    const std::time_t t = std::chrono::system_clock::to_time_t(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    const long offset = local.tm_gmtoff;
    // The sign is printed separately, so hours and minutes come from the absolute value: -12600 s
    // gives 3 and 210 % 60 = 30, written -03:30.
    const long absOffset = offset < 0 ? -offset : offset;
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "\"%04d-%02d-%02dT%02d:%02d:%02d.%07lld%c%02ld:%02ld\"", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<long long>(ticks), offset < 0 ? '-' : '+', absOffset / 3600, absOffset / 60 % 60);
    return buffer;
}

std::optional<TimePoint> Read(std::string_view text, std::string& error) {
    // The length test keeps a single quote from counting as both the opening and the closing one.
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') {
        error = "not a quoted text";
        return std::nullopt;
    }
    const std::string_view s = text.substr(1, text.size() - 2);
    const int year = Number(s, 0, 4), month = Number(s, 5, 2), day = Number(s, 8, 2);
    const int hour = Number(s, 11, 2), minute = Number(s, 14, 2), second = Number(s, 17, 2);
    if (s.size() < 19 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' || s[16] != ':' || year < 0 ||
        month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0) {
        error = "not a date and time YYYY-MM-DDTHH:MM:SS";
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    // ok() knows the month lengths and leap years, so 30 February is refused; so is a second of
    // 60.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) {
        error = "a date or time out of range";
        return std::nullopt;
    }
    size_t at = 19;
    int64_t ticks = 0;
    if (at < s.size() && s[at] == '.') {
        const size_t from = ++at;
        while (at < s.size() && s[at] >= '0' && s[at] <= '9') ++at;
        const size_t digits = at - from;
        if (digits == 0 || digits > 9) {
            error = "a fraction of the second of 1 to 9 digits expected";
            return std::nullopt;
        }
        int64_t nanos = 0;
        for (size_t i = from; i < at; ++i) nanos = nanos * 10 + (s[i] - '0');
        // Padding to nine digits turns the fraction into nanoseconds: ".25" becomes 250000000,
        // then 2500000 ticks. Digits after the seventh are dropped.
        for (size_t i = digits; i < 9; ++i) nanos *= 10;
        ticks = nanos / 100;
    }
    int offsetSeconds = 0;
    if (at < s.size() && s[at] == 'Z' && at + 1 == s.size()) {
        offsetSeconds = 0;
    } else if (at + 6 == s.size() && (s[at] == '+' || s[at] == '-') && s[at + 3] == ':') {
        const int h = Number(s, at + 1, 2), m = Number(s, at + 4, 2);
        if (h < 0 || m < 0 || h > 18 || m > 59) {
            error = "an offset out of range";
            return std::nullopt;
        }
        offsetSeconds = (h * 3600 + m * 60) * (s[at] == '-' ? -1 : 1);
    } else {
        error = "the offset from UTC (Z or +HH:MM) expected";
        return std::nullopt;
    }
    // Local time minus its offset is UTC, so 12:00 at +02:00 counts as 10:00.
    const int64_t unixSeconds = std::chrono::sys_days(date).time_since_epoch().count() * 86400LL + hour * 3600LL +
                                minute * 60LL + second - offsetSeconds;
    // Checked before the cast to the clock's own unit, where a distant year could overflow.
    if (!Engine::WallClock::HoldsUnixSeconds(unixSeconds)) {
        error = "a time the clock cannot hold";
        return std::nullopt;
    }
    return TimePoint(std::chrono::duration_cast<TimePoint::duration>(std::chrono::seconds(unixSeconds) + Ticks(ticks)));
}

}  // namespace Woolvane::LocalDateTimeJson
