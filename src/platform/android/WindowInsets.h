#pragma once
// Stand-in for the window insets that the maker's native utility class
// "com.zerozozer.apputility.ScreenUtility" reports ("UpdateWindowInsets", "GetWindowInsetTop",
// "GetWindowInsetRight", "GetWindowInsetBottom", "GetWindowInsetLeft"), in whole pixels.
//
// The insets come from <data-dir>/platform/android.json, key "window_insets", for example
//   {"window_insets": {"top": 48, "bottom": 24}}
// (a side left out is 0), read at every refresh. Every call is recorded in
// <data-dir>/sinks/android.jsonl. Main thread only.

namespace Platform::Android {

class WindowInsets {
public:
    // Reads the insets again.
    static void UpdateWindowInsets();
    static int GetWindowInsetTop();
    static int GetWindowInsetRight();
    static int GetWindowInsetBottom();
    static int GetWindowInsetLeft();

    // Tests: back to no insets.
    static void Reset();
};

}  // namespace Platform::Android
