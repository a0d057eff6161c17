/*
 * Works out the margins afresh on each call, first from the engine's safe area and then, side by
 * side, from the Android window insets.
 */
#include "sdk/core/ScreenUtility.h"

#include <cmath>

#include "engine/Screen.h"
#include "platform/android/WindowInsets.h"

namespace Tarvix {

Insets ScreenUtility::GetScreenInsets() const {
    using Platform::Android::WindowInsets;
    const Engine::Rect safe = Engine::Screen::SafeArea();
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    Insets insets;
    // The safe area's y counts from the bottom, so the top margin is what is left above it: 2400 -
    // (60 + 2240) = 100.
    insets.Top = static_cast<int>(std::lround(height - (safe.y + safe.height)));
    insets.Right = static_cast<int>(std::lround(width - (safe.x + safe.width)));
    insets.Bottom = static_cast<int>(std::lround(safe.y));
    insets.Left = static_cast<int>(std::lround(safe.x));
    WindowInsets::UpdateWindowInsets();
    // A positive window inset replaces the margin and is not added to it; zero or less keeps the
    // margin.
    if (int top = WindowInsets::GetWindowInsetTop(); top > 0) insets.Top = top;
    if (int right = WindowInsets::GetWindowInsetRight(); right > 0) insets.Right = right;
    if (int bottom = WindowInsets::GetWindowInsetBottom(); bottom > 0) insets.Bottom = bottom;
    if (int left = WindowInsets::GetWindowInsetLeft(); left > 0) insets.Left = left;
    return insets;
}

}  // namespace Tarvix
