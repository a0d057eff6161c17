#include "engine/CommandLine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Engine {
namespace {

double ParseDouble(const std::string& flag, const std::string& value) {
    char* end = nullptr;
    double v = std::strtod(value.c_str(), &end);
    if (value.empty() || end != value.c_str() + value.size() || !std::isfinite(v) || v < 0)
        throw CommandLineError(flag + " expects a non-negative number, got '" + value + "'");
    return v;
}

long ParseInt(const std::string& flag, const std::string& value) {
    char* end = nullptr;
    long v = std::strtol(value.c_str(), &end, 10);
    if (value.empty() || end != value.c_str() + value.size() || v < 0)
        throw CommandLineError(flag + " expects a non-negative whole number, got '" + value + "'");
    return v;
}

}  // namespace

RunOptions CommandLine::Parse(const std::vector<std::string>& args, const std::vector<std::string>& extraFlags) {
    RunOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw CommandLineError(flag + " needs a value");
            return args[++i];
        };
        if (flag == "--help" || flag == "-h") {
            o.help = true;
        } else if (flag == "--headless") {
            o.headless = true;
        } else if (flag == "--frames") {
            o.frames = static_cast<int>(ParseInt(flag, value()));
        } else if (flag == "--seconds") {
            o.seconds = ParseDouble(flag, value());
        } else if (flag == "--data-dir") {
            o.dataDir = value();
        } else if (flag == "--seed") {
            o.seed = static_cast<unsigned>(ParseInt(flag, value()));
        } else if (flag == "--input-script") {
            o.inputScript = value();
        } else if (flag == "--dump-scene") {
            o.dumpScene = value();
        } else if (flag == "--trace-messages") {
            o.traceMessages = value();
        } else if (flag == "--screenshot-at") {
            double t = ParseDouble(flag, value());
            o.screenshots.push_back({t, value()});
        } else if (flag == "--scene") {
            o.scene = value();
        } else if (flag == "--log") {
            o.logFile = value();
        } else if (flag == "--window") {
            const std::string& v = value();
            size_t x = v.find('x');
            if (x == std::string::npos) throw CommandLineError("--window expects WxH, got '" + v + "'");
            long w = ParseInt(flag, v.substr(0, x)), h = ParseInt(flag, v.substr(x + 1));
            if (w < 16 || h < 16 || w > 8192 || h > 8192)
                throw CommandLineError("--window size must be between 16 and 8192 pixels, got '" + v + "'");
            o.windowWidth = static_cast<int>(w);
            o.windowHeight = static_cast<int>(h);
        } else if (std::find(extraFlags.begin(), extraFlags.end(), flag) != extraFlags.end()) {
            o.extra.emplace_back(flag, value());
        } else {
            throw CommandLineError("unknown option '" + flag + "' (see --help)");
        }
    }
    return o;
}

std::string CommandLine::Help(const std::string& program) {
    return "Usage: " + program + R"( [options]

Opens the game in a window, or runs it without a display with --headless.

  --headless               run without a display on a fixed 1/60 s clock
  --frames N               stop after N frames
  --seconds S              stop after S seconds of frame time
  --data-dir DIR           where preferences and saved files live
                           (default $XDG_DATA_HOME/woolvane, else ~/.local/share/woolvane)
  --seed N                 seed the random generator so a run repeats
  --input-script FILE      play input from FILE: one "T COMMAND ARGS" a line, T in seconds;
                           commands: down X Y, drag X Y, up X Y, tap X Y, tap-object PATH,
                           key NAME, focus lost|gained, pause on|off, quit
                           (screen pixels, origin bottom left)
  --dump-scene FILE        write the scene as JSON at the end
  --trace-messages FILE    write every dispatched message as a JSON line
  --screenshot-at T FILE   write a PNG of the frame at time T (works headless)
  --scene NAME             start a developer test scene instead of the game
  --log FILE               write the log to FILE as well
  --window WxH             window (and headless drawing) size, default 540x960
  --help                   show this text
)";
}

}  // namespace Engine
