#pragma once
// The headless harness's input script: one command a line, "T COMMAND ARGS", T in seconds
// of frame time since start. Blank lines and lines starting with '#' are ignored. A `debug`
// line hands its words to the developer console (a build without one logs it and goes on).
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace Engine {

struct ScriptCommand {
    enum class Kind { Down, Drag, Up, Tap, TapObject, Key, Focus, Pause, Quit, Kill, Debug };
    double time = 0.0;
    Kind kind = Kind::Tap;
    Vector2 position;   // down, drag, up, tap
    std::string text;   // tap-object path, key name, debug action with its arguments
    bool flag = false;  // focus gained / pause on
    int line = 0;
};

class InputScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class InputScript {
public:
    // Throws InputScriptError naming the file and line of the first bad line.
    static InputScript Parse(const std::string& text, const std::string& fileName = "input script");
    static InputScript Load(const std::string& path);

    const std::vector<ScriptCommand>& Commands() const { return _commands; }

    // Queues the input of every command due by `now` (frame time) and returns the
    // commands that need the application (focus, pause, quit, kill, tap-object) for the caller.
    std::vector<ScriptCommand> Advance(double now);
    // A press now and a release in the next frame (tap-object, once its rectangle is known).
    void QueueTap(Vector2 position);
    bool Finished() const { return _next >= _commands.size() && !_pendingRelease; }
    // How long the frame loop may wait before the script needs a frame (0 while a release is due,
    // infinity once it is finished): an idle window must not sleep past a scripted input.
    double SecondsUntilNext(double now) const;

private:
    std::vector<ScriptCommand> _commands;
    size_t _next = 0;
    // A tap or key releases in the frame after its press.
    struct Release {
        bool pointer;
        Vector2 position;
        std::string key;
    };
    std::vector<Release> _releases;
    bool _pendingRelease = false;
};

}  // namespace Engine
