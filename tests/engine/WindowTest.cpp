/*
 * Feeds hand-made SDL window events to the window code and checks which ones request a redraw and
 * that a new size reaches Screen.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/Screen.h"
#include "engine/Window.h"

using namespace Engine;

namespace {

// Value-initialised, so fields not set here are zero.
SDL_Event WindowEvent(Uint8 which, int data1 = 0, int data2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = which;
    e.window.data1 = data1;
    e.window.data2 = data2;
    return e;
}

}  // namespace

TEST(WindowTest, AnExposedOrResizedWindowAsksOnceForTheNextFrame) {
    struct Case {
        const char* name;
        Uint8 event;
        bool redraw;
    };
    const std::vector<Case> cases = {
        {"exposed", SDL_WINDOWEVENT_EXPOSED, true},
        {"resized", SDL_WINDOWEVENT_SIZE_CHANGED, true},
        {"pointer entered", SDL_WINDOWEVENT_ENTER, false},
        {"moved", SDL_WINDOWEVENT_MOVED, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window::HandleEvent(WindowEvent(c.event, 300, 500));
        EXPECT_EQ(Window::TakeRedrawNeeded(), c.redraw);
        // Taking the request clears it, so a second call must find nothing.
        EXPECT_FALSE(Window::TakeRedrawNeeded());
    }
    EXPECT_EQ(Screen::Width(), 300);
    EXPECT_EQ(Screen::Height(), 500);
    // The screen size is shared state; without this, 300 by 500 would carry over into later tests.
    Screen::Reset();
}
