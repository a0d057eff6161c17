/*
 * Keeps the screen's size and safe area in one process-wide state behind static methods; both
 * setters bump Changes, and a reset joined to ProcessState puts the defaults back.
 */
#include "engine/Screen.h"
#include "engine/ProcessState.h"

#include "engine/Changes.h"

namespace Engine {
namespace {

struct ScreenState {
    int width = 540;
    int height = 960;
    Rect safeArea{};
};

ScreenState& S() {
    static ScreenState s;
    return s;
}

}  // namespace

int Screen::Width() { return S().width; }
int Screen::Height() { return S().height; }
float Screen::Dpi() { return 160.f; }

Rect Screen::SafeArea() {
    const Rect& r = S().safeArea;
    // An unset or empty area is resolved at each call, so it follows a later SetSize; with the
    // defaults it gives {0, 0, 540, 960}.
    if (r.width <= 0 || r.height <= 0) return {0, 0, static_cast<float>(S().width), static_cast<float>(S().height)};
    return r;
}

void Screen::SetSize(int width, int height) {
    S().width = width > 0 ? width : 1;
    S().height = height > 0 ? height : 1;
    Changes::Bump();
}

void Screen::SetSafeArea(Rect area) {
    S().safeArea = area;
    Changes::Bump();
}
void Screen::Reset() { S() = ScreenState{}; }

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::Engine, "Screen", &::Engine::Screen::Reset};
}  // namespace

}  // namespace Engine
