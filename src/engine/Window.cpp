#include "engine/Window.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Screen.h"

namespace Engine {
namespace {

SDL_Window* g_window = nullptr;
bool g_redrawNeeded = false;

// Mouse positions and the size given to Screen are both in window units, so a plain flip is
// enough: at height 720, y 20 becomes 700.
Vector2 ToScreen(int x, int y) {
    // SDL counts from the top left; the game from the bottom left.
    return {static_cast<float>(x), static_cast<float>(Screen::Height() - y)};
}

// SDL numbers the buttons left 1, middle 2, right 3, while the game wants left 0, right 1, middle
// 2. Extra buttons give -1, which HandleEvent drops.
int ButtonIndex(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace

bool Window::Open(int width, int height, const std::string& title, std::string& error) {
    // A second call keeps the existing window and ignores the new size and title.
    if (g_window) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string name = driver ? driver : "";
    // SDL can also start on drivers that show nothing, such as dummy or offscreen, so a successful
    // init does not prove there is a display.
    if (name != "x11" && name != "wayland" && name != "cocoa" && name != "windows" && name != "android") {
        error = "SDL found only the \"" + name + "\" video driver";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // the first touch drives the primary pointer
    g_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!g_window) {
        // Copy the message before shutting the subsystems down, as later SDL calls may overwrite
        // it.
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    Screen::SetSize(width, height);
    return true;
}

void Window::Close() {
    if (!g_window) return;
    SDL_DestroyWindow(g_window);
    g_window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool Window::IsOpen() { return g_window != nullptr; }

void Window::ShowError(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), g_window);
}

bool Window::HasGraphicsDevice() {
#if defined(__linux__) && !defined(__ANDROID__)
    // With an error code, a missing /dev/dri gives an empty iteration instead of an exception, and
    // the check falls through to the NVIDIA node.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
        if (entry.path().filename().string().starts_with("renderD")) return true;
    return std::filesystem::exists("/dev/nvidia0", error);
#else
    return true;
#endif
}
SDL_Window* Window::Native() { return g_window; }

void Window::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
}

bool Window::TakeRedrawNeeded() { return std::exchange(g_redrawNeeded, false); }

void Window::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: Application::Quit(); break;
        case SDL_MOUSEBUTTONDOWN:
            if (int b = ButtonIndex(e.button.button); b >= 0) Input::QueuePointerDown(ToScreen(e.button.x, e.button.y), b);
            break;
        case SDL_MOUSEBUTTONUP:
            if (int b = ButtonIndex(e.button.button); b >= 0) Input::QueuePointerUp(ToScreen(e.button.x, e.button.y), b);
            break;
        case SDL_MOUSEMOTION: Input::QueuePointerMove(ToScreen(e.motion.x, e.motion.y)); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
            // Finger positions are fractions of the window from the top left: y 0.25 at height 800
            // becomes 600.
            Vector2 p{e.tfinger.x * Screen::Width(), (1.f - e.tfinger.y) * Screen::Height()};
            Input::QueueTouch(static_cast<int>(e.tfinger.fingerId), p, phase);
            break;
        }
        case SDL_KEYDOWN:
            // A held key sends repeated key-down events; only the first one counts as a press.
            if (!e.key.repeat) Input::QueueKeyDown(SDL_GetKeyName(e.key.keysym.sym));
            break;
        case SDL_KEYUP: Input::QueueKeyUp(SDL_GetKeyName(e.key.keysym.sym)); break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: Application::SetFocus(true); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: Application::SetFocus(false); break;
                case SDL_WINDOWEVENT_MINIMIZED: Application::SetPaused(true); break;
                case SDL_WINDOWEVENT_RESTORED: Application::SetPaused(false); break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    Screen::SetSize(e.window.data1, e.window.data2);
                    g_redrawNeeded = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED: g_redrawNeeded = true; break;
                default: break;
            }
            break;
        default: break;
    }
}

}  // namespace Engine
