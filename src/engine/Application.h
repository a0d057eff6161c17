#pragma once
// Application-level state and events: focus, pause, quit, and whether the run is headless.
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

    static void Reset();
};

}  // namespace Engine
