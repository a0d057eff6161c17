#pragma once
// Application-level state and events: focus, pause, quit, whether the run is headless, and the
// system's language. IsHeadless and IsPaused may be read from any thread; everything else is main
// thread only.
#include <string>

namespace Engine {

class Application {
public:
    static bool IsHeadless();
    static void SetHeadless(bool headless);
    static bool IsFocused();
    static bool IsPaused();

    // Report a change of focus or pause to every active component (no-op when unchanged).
    static void SetFocus(bool hasFocus);
    static void SetPaused(bool paused);
    // Sends OnApplicationQuit once and asks the frame loop to stop.
    static void Quit();
    static bool IsQuitting();
    // The system's language as its locale names it ("en_GB"), from LC_ALL, LC_MESSAGES or LANG;
    // empty when none is set (or it is "C"/"POSIX").
    static std::string SystemLanguage();

    static void Reset();
};

}  // namespace Engine
