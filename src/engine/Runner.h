#pragma once
// Runs the game or a developer scene: parses the command line, chooses the clock, loads
// the scene and drives the frame loop until the frame limit or a quit.
#include <functional>
#include <string>
#include <vector>

#include "engine/CommandLine.h"

namespace Engine {

struct GameSetup {
    std::string program = "woolvane";
    // Scene started when --scene is not given.
    std::string mainScene = "Main";
    // Flags with one value that developer scenes read (see RunOptions::extra).
    std::vector<std::string> extraFlags;
    // Called after the engine is set up and before the first scene loads (register scenes,
    // open the message trace...). Returning false ends the run with exit code 2.
    std::function<bool(const RunOptions&)> configure;
    // The --help lines on the developer scenes and their flags (empty: none in this build).
    std::string developerScenesHelp;
    // Runs an input script's `debug` line (its words after "debug"); unset: such lines are logged
    // as having nothing to run them.
    std::function<void(const std::string& words, int line)> debugCommand;
    // Called after the last frame, before the scenes are destroyed.
    std::function<void()> shutdown;
};

class Runner {
public:
    // Returns the process exit code: 0, or 2 for a bad command line or input script.
    static int Main(int argc, char** argv, const GameSetup& setup);
    static int Run(const std::vector<std::string>& args, const GameSetup& setup);
    // The options of the current run (developer scenes read their extra flags here).
    static const RunOptions& Options();
};

}  // namespace Engine
