/*
 * Polls the screen size in LateUpdate against the size stored by Awake, and raises at most one of
 * its two events when the size differs.
 */
#include "sdk/core/ScreenOrientationService.h"

#include "engine/Screen.h"

namespace Tarvix {
namespace {

ScreenOrientation OrientationOf(int width, int height) {
    // A square counts as portrait: 1000 by 1000 is not wider than high.
    return width > height ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

}  // namespace

void ScreenOrientationService::Awake() {
    _width = Engine::Screen::Width();
    _height = Engine::Screen::Height();
    _orientation = OrientationOf(_width, _height);
}

void ScreenOrientationService::LateUpdate() {
    int width = Engine::Screen::Width();
    int height = Engine::Screen::Height();
    if (width == _width && height == _height) return;
    _width = width;
    _height = height;
    ScreenOrientation orientation = OrientationOf(width, height);
    // A turn from 1080x1920 to 1920x1080 raises the orientation event alone, although the size
    // changed too.
    if (orientation != _orientation) {
        _orientation = orientation;
        _onOrientationChanged.Invoke(orientation);
    } else {
        _onScreenSizeChanged.Invoke(width, height);
    }
}

}  // namespace Tarvix
