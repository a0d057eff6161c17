/*
 * Turns the program's arguments into a RunOptions in one pass from left to right, and builds the
 * text of the help screen. Parse matches each flag by its exact text and takes the flag's value
 * from the argument after it. The helpers check a value as a whole and throw CommandLineError at
 * the first fault, so a caller gets either a complete set of options or an exception. Nothing is
 * opened or applied here: paths and scene names are stored as given.
 */
#include "engine/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string_view>

#include "engine/Time.h"

namespace Engine {
namespace {

// The frame counter is an int, so a run may last at most as many frames, and as many seconds
// as that makes at 60 frames a second.
constexpr long long MaxFrames = std::numeric_limits<int>::max();
// The division is between whole numbers: 2147483647 / 60 gives 35791394 seconds, about 414 days,
// and 35791394 * 60 = 2147483640 frames still fits an int.
constexpr double MaxSeconds = static_cast<double>(MaxFrames / 60);

// Takes what strtod takes, so "1e3" is 1000 and ".5" is 0.5.
double ParseDouble(const std::string& flag, const std::string& value, double max) {
    char* end = nullptr;
    double v = std::strtod(value.c_str(), &end);
    // The parse must end where the text ends: "12s" stops at the s and is refused. Empty text
    // needs its own test, because there the start is also the end. isfinite turns away "inf" and
    // "nan", which strtod reads, and "1e999", which overflows to infinity.
    if (value.empty() || end != value.c_str() + value.size() || !std::isfinite(v) || v < 0)
        throw CommandLineError(flag + " expects a non-negative number, got '" + value + "'");
    // For --screenshot-at max is the largest double, which no finite value exceeds, so the cast to
    // long long below is only reached with MaxSeconds.
    if (v > max)
        throw CommandLineError(flag + " expects at most " + std::to_string(static_cast<long long>(max)) + ", got '" +
                               value + "'");
    return v;
}

// A whole number from 0 to max, written in decimal digits only (no sign, no spaces).
long long ParseInt(const std::string& flag, const std::string& value, long long max) {
    const bool digits = !value.empty() && std::all_of(value.begin(), value.end(), [](char c) {
        // isdigit is undefined for negative values, which a plain char may hold for bytes outside
        // ASCII; hence the cast.
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
    if (!digits) throw CommandLineError(flag + " expects a non-negative whole number, got '" + value + "'");
    // strtoll tells an overflow from a real LLONG_MAX only through errno, and leaves errno alone
    // on success, so an old ERANGE would otherwise refuse a good number.
    errno = 0;
    const long long v = std::strtoll(value.c_str(), nullptr, 10);
    if (errno == ERANGE || v > max)
        throw CommandLineError(flag + " expects a whole number from 0 to " + std::to_string(max) + ", got '" + value +
                               "'");
    return v;
}

// "YYYY-MM-DDTHH:MM:SS" as local time in the process's time zone.
std::chrono::system_clock::time_point ParseClock(const std::string& flag, const std::string& value) {
    // Builds the exception and returns it; the throw stays at the place of the check.
    auto bad = [&](const std::string& why) {
        return CommandLineError(flag + " expects a local date and time YYYY-MM-DDTHH:MM:SS, got '" + value + "'" +
                                why);
    };
    // In the shape a '0' stands for any digit and every other character for itself. With the
    // length checked first, the loop can index value by the shape's positions.
    static constexpr std::string_view kShape = "0000-00-00T00:00:00";
    if (value.size() != kShape.size()) throw bad("");
    for (size_t i = 0; i < kShape.size(); ++i) {
        bool digit = std::isdigit(static_cast<unsigned char>(value[i])) != 0;
        if (kShape[i] == '0' ? !digit : value[i] != kShape[i]) throw bad("");
    }
    // The shape check has left only digits at these positions, so stoi finds a number of at most
    // four digits and cannot throw.
    auto number = [&](size_t at, size_t length) { return std::stoi(value.substr(at, length)); };
    int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    // mktime would quietly roll a wrong date over to a real one. Here 2023-02-29 is refused, while
    // 2024-02-29 passes.
    if (!date.ok()) throw bad(" (no such date)");
    // The clock's time point spans 1677-09-21 to 2262-04-11 (see WallClock::HoldsUnixSeconds);
    // whole years within it leave a run room to go on.
    if (year < CommandLine::MinClockYear || year > CommandLine::MaxClockYear)
        throw bad(" (the clock runs from " + std::to_string(CommandLine::MinClockYear) + " to " +
                  std::to_string(CommandLine::MaxClockYear) + ")");
    // mktime would roll these over too, turning 24:00:00 into the next day's midnight. A leap
    // second written as :60 is refused as well.
    if (hour > 23 || minute > 59 || second > 59) throw bad(" (no such time of day)");
    std::tm local{};
    // tm counts years from 1900 and months from 0: March 2024 becomes 124 and 2.
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;  // the time zone's own rule for that date
    const std::time_t seconds = std::mktime(&local);
    // Asked in seconds, before from_time_t scales them to the clock's finer ticks, where a far-off
    // instant could overflow.
    if (!WallClock::HoldsUnixSeconds(static_cast<int64_t>(seconds))) throw bad(" (outside the clock's range)");
    return std::chrono::system_clock::from_time_t(seconds);
}

}  // namespace

// A repeated flag overwrites its earlier value, except that --screenshot-at and the extra flags
// add an entry each time. --help does not end the pass, so a bad argument after it still throws.
RunOptions CommandLine::Parse(const std::vector<std::string>& args, const std::vector<std::string>& extraFlags) {
    // An option not given stays an empty optional, which keeps "--frames 0" distinct from no
    // --frames at all.
    RunOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Moves i on to the value, so the loop's own ++i then lands on the next flag; `flag` still
        // refers to the argument it was bound to. The value is taken whatever it looks like:
        // "--scene --log" sets the scene to "--log".
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw CommandLineError(flag + " needs a value");
            return args[++i];
        };
        if (flag == "--help" || flag == "-h") {
            o.help = true;
        } else if (flag == "--headless") {
            o.headless = true;
        } else if (flag == "--frames") {
            o.frames = static_cast<int>(ParseInt(flag, value(), MaxFrames));
        } else if (flag == "--seconds") {
            o.seconds = ParseDouble(flag, value(), MaxSeconds);
        } else if (flag == "--data-dir") {
            o.dataDir = value();
        } else if (flag == "--seed") {
            // ParseInt has already held the number to unsigned's range, so the cast does not wrap.
            o.seed = static_cast<unsigned>(ParseInt(flag, value(), std::numeric_limits<unsigned>::max()));
        } else if (flag == "--clock") {
            o.clock = ParseClock(flag, value());
        } else if (flag == "--input-script") {
            o.inputScript = value();
        } else if (flag == "--dump-scene") {
            o.dumpScene = value();
        } else if (flag == "--trace-messages") {
            o.traceMessages = value();
        } else if (flag == "--screenshot-at") {
            // The time is read in a statement of its own, before the file: "--screenshot-at 2.5
            // a.png" uses up three arguments. MaxSeconds does not limit the time.
            double t = ParseDouble(flag, value(), std::numeric_limits<double>::max());
            o.screenshots.push_back({t, value()});
        } else if (flag == "--scene") {
            o.scene = value();
        } else if (flag == "--log") {
            o.logFile = value();
        } else if (flag == "--window") {
            const std::string& v = value();
            // Splits at the first x: "800x600" gives 800 and 600. In "800x600x2" the second part
            // is "600x2", which ParseInt refuses, as it does the empty part of "800x".
            size_t x = v.find('x');
            if (x == std::string::npos) throw CommandLineError("--window expects WxH, got '" + v + "'");
            long long w = ParseInt(flag, v.substr(0, x), MaxFrames), h = ParseInt(flag, v.substr(x + 1), MaxFrames);
            if (w < 16 || h < 16 || w > 8192 || h > 8192)
                throw CommandLineError("--window size must be between 16 and 8192 pixels, got '" + v + "'");
            o.windowWidth = static_cast<int>(w);
            // Tested after the built-in flags, so an extra flag with the same name as one of them
            // is never reached.
            o.windowHeight = static_cast<int>(h);
        } else if (std::find(extraFlags.begin(), extraFlags.end(), flag) != extraFlags.end()) {
            o.extra.emplace_back(flag, value());
        } else {
            throw CommandLineError("unknown option '" + flag + "' (see --help)");
        }
    }
    return o;
}

std::string CommandLine::Help(const std::string& program, const std::string& developerScenes) {
    std::string text = "Usage: " + program + R"( [options]

Opens the game in a window, or runs it without a display with --headless.

  --headless               run without a display on a fixed 1/60 s clock
  --frames N               stop after N frames
  --seconds S              stop after S seconds of frame time
  --data-dir DIR           where preferences and saved files live
                           (default $XDG_DATA_HOME/woolvane, else ~/.local/share/woolvane)
  --seed N                 seed the random generator so a run repeats
  --clock YYYY-MM-DDTHH:MM:SS
                           start the local wall clock (time zone TZ) at that instant;
                           headless it then advances with frame time
  --input-script FILE      play input from FILE: one "T COMMAND ARGS" a line, T in seconds;
                           commands: down X Y, drag X Y, up X Y, tap X Y, tap-object PATH,
                           key NAME, focus lost|gained, pause on|off, quit, kill,
                           debug ACTION [ARGS] (screen pixels, origin bottom left; kill ends
                           the process at once with exit code 137, no shutdown and no flush;
                           debug runs a developer console action, developer builds only)
  --dump-scene FILE        write the scene as JSON at the end
  --trace-messages FILE    write every dispatched message and every panel opening as a JSON line
  --screenshot-at T FILE   write a PNG of the frame at time T (works headless)
  --scene NAME             start a developer test scene instead of the game
                           (developer builds only; listed below when there are any)
  --log FILE               write the log to FILE as well
  --window WxH             window (and headless drawing) size, default 540x960
  --help                   show this text
)";
    // The text above already ends in a line break, so this one leaves a blank line before the
    // scenes.
    if (!developerScenes.empty()) text += "\n" + developerScenes;
    return text;
}

}  // namespace Engine
