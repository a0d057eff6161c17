#pragma once
// The command-line options of the game and of the headless harness.
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

struct Screenshot {
    double time = 0.0;
    std::string file;
};

struct RunOptions {
    bool help = false;
    bool headless = false;
    std::optional<int> frames;
    std::optional<double> seconds;
    std::optional<std::string> dataDir;
    std::optional<unsigned> seed;
    // --clock: the local wall-clock instant the run starts at (read in the process's time zone).
    std::optional<std::chrono::system_clock::time_point> clock;
    std::optional<std::string> inputScript;
    std::optional<std::string> dumpScene;
    std::optional<std::string> traceMessages;
    std::vector<Screenshot> screenshots;
    std::optional<std::string> scene;
    std::optional<std::string> logFile;
    int windowWidth = 540;
    int windowHeight = 960;
    // Options of developer scenes ("--level", "--level-index" ...), kept as given.
    std::vector<std::pair<std::string, std::string>> extra;
};

class CommandLineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CommandLine {
public:
    // --clock takes instants of these years.
    static constexpr int MinClockYear = 1678;
    static constexpr int MaxClockYear = 2261;

    // Throws CommandLineError for an unknown flag or a bad value.
    // `extraFlags` are further flags with one value that developer scenes read.
    static RunOptions Parse(const std::vector<std::string>& args, const std::vector<std::string>& extraFlags = {});
    // developerScenes: the lines that list the developer scenes of this build and their options
    // (empty: the build holds none).
    static std::string Help(const std::string& program, const std::string& developerScenes = "");
};

}  // namespace Engine
