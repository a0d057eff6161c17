/*
 * Carries one run of the game from the command line to the process exit code. It settles
 * everything that can fail cheaply first (options, input script, log file, data folder lock), then
 * picks the clock and renderer for a headless or a windowed run, installs the per-frame hooks,
 * loads the first scene and runs frames until a quit request or a limit. Teardown follows in a
 * fixed order. Errors found while setting up give 2; help and a finished run give 0.
 */
#include "engine/Runner.h"

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <optional>

#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/DataDirLock.h"
#include "engine/Files.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "engine/InputScript.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/PreferenceStore.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/SceneDump.h"
#include "engine/Screen.h"
#include "engine/SdlWindowRenderer.h"
#include "engine/SoftwareRenderer.h"
#include "engine/SoftwareWindowRenderer.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/Web.h"
#include "engine/Window.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace Engine {
namespace {

// The longest one web request holds a headless run's frames (real seconds) before its answer.
constexpr double MaxHeadlessWebWaitSeconds = 1.0;

// Built on the first call, so it does not depend on the order in which static objects are
// initialised. Run writes this one instance and Runner::Options reads it.
RunOptions& CurrentOptions() {
    static RunOptions options;
    return options;
}

// Runs in the Events phase with whatever the script has due at the current unscaled time, so
// changing the time scale does not shift the script. A command that fails is logged and the ones
// after it still run.
void RunScriptCommands(InputScript& script, const GameSetup& setup) {
    for (const ScriptCommand& c : script.Advance(Time::UnscaledTime())) {
        switch (c.kind) {
            case ScriptCommand::Kind::TapObject: {
                GameObject* target = GameObject::Find(c.text);
                // Stays empty both when the object is missing and when none of its components has
                // a rectangle; the error text tells the two apart by target. Otherwise the first
                // component with a rectangle decides where the tap lands.
                std::optional<Rect> rect;
                if (target)
                    for (auto& component : target->Components())
                        if ((rect = component->ScreenRect())) break;
                if (!rect) {
                    Log::Error("input script line " + std::to_string(c.line) + ": tap-object " + c.text +
                               (target ? " has no screen rectangle" : " not found"));
                    break;
                }
                script.QueueTap(rect->Center());
                break;
            }
            case ScriptCommand::Kind::Focus: Application::SetFocus(c.flag); break;
            case ScriptCommand::Kind::Pause: Application::SetPaused(c.flag); break;
            case ScriptCommand::Kind::Quit: Application::Quit(); break;
            case ScriptCommand::Kind::Debug:
                if (setup.debugCommand)
                    setup.debugCommand(c.text, c.line);
                else
                    Log::Error("input script line " + std::to_string(c.line) + ": debug " + c.text +
                               ": this build has no developer console");
                break;
            case ScriptCommand::Kind::Kill:
                // As the system's kill would: no shutdown, no destructors, no flush of anything that
                // is not on disk already (the log writes each line through).
                Log::Info("input script line " + std::to_string(c.line) + ": killed at " +
                          std::to_string(Time::UnscaledTime()) + " s");
                // SIGKILL cannot be caught or ignored, so nothing runs after it. Should raise
                // fail, _exit still ends the process without exit handlers or stdio flushing.
                std::raise(SIGKILL);
                _exit(137);
            default: break;
        }
    }
}

}  // namespace

// Gives default options until Run has stored the parsed ones. It is a reference to the shared
// instance, so one taken earlier shows the later values too.
const RunOptions& Runner::Options() { return CurrentOptions(); }

int Runner::Main(int argc, char** argv, const GameSetup& setup) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return Run(args, setup);
}

int Runner::Run(const std::vector<std::string>& args, const GameSetup& setup) {
    RunOptions options;
    try {
        // Parsed into a local, so a bad command line leaves the shared options as they were.
        options = CommandLine::Parse(args, setup.extraFlags);
    } catch (const CommandLineError& e) {
        std::fprintf(stderr, "%s: %s\n", setup.program.c_str(), e.what());
        return 2;
    }
    // Answered before the script, log file and lock are touched, so help works while another
    // instance holds the data folder.
    if (options.help) {
        std::fputs(CommandLine::Help(setup.program, setup.developerScenesHelp).c_str(), stdout);
        return 0;
    }
    // Lives in Run's frame because the script hook and wake source below refer to it.
    std::optional<InputScript> script;
    if (options.inputScript) {
        try {
            script = InputScript::Load(*options.inputScript);
        } catch (const InputScriptError& e) {
            std::fprintf(stderr, "%s: %s\n", setup.program.c_str(), e.what());
            return 2;
        }
    }
    // Comes before the lock, so the message about a held data folder reaches the chosen log file
    // as well.
    if (options.logFile && !Log::SetFile(*options.logFile)) {
        std::fprintf(stderr, "%s: cannot open the log file %s\n", setup.program.c_str(), options.logFile->c_str());
        return 2;
    }
    CurrentOptions() = options;
    if (options.dataDir) Files::SetDataDir(*options.dataDir);
    // Before anything reads or writes the data folder: a second instance on it ends here.
    DataDirLock dataDirLock;
    // Only HeldElsewhere ends the run; any other result lets it go on. The lock object is a local
    // of Run, so it outlasts the whole teardown below.
    if (dataDirLock.Acquire() == DataDirLock::Result::HeldElsewhere) {
        const std::string text = "The game is already running on the data folder " + Files::DataDir() +
                                 " (" + DataDirLock::Path() + " is held); this instance ends without touching it.";
        Log::Error(text);
        if (!options.headless) Window::ShowError("Woolvane is already running", text);
        Log::SetFile("");
        return 2;
    }
    if (options.seed) Random::InitState(*options.seed);
    // The wall clock runs from the given instant with the frame loop's clock: frame time when
    // headless (so runs repeat), real time in a window.
    if (options.clock)
        WallClock::SetSource([start = *options.clock] {
            // Asks for the frame loop's clock on each call, so it follows the clock installed
            // further down. With a start of 12:00:00 and 90 s since startup it gives 12:01:30.
            return start + std::chrono::duration_cast<WallClock::TimePoint::duration>(
                               std::chrono::duration<double>(FrameLoop::GetClock().RealtimeSinceStartup()));
        });

    MainThread::BindToCurrentThread();
    Application::SetHeadless(options.headless);
    Screen::SetSize(options.windowWidth, options.windowHeight);
    // 0 means that no hook was added; the teardown tests for it. The script's two ids work the
    // same way.
    int eventsHook = 0;
    if (options.headless) {
        FrameLoop::SetClock(std::make_unique<HeadlessClock>());
        // Game time runs far faster than real time here: web answers are waited for, so they come at the frame
        // after their request as they would at the frame rate of a window.
        eventsHook = FrameLoop::AddHook(FramePhase::Events, [] { Web::AwaitAnswers(MaxHeadlessWebWaitSeconds); });
    } else {
        std::string error;
        if (!Window::Open(options.windowWidth, options.windowHeight, "Woolvane", error)) {
            std::fprintf(stderr,
                         "%s: no display available (%s).\nRun it with --headless to play without a window, "
                         "for example: %s --headless --seconds 5\n",
                         setup.program.c_str(), error.c_str(), setup.program.c_str());
            return 2;
        }
        FrameLoop::SetClock(std::make_unique<RealClock>([](double seconds) { Window::WaitForEvent(seconds); }));
        eventsHook = FrameLoop::AddHook(FramePhase::Events, [] {
            Window::PumpEvents();
            if (Window::TakeRedrawNeeded()) Graphics::Current()->RedrawNextFrame();
        });
        if (Window::HasGraphicsDevice())
            Graphics::SetRenderer(std::make_unique<SdlWindowRenderer>(Window::Native(), true));
        else
            Graphics::SetRenderer(std::make_unique<SoftwareWindowRenderer>(Window::Native()));
    }
    if (options.headless) Graphics::SetRenderer(std::make_unique<SoftwareRenderer>(options.windowWidth, options.windowHeight));
    // Headless runs draw only the frames that a screenshot asks for; the window draws every frame, and the
    // renderer presents it only when it differs from the one on screen.
    std::vector<Screenshot> shots = options.screenshots;
    int drawHook = FrameLoop::AddHook(FramePhase::Draw, [&shots, headless = options.headless] {
        bool due = false;
        // The small tolerance absorbs rounding in summed frame times: a shot at 2 s is due in a
        // frame at 1.9999995 s.
        for (const Screenshot& s : shots) due |= Time::UnscaledTime() >= s.time - 1e-6;
        if (headless && !due) return;
        Renderer* renderer = Graphics::Current();
        Graphics::Render();
        // All shots due in this frame are saved from the one render above. The time test must
        // match the one that sets due, or a headless run would draw a frame and save nothing. A
        // shot that cannot be written is dropped too, so it is not tried again each frame.
        std::erase_if(shots, [renderer](const Screenshot& s) {
            if (Time::UnscaledTime() < s.time - 1e-6) return false;
            if (!renderer->SavePng(s.file)) Log::Error("Cannot write the screenshot " + s.file);
            return true;
        });
        renderer->EndFrame();
    });

    Routines::Install();
    Tweens::Install();
    EventSystem::Install();
    Canvas::InstallDrawers();
    Audio::Init(options.headless);
    Web::SetOpenUrlEnabled(!options.headless);

    int scriptHook = 0, scriptWake = 0;
    if (script) {
        scriptHook = FrameLoop::AddHook(FramePhase::Events, [&script, &setup] { RunScriptCommands(*script, setup); });
        // Tells the frame loop how long until the next command, so that a wait between frames need
        // not run past it.
        scriptWake = FrameLoop::AddWakeSource([&script] { return script->SecondsUntilNext(Time::UnscaledTime()); });
    }

    if (setup.configure && !setup.configure(options)) return 2;

    std::string sceneName = options.scene.value_or(setup.mainScene);
    if (!SceneManager::IsRegistered(sceneName)) {
        std::fprintf(stderr, "%s: unknown scene '%s'\n", setup.program.c_str(), sceneName.c_str());
        return 2;
    }
    SceneManager::LoadScene(sceneName);

    // Tested before each frame, so a limit of 0 frames loads the scene but runs none. With both
    // limits set, whichever is reached first ends the loop.
    auto limitReached = [&] {
        if (options.frames && Time::FrameCount() >= *options.frames) return true;
        if (options.seconds && Time::UnscaledTime() >= *options.seconds - 1e-9) return true;
        return false;
    };
    while (!FrameLoop::QuitRequested() && !limitReached()) FrameLoop::RunFrame();

    // Written while the scene still exists; World::Reset comes later.
    if (options.dumpScene) SceneDump::Write(*options.dumpScene);
    Application::Quit();
    if (setup.shutdown) setup.shutdown();
    // These hooks hold references to script, setup and shots, so they are removed while those are
    // still alive.
    if (scriptHook) FrameLoop::RemoveHook(scriptHook);
    if (scriptWake) FrameLoop::RemoveHook(scriptWake);
    if (eventsHook) FrameLoop::RemoveHook(eventsHook);
    FrameLoop::RemoveHook(drawHook);
    // The window renderers were built on the native window, so the renderer goes before
    // Window::Close. World::Reset in turn comes before the preference store, web and audio shut
    // down, so code that runs as objects are destroyed can still reach them.
    Graphics::Reset();
    World::Reset();
    PreferenceStore::Close();
    Web::Shutdown();
    Audio::Shutdown();
    Window::Close();
    if (options.clock) WallClock::ResetSource();
    // Comes last, so that messages logged during the teardown still go to the chosen file.
    Log::SetFile("");
    return 0;
}

}  // namespace Engine
