#pragma once
// The game window (SDL2) and its events: pointer, touch, keys, focus, minimise and quit.
#include <string>

struct SDL_Window;
union SDL_Event;

namespace Engine {

class Window {
public:
    // Opens a resizable window; false (with the reason in `error`) when there is no display.
    static bool Open(int width, int height, const std::string& title, std::string& error);
    static void Close();
    static bool IsOpen();
    static SDL_Window* Native();
    // A message box over the desktop, for a run that ends before its window opens; nothing
    // happens where there is no display.
    static void ShowError(const std::string& title, const std::string& text);
    // Whether the machine has a graphics device to draw with (on Linux: a render node or an NVIDIA device);
    // without one, OpenGL could only be a software rasteriser.
    static bool HasGraphicsDevice();

    // Drains SDL's event queue into Input, Application and Screen (an Events-phase hook).
    static void PumpEvents();
    // Applies one event (public so that tests can feed synthetic events).
    static void HandleEvent(const SDL_Event& event);
    // True once after the window lost what it showed (exposed, resized): the next frame must be presented.
    static bool TakeRedrawNeeded();
};

}  // namespace Engine
