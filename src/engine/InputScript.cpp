/*
 * Turns script text into a list of timed commands and plays it into Input as frame time passes.
 * Load reads a file and hands it to Parse, which rejects the first bad line, so playback works on
 * checked commands. Parse also keeps times from going backwards, which lets Advance walk the list
 * with one index. Advance queues pointer and key input itself and returns the other commands to
 * its caller, who may answer with QueueTap. A tap or key press leaves an entry in _releases, which
 * the following Advance turns into the matching up event.
 */
#include "engine/InputScript.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <fstream>
#include <sstream>

#include "engine/Input.h"

namespace Engine {
namespace {

// Builds messages such as "demo.txt:3: missing command". Since it does not return, code after a
// failed check can rely on the check having passed.
[[noreturn]] void Fail(const std::string& file, int line, const std::string& message) {
    throw InputScriptError(file + ":" + std::to_string(line) + ": " + message);
}

// The whole word has to be a finite number: for "1.5s" strtod stops at the 's', so end falls short
// and the word is refused, and "inf" is refused by isfinite. The empty word needs its own test
// because end would then equal both the start and the end of the text and pass as 0.
bool ParseNumber(const std::string& word, double& out) {
    if (word.empty()) return false;
    char* end = nullptr;
    out = std::strtod(word.c_str(), &end);
    return end == word.c_str() + word.size() && std::isfinite(out);
}

}  // namespace

InputScript InputScript::Parse(const std::string& text, const std::string& fileName) {
    InputScript script;
    std::istringstream in(text);
    std::string raw;
    int lineNumber = 0;
    double lastTime = 0.0;
    while (std::getline(in, raw)) {
        ++lineNumber;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::istringstream line(raw);
        std::vector<std::string> words;
        for (std::string w; line >> w;) words.push_back(w);
        // Skipped lines have already been counted, so line numbers in errors match the file.
        // Reading with >> yields no empty words, so words[0][0] exists.
        if (words.empty() || words[0][0] == '#') continue;

        ScriptCommand cmd;
        cmd.line = lineNumber;
        if (!ParseNumber(words[0], cmd.time) || cmd.time < 0)
            Fail(fileName, lineNumber, "expected a time in seconds, got '" + words[0] + "'");
        // Equal times are allowed and keep their order in the file; Advance stops at the first
        // command that is not due, so an earlier time further down would be held back.
        if (cmd.time < lastTime) Fail(fileName, lineNumber, "times must not go backwards");
        lastTime = cmd.time;
        if (words.size() < 2) Fail(fileName, lineNumber, "missing command");
        const std::string& name = words[1];
        // The size is unsigned, so this subtraction relies on the check for a missing command
        // above; with one word it would wrap round.
        auto args = words.size() - 2;
        // Has to run before words[2] or words[3] is read, as neither point nor the branches below
        // check the size themselves.
        auto needArgs = [&](size_t n, const char* usage) {
            if (args != n) Fail(fileName, lineNumber, std::string("usage: T ") + usage);
        };
        auto point = [&]() {
            double x = 0, y = 0;
            if (!ParseNumber(words[2], x) || !ParseNumber(words[3], y))
                Fail(fileName, lineNumber, "expected pixel coordinates X Y");
            // Converting a double outside float's range is undefined, so a value such as 1e39,
            // which a double holds, is refused before the casts.
            constexpr double limit = std::numeric_limits<float>::max();
            if (std::abs(x) > limit || std::abs(y) > limit)
                Fail(fileName, lineNumber, "pixel coordinates beyond what a float holds");
            cmd.position = {static_cast<float>(x), static_cast<float>(y)};
        };
        if (name == "down" || name == "drag" || name == "up" || name == "tap") {
            needArgs(2, (name + " X Y").c_str());
            point();
            cmd.kind = name == "down"   ? ScriptCommand::Kind::Down
                       : name == "drag" ? ScriptCommand::Kind::Drag
                       : name == "up"   ? ScriptCommand::Kind::Up
                                        : ScriptCommand::Kind::Tap;
        } else if (name == "tap-object") {
            needArgs(1, "tap-object PATH");
            cmd.kind = ScriptCommand::Kind::TapObject;
            cmd.text = words[2];
        } else if (name == "key") {
            needArgs(1, "key NAME");
            cmd.kind = ScriptCommand::Kind::Key;
            cmd.text = words[2];
        } else if (name == "focus") {
            needArgs(1, "focus lost|gained");
            if (words[2] != "lost" && words[2] != "gained") Fail(fileName, lineNumber, "focus takes lost or gained");
            cmd.kind = ScriptCommand::Kind::Focus;
            cmd.flag = words[2] == "gained";
        } else if (name == "pause") {
            needArgs(1, "pause on|off");
            if (words[2] != "on" && words[2] != "off") Fail(fileName, lineNumber, "pause takes on or off");
            cmd.kind = ScriptCommand::Kind::Pause;
            cmd.flag = words[2] == "on";
        } else if (name == "quit") {
            needArgs(0, "quit");
            cmd.kind = ScriptCommand::Kind::Quit;
        } else if (name == "kill") {
            needArgs(0, "kill");
            cmd.kind = ScriptCommand::Kind::Kill;
        } else if (name == "debug") {
            if (args < 1) Fail(fileName, lineNumber, "usage: T debug ACTION [ARGS...]");
            cmd.kind = ScriptCommand::Kind::Debug;
            // Joins the words with single spaces, so "2 debug set   speed 3" gives the text "set
            // speed 3"; runs of spaces are not kept.
            for (size_t i = 2; i < words.size(); ++i) cmd.text += (i > 2 ? " " : "") + words[i];
        } else {
            Fail(fileName, lineNumber, "unknown command '" + name + "'");
        }
        script._commands.push_back(std::move(cmd));
    }
    return script;
}

// The path also serves as the file name in Parse's errors. An empty file gives a script without
// commands, which counts as finished at once.
InputScript InputScript::Load(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw InputScriptError(path + ": cannot open the input script");
    std::stringstream content;
    content << file.rdbuf();
    return Parse(content.str(), path);
}

// With a tap at 0.5 and calls at 0.48, 0.5 and 0.52, the first queues nothing, the second the
// press and the third the release. Releases go first, so a key pressed in two successive calls is
// let go before it goes down again.
std::vector<ScriptCommand> InputScript::Advance(double now) {
    for (Release& r : _releases) {
        if (r.pointer) Input::QueuePointerUp(r.position);
        else Input::QueueKeyUp(r.key);
    }
    _releases.clear();
    _pendingRelease = false;

    std::vector<ScriptCommand> forCaller;
    // Half a step of slack so that "0.5" lands on the frame at 0.5 s despite float sums.
    constexpr double kSlack = 1e-6;
    // Takes every command that is due, so one long frame can play several at once.
    while (_next < _commands.size() && _commands[_next].time <= now + kSlack) {
        const ScriptCommand& c = _commands[_next++];
        switch (c.kind) {
            case ScriptCommand::Kind::Down: Input::QueuePointerDown(c.position); break;
            case ScriptCommand::Kind::Drag: Input::QueuePointerMove(c.position); break;
            case ScriptCommand::Kind::Up: Input::QueuePointerUp(c.position); break;
            case ScriptCommand::Kind::Tap:
                Input::QueuePointerDown(c.position);
                _releases.push_back({true, c.position, {}});
                break;
            case ScriptCommand::Kind::Key:
                Input::QueueKeyDown(c.text);
                _releases.push_back({false, {}, c.text});
                break;
            // The caller gets these in script order, but their place among the input queued by the
            // same call is not recorded.
            default: forCaller.push_back(c); break;
        }
    }
    _pendingRelease = !_releases.empty();
    return forCaller;
}

// At 1.2 with the next command at 2.0 the answer is 0.8; a command already overdue gives 0, not a
// negative wait. The pending release is tested first because it may outlast the last command.
double InputScript::SecondsUntilNext(double now) const {
    if (_pendingRelease) return 0.0;
    if (_next >= _commands.size()) return std::numeric_limits<double>::infinity();
    return std::max(0.0, _commands[_next].time - now);
}

// Call it after the frame's Advance: called before, that Advance would queue the release together
// with the press. The flag is set here because Advance has already worked it out for this frame.
void InputScript::QueueTap(Vector2 position) {
    Input::QueuePointerDown(position);
    _releases.push_back({true, position, {}});
    _pendingRelease = true;
}

}  // namespace Engine
