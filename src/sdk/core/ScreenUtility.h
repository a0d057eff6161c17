#pragma once
// The screen's insets: the engine's safe-area margins, where the phone reports a larger window
// inset on a side (through the maker's native utility class) that one.
namespace Tarvix {

struct Insets {
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Left = 0;
    bool operator==(const Insets&) const = default;
};

class ScreenUtility {
public:
    Insets GetScreenInsets() const;
};

}  // namespace Tarvix
