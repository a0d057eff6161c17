/*
 * Tests the harness around the engine at three levels. The parsers for input scripts and command
 * lines are called directly, and each refused text is checked by the error it throws. One test
 * then drives the runner inside the test process and samples the wall clock once per frame. The
 * remaining tests launch the game through RunGame with a scratch folder and judge it by its exit
 * code, stderr text and the files it leaves there. Many expected values rest on a headless second
 * being 60 frames.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include "engine/CommandLine.h"
#include "engine/Files.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/InputScript.h"
#include "engine/Runner.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "support/Devtools.h"
#include "support/EnvVar.h"
#include "support/GameTest.h"
#include "support/RunGame.h"
#include "support/ScratchDir.h"

using namespace Engine;
using namespace std::chrono_literals;

namespace {

// The process's time zone for one scope (a POSIX rule, so no time-zone database is needed).
class TimeZoneScope {
public:
    // The C library picks up a changed TZ when tzset runs, so the variable has to be set first and
    // tzset called after it.
    explicit TimeZoneScope(const char* rule) : _tz(std::in_place, "TZ", rule) { tzset(); }
    ~TimeZoneScope() {
        // The optional exists for this step: a plain member would be destroyed after the
        // destructor body, so tzset would run while the rule was still in the environment.
        _tz.reset();
        tzset();
    }

private:
    std::optional<EnvVar> _tz;
};

// 2024-03-10 09:30:00 five hours east of UTC.
constexpr const char* kFiveHoursEast = "XYZ-5";
// POSIX offsets count hours west of UTC, so the minus sign in the rule means east. 09:30 local
// time less five hours is the 04:30 UTC written here.
const std::chrono::system_clock::time_point kClockStart =
    std::chrono::sys_days{std::chrono::year{2024} / 3 / 10} + 4h + 30min;

}  // namespace

namespace {
class InputScriptTest : public Woolvane::Testing::GameTest {};
}  // namespace

TEST_F(InputScriptTest, ParsesEveryCommand) {
    auto script = InputScript::Parse(
        "# comment\n"
        "0.5 down 10 20\n"
        "0.6 drag 30 40.5\n"
        "0.7 up 30 40\n"
        "\n"
        "1 tap 5 6\n"
        "1.5 tap-object Canvas/Button\n"
        "2 key Escape\n"
        "2 focus lost\n"
        "2.1 pause on\n"
        "2.5 debug LoadLevel  25\n"
        "3 quit\n");
    // The twelve script lines give ten commands, because the comment and the empty line produce
    // none. This is an assertion that stops the test, since the checks below index up to element
    // 9.
    ASSERT_EQ(script.Commands().size(), 10u);
    EXPECT_EQ(script.Commands()[1].kind, ScriptCommand::Kind::Drag);
    EXPECT_FLOAT_EQ(script.Commands()[1].position.y, 40.5f);
    EXPECT_EQ(script.Commands()[4].text, "Canvas/Button");
    // One flag field serves both switch-like commands: "focus lost" leaves it false and "pause on"
    // sets it true.
    EXPECT_FALSE(script.Commands()[6].flag);
    EXPECT_TRUE(script.Commands()[7].flag);
    EXPECT_EQ(script.Commands()[8].kind, ScriptCommand::Kind::Debug);
    // The script has two spaces between LoadLevel and 25. The words after "debug" come back joined
    // by a single space.
    EXPECT_EQ(script.Commands()[8].text, "LoadLevel 25");
    EXPECT_EQ(script.Commands()[9].line, 12);
}

TEST_F(InputScriptTest, BadLinesNameTheLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"0 tap 1 2\nabc tap 1 2\n", "script:2: expected a time"},
        {"1 jump 3 4\n", "script:1: unknown command 'jump'"},
        {"1 tap 3\n", "script:1: usage: T tap X Y"},
        {"1 tap x 4\n", "script:1: expected pixel coordinates"},
        {"1 tap 1e300 4\n", "script:1: pixel coordinates beyond what a float holds"},
        {"2 tap 1 1\n1 tap 1 1\n", "script:2: times must not go backwards"},
        {"1 focus maybe\n", "script:1: focus takes lost or gained"},
        {"1 quit now\n", "script:1: usage: T quit"},
        {"1 kill now\n", "script:1: usage: T kill"},
        {"1 debug\n", "script:1: usage: T debug ACTION"},
        {"-1 quit\n", "script:1: expected a time"},
    };
    for (const Case& c : cases) {
        try {
            InputScript::Parse(c.text, "script");
            // Reached when Parse returns normally, so a bad line that is silently accepted fails
            // the test just as a wrong message does.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const InputScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST_F(InputScriptTest, TapPressesInOneFrameAndReleasesInTheNext) {
    auto script = InputScript::Parse("0.5 tap 100 200\n");
    // Each simulated frame takes two calls in this order: Advance queues the input that is due by
    // the given time, then ApplyQueued makes it visible to Input. At 0.4 the tap at 0.5 is not yet
    // due.
    script.Advance(0.4);
    Input::ApplyQueued();
    EXPECT_FALSE(Input::GetMouseButton(0));
    // A command is due at exactly its own time, so the press appears at 0.5 and not one frame
    // later.
    script.Advance(0.5);
    Input::ApplyQueued();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), Vector2(100, 200));
    // The release depends on the next Advance and not on a delay: 0.01 s later is enough. Press
    // and release never share a frame here, so game code polling once per frame sees both edges.
    script.Advance(0.51);
    Input::ApplyQueued();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(script.Finished());
    // Applying an empty queue still moves Input on by a frame, which ends the one-frame "up"
    // state.
    Input::ApplyQueued();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

// A window that idles must wake for the next scripted input: two taps 0.2 s apart must not land
// in one frame, where the second press would hide the first.
TEST_F(InputScriptTest, SaysHowLongTheLoopMayWaitBeforeItsNextInput) {
    auto script = InputScript::Parse("3.0 tap 10 10\n3.2 tap-object Main/Button\n");
    // The wait is the next command's time minus the time passed in: 3.0 - 2.9 = 0.1. The
    // subtraction is inexact in binary, hence the tolerance.
    EXPECT_NEAR(script.SecondsUntilNext(2.9), 0.1, 1e-12);
    script.Advance(3.0);
    EXPECT_DOUBLE_EQ(script.SecondsUntilNext(3.0), 0.0);  // its release is due in the next frame
    script.Advance(3.05);
    // The Advance at 3.05 has sent the release, so the next event is the second tap: 3.2 - 3.05 =
    // 0.15.
    EXPECT_NEAR(script.SecondsUntilNext(3.05), 0.15, 1e-12);
    // An overdue command gives 0 and not 3.2 - 3.5 = -0.3, so a caller can use the result as a
    // wait time directly.
    EXPECT_DOUBLE_EQ(script.SecondsUntilNext(3.5), 0.0);  // overdue
    script.Advance(3.5);
    // Infinity stands for "nothing left to wait for", so the script never forces an idle loop to
    // wake again.
    EXPECT_TRUE(std::isinf(script.SecondsUntilNext(3.5)));
}

TEST(CommandLineTest, ParsesFlagsAndRejectsUnknownOnes) {
    // The second argument names further options that the parser should accept with a value. They
    // are collected in extra as pairs, which is why "--level-index" yields "3" there instead of an
    // unknown-option error.
    auto o = CommandLine::Parse({"--headless", "--frames", "120", "--screenshot-at", "0.9", "shot.png", "--window",
                                 "300x600", "--level-index", "3"},
                                {"--level-index"});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    ASSERT_EQ(o.screenshots.size(), 1u);
    EXPECT_EQ(o.screenshots[0].file, "shot.png");
    EXPECT_EQ(o.windowWidth, 300);
    EXPECT_EQ(o.extra.at(0).second, "3");
    EXPECT_THROW(CommandLine::Parse({"--nope"}), CommandLineError);
    // An option that needs a value but ends the list is an error, as are a value that is no number
    // and a window size without a height.
    EXPECT_THROW(CommandLine::Parse({"--frames"}), CommandLineError);
    EXPECT_THROW(CommandLine::Parse({"--frames", "ten"}), CommandLineError);
    EXPECT_THROW(CommandLine::Parse({"--window", "12"}), CommandLineError);
}

TEST(CommandLineTest, NumbersMustFitWhatTheRunCounts) {
    EXPECT_EQ(CommandLine::Parse({"--frames", "2147483647"}).frames, 2147483647);
    // The limit on seconds follows from the frame counter. At 60 frames per second 35791394 s are
    // 2147483640 frames, which still fits a 32-bit int; one second more makes 2147483700, above
    // 2147483647.
    EXPECT_EQ(CommandLine::Parse({"--seconds", "35791394"}).seconds, 35791394.0);
    EXPECT_EQ(CommandLine::Parse({"--seed", "4294967295"}).seed, 4294967295u);
    EXPECT_EQ(CommandLine::Parse({"--seed", "0"}).seed, 0u);
    // Besides values that are too large, these cover spellings that lenient number parsers accept:
    // a leading plus or space, "inf" and "nan". The seed 18446744073709551617 is 2^64 + 1, which
    // would wrap to 1 in 64-bit arithmetic and look valid.
    const std::vector<std::vector<std::string>> refused = {
        {"--frames", "2147483648"},  // would wrap to a negative count and end the run at once
        {"--frames", "99999999999999999999999"},
        {"--frames", "-1"},
        {"--frames", "+5"},
        {"--frames", " 5"},
        {"--seconds", "1e308"},  // the frame counter would wrap long before, and the run never end
        {"--seconds", "35791395"},
        {"--seconds", "inf"},
        {"--seconds", "nan"},
        {"--seed", "-1"},
        {"--seed", "4294967296"},
        {"--seed", "18446744073709551617"},
        {"--window", "99999999999999999999x100"},
    };
    for (const auto& args : refused) EXPECT_THROW(CommandLine::Parse(args), CommandLineError) << args[0] << " " << args[1];
}

TEST(CommandLineTest, ClockIsALocalDateAndTime) {
    // Has to be in place before Parse, which converts the local time with the process's zone. The
    // expected values below are in UTC, five hours earlier: 23:59:59 becomes 18:59:59.
    TimeZoneScope zone(kFiveHoursEast);
    EXPECT_EQ(CommandLine::Parse({"--clock", "2024-03-10T09:30:00"}).clock, kClockStart);
    EXPECT_EQ(CommandLine::Parse({"--clock", "2024-02-29T23:59:59"}).clock,
              std::chrono::sys_days{std::chrono::year{2024} / 2 / 29} + 18h + 59min + 59s);
    EXPECT_FALSE(CommandLine::Parse({}).clock.has_value());
    // The first accepted year is judged by the local date. In UTC this moment is already 19:00 on
    // the last day of 1677, and it must still be accepted.
    EXPECT_EQ(CommandLine::Parse({"--clock", "1678-01-01T00:00:00"}).clock,
              std::chrono::sys_days{std::chrono::year{1677} / 12 / 31} + 19h);
    EXPECT_EQ(CommandLine::Parse({"--clock", "2261-12-31T23:59:59"}).clock,
              std::chrono::sys_days{std::chrono::year{2261} / 12 / 31} + 18h + 59min + 59s);

    // The first entries have the right shape but name no real moment: 2023 is not a leap year,
    // April has 30 days, and hour 24 and second 60 are refused. The next ones break the fixed
    // layout; "+024" fills four characters and would pass as a number, so the year must be four
    // digits.
    for (const char* bad : {"2023-02-29T10:00:00", "2024-04-31T10:00:00", "2024-13-01T10:00:00",
                            "2024-01-01T24:00:00", "2024-01-01T10:60:00", "2024-01-01T10:00:60",
                            "2024-01-01 10:00:00", "2024-1-01T10:00:00", "2024-01-01T10:00:00Z", "2024-01-01",
                            "+024-01-01T10:00:00", "",
                            // beyond what the clock's time point holds: it would wrap to another date
                            "9999-12-31T00:00:00", "2262-04-12T00:00:00", "1600-01-01T00:00:00",
                            "1677-09-22T00:00:00", "0000-01-01T00:00:00"}) {
        try {
            CommandLine::Parse({"--clock", bad});
            ADD_FAILURE() << "accepted: " << bad;
        } catch (const CommandLineError& e) {
            EXPECT_NE(std::string(e.what()).find("--clock expects a local date and time YYYY-MM-DDTHH:MM:SS"),
                      std::string::npos)
                << e.what();
        }
    }
}

// A run in this process whose update phase samples the wall clock every frame.
static std::vector<WallClock::TimePoint> WallClockOfARun(const std::vector<std::string>& args) {
    std::vector<WallClock::TimePoint> seen;
    GameSetup setup;
    setup.mainScene = "Empty";
    // The scene and the hook are registered from the configure callback, so this happens within
    // Run and as part of the run's own setup.
    setup.configure = [&seen](const RunOptions&) {
        SceneManager::Register("Empty", [] {});
        FrameLoop::AddHook(FramePhase::Update, [&seen] { seen.push_back(WallClock::Now()); });
        return true;
    };
    EXPECT_EQ(Runner::Run(args, setup), 0);
    // The hook holds a reference to the local vector, so the frame loop is reset before this
    // function returns and that vector goes out of reach.
    FrameLoop::Reset();
    Time::Reset();
    Files::SetDataDir("");
    return seen;
}

namespace {
// A run of the engine's runner inside the test process, on fresh global state.
class InProcessRunTest : public Woolvane::Testing::GameTest {};
}  // namespace

TEST_F(InProcessRunTest, ClockStartsTheWallClockAndHeadlessItFollowsFrameTime) {
    TimeZoneScope zone(kFiveHoursEast);
    ScratchDir dir;
    const std::vector<std::string> args = {"--headless", "--frames", "90", "--data-dir", dir.Path(),
                                           "--clock", "2024-03-10T09:30:00"};
    std::vector<WallClock::TimePoint> seen = WallClockOfARun(args);
    ASSERT_EQ(seen.size(), 90u);
    std::tm local = WallClock::ToLocal(seen.front());
    // std::tm counts years from 1900 and months from 0, so both are adjusted before the
    // comparison: 124 becomes 2024 and 2 becomes 3.
    EXPECT_EQ(std::vector<int>({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                                local.tm_sec}),
              std::vector<int>({2024, 3, 10, 9, 30, 0}));
    for (size_t frame = 0; frame < seen.size(); ++frame) {
        std::chrono::duration<double> sinceStart = seen[frame] - kClockStart;
        // Time has already moved on by one step when the first Update runs, so frame 0 reads 1/60
        // s after the start and frame 89 reads 90/60 = 1.5 s. That first sixtieth does not change
        // the whole seconds checked above.
        EXPECT_NEAR(sinceStart.count(), (frame + 1) / 60.0, 1e-6) << frame;
    }
    // A second run with the same arguments must give exactly the same time points. This holds
    // because headless time is counted in frames and not measured.
    EXPECT_EQ(WallClockOfARun(args), seen);

    // After the run the wall clock is the real one again.
    EXPECT_LT(std::chrono::abs(WallClock::Now() - std::chrono::system_clock::now()), 1s);
}

TEST(HarnessTest, HeadlessRunWritesTheSceneDump) {
    ScratchDir dir;
    auto run = TestSupport::RunGame(
        {"--headless", "--frames", "120", "--data-dir", dir.Path(), "--dump-scene", (dir / "out.json")});
    // Stops the test before the dump is read: after a failed run there may be no file to parse,
    // and the run's stderr explains more than a JSON error.
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    std::ifstream file((dir / "out.json"));
    auto dump = nlohmann::json::parse(file);
    EXPECT_EQ(dump["frame"], 120);
    // 120 frames at 60 per second are 2.0 s of game time, however long the process really took.
    EXPECT_NEAR(dump["time"].get<double>(), 2.0, 1e-6);
    EXPECT_TRUE(dump["objects"].is_array());
}

TEST(HarnessTest, BadCommandLinesExitWithTwo) {
    ScratchDir dir;
    // The temporary stream is destroyed at the end of the statement, which closes the file, so its
    // content is on disk before the game starts.
    std::ofstream((dir / "bad.txt")) << "0.1 tap 1 2\n0.2 wiggle\n";
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // The cases cover different stages of start-up: options, the script file, and the scene name.
    // The two clock cases differ on purpose: 30 February is no date, while the year 9999 is a
    // valid date outside the supported range and gets a message that names the range.
    const std::vector<Case> cases = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--headless", "--input-script", (dir / "bad.txt")}, "bad.txt:2: unknown command 'wiggle'"},
        {{"--headless", "--input-script", (dir / "missing.txt")}, "cannot open"},
        {{"--headless", "--frames", "1", "--scene", "no-such-scene"}, "unknown scene"},
        {{"--headless", "--frames", "1", "--clock", "2024-02-30T10:00:00"}, "--clock expects"},
        {{"--headless", "--frames", "1", "--clock", "9999-12-31T00:00:00"}, "the clock runs from 1678 to 2261"},
        {{"--headless", "--frames", "99999999999"}, "--frames expects a whole number from 0 to 2147483647"},
        {{"--headless", "--seconds", "1e308"}, "--seconds expects at most 35791394"},
        {{"--headless", "--frames", "1", "--seed", "-3"}, "--seed expects a non-negative whole number"},
    };
    for (const Case& c : cases) {
        auto run = TestSupport::RunGame(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_NE(run.stderrText.find(c.message), std::string::npos) << run.stderrText;
    }
}

TEST(HarnessTest, ScriptedQuitEndsTheRun) {
    ScratchDir dir;
    std::ofstream((dir / "quit.txt")) << "0.5 quit\n";
    auto run = TestSupport::RunGame({"--headless", "--seconds", "10", "--input-script", (dir / "quit.txt"),
                                     "--data-dir", dir.Path(), "--dump-scene", (dir / "out.json")});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    std::ifstream file((dir / "out.json"));
    // 0.5 s at 60 frames per second is frame 30. Without the scripted quit the run would go on to
    // 10 s, which is frame 600.
    EXPECT_EQ(nlohmann::json::parse(file)["frame"], 30);
}

TEST(HarnessTest, WithoutADisplayTheWindowedGameSaysToUseHeadless) {
    // Only meaningful when no display is reachable from the test.
    if (getenv("DISPLAY") || getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "a display is available";
    auto run = TestSupport::RunGame({"--frames", "1"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.stderrText.find("--headless"), std::string::npos) << run.stderrText;
}

TEST(HarnessTest, HeadlessScreenshotIsWrittenAtTheWindowSize) {
    ScratchDir dir;
    // The shot is due at 0.5 s in a run of 1 s, so its frame is reached well before the end.
    auto run = TestSupport::RunGame({"--headless", "--seconds", "1", "--window", "300x400", "--data-dir", dir.Path(),
                                     "--screenshot-at", "0.5", dir / "shot.png"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    SDL_Surface* shot = IMG_Load((dir / "shot.png").c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 300);
    EXPECT_EQ(shot->h, 400);
    // IMG_Load hands the surface to the caller, who has to free it.
    SDL_FreeSurface(shot);
}

// The developer scenes and the console's debug lines are there only in a developer build; a
// Release build refuses the scene and logs the line, playing on.
TEST(HarnessTest, DeveloperScenesAndDebugLinesOnlyInADeveloperBuild) {
    ScratchDir dir;
    auto scene = TestSupport::RunGame({"--headless", "--frames", "2", "--scene", "composer", "--data-dir", dir / "a"});
    std::ofstream(dir / "debug.txt") << "0.2 debug open 0\n0.3 debug NoSuchAction\n";
    auto line = TestSupport::RunGame({"--headless", "--seconds", "0.5", "--data-dir", dir / "b", "--input-script",
                                      dir / "debug.txt", "--log", dir / "log.txt"});
    // Checked outside the conditional part: in either kind of build a debug line that cannot be
    // carried out must not end the run.
    ASSERT_EQ(line.exitCode, 0) << line.stderrText;
    std::ifstream logFile(dir / "log.txt");
    // The extra parentheses around the first iterator are needed; without them this would declare
    // a function instead of a string.
    const std::string log((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
#if WOOLVANE_DEVTOOLS
    EXPECT_EQ(scene.exitCode, 0) << scene.stderrText;
    EXPECT_NE(log.find("No console action \"NoSuchAction\""), std::string::npos) << log;
#else
    EXPECT_EQ(scene.exitCode, 2);
    EXPECT_NE(scene.stderrText.find("unknown scene 'composer'"), std::string::npos) << scene.stderrText;
    EXPECT_NE(log.find("debug open 0: this build has no developer console"), std::string::npos) << log;
#endif
}

TEST(CommandLineTest, HelpListsOnlyTheDeveloperScenesItIsGiven) {
    const std::string plain = CommandLine::Help("woolvane");
    // Without a second argument the help must not mention a developer scene, while the debug
    // command stays listed whatever the build.
    for (const char* scene : {"sandbox", "widgets", "suitcase", "composer"})
        EXPECT_EQ(plain.find(scene), std::string::npos) << scene;
    EXPECT_NE(plain.find("debug ACTION"), std::string::npos);
    // The caller supplies the developer section as finished text, so Help itself needs no
    // knowledge of which scenes exist.
    const std::string developer = CommandLine::Help("woolvane", "Developer scenes:\n  sandbox  the game at once\n");
    EXPECT_NE(developer.find("  sandbox  the game at once"), std::string::npos);
}

TEST(HarnessTest, TapObjectClicksAButtonInAHeadlessRun) {
    WOOLVANE_NEEDS_DEVTOOLS();
    ScratchDir dir;
    // The taps fall at about frames 30 and 60 of a 90-frame run, so both presses and their
    // releases are over before the dump is written.
    std::ofstream(dir / "taps.txt") << "0.5 tap-object Canvas/CountButton\n1.0 tap-object Canvas/CountButton\n";
    auto run = TestSupport::RunGame({"--headless", "--scene", "widgets", "--seconds", "1.5", "--data-dir", dir.Path(),
                                     "--input-script", dir / "taps.txt", "--dump-scene", dir / "out.json"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    std::ifstream file(dir / "out.json");
    auto dump = nlohmann::json::parse(file);
    std::string label;
    // The dump lists objects flat, each with its full path, so the button and its label are found
    // separately. The button must carry a rectangle; the visible text sits in the Text component
    // of the child object.
    for (auto& object : dump["objects"]) {
        if (object["path"] == "Canvas/CountButton") {
            EXPECT_TRUE(object.contains("rect"));
        }
        if (object["path"] != "Canvas/CountButton/Label") continue;
        for (auto& component : object["components"])
            if (component["type"] == "Text") label = component["fields"]["text"];
    }
    EXPECT_EQ(label, "Clicked 2 times");
}

// The remote-configuration stand-in reads <data-dir>/platform/firebase-remote-config.json and
// records its calls under <data-dir>/sinks, whether the folder is given relative to the working
// folder or absolute.
TEST(HarnessTest, PlatformFilesAreReadFromARelativeOrAbsoluteDataDir) {
    WOOLVANE_NEEDS_DEVTOOLS();
    ScratchDir dir;
    std::filesystem::create_directories(dir / "data/platform");
    std::ofstream(dir / "data/platform/firebase-remote-config.json") << R"({"rateus_show_lvl": 42})";
    for (const std::string& dataDir : {std::string("data"), dir / "data"}) {
        SCOPED_TRACE(dataDir);
        // Clears what the first round recorded; otherwise the file check at the end of the second
        // round would pass without the game having written anything.
        std::filesystem::remove_all(dir / "data/sinks");
        auto run = TestSupport::RunGame({"--headless", "--scene", "sandbox", "--frames", "10", "--data-dir", dataDir},
                                        dir.Path());
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        // The newline is part of the search, so the value must be exactly 42 and not merely start
        // with those digits.
        EXPECT_NE(run.stderrText.find("rateus_show_lvl: 42\n"), std::string::npos) << run.stderrText;
        EXPECT_TRUE(std::filesystem::exists(dir / "data/sinks/firebase.jsonl"));
    }
    // The game runs with the scratch folder as its working folder. If the relative "data" were
    // applied a second time on top of the data folder, output would land in data/data.
    EXPECT_FALSE(std::filesystem::exists(dir / "data/data"));
}
