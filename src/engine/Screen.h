#pragma once
// The screen (window or headless surface): size in pixels and the safe area.
#include "engine/Math.h"

namespace Engine {

class Screen {
public:
    static int Width();
    static int Height();
    static float Dpi();
    // The part of the screen not covered by notches or rounded corners, in pixels, origin bottom left.
    static Rect SafeArea();
    static void SetSize(int width, int height);
    static void SetSafeArea(Rect area);  // a zero-size rect means the whole screen
    static void Reset();
};

}  // namespace Engine
