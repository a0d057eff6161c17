/*
 * Turns a world point into a rectangle's local point by way of the screen: one camera projects it,
 * the other carries it back onto the rectangle.
 */
#include "ui/UIUtility.h"

#include <stdexcept>

#include "engine/Camera.h"
#include "engine/ui/RectLayout.h"

namespace Woolvane {

Engine::Vector2 UIUtility::WorldToUILocalPoint(const Engine::RectLayout& rect, const Engine::Camera* worldCamera,
                                               const Engine::Camera* uiCamera, Engine::Vector3 worldPoint) {
    if (!worldCamera) throw std::invalid_argument("UIUtility::WorldToUILocalPoint: no world camera");
    Engine::Vector2 local{};
    // Only the pixel position goes on; the projected depth is dropped.
    if (!rect.ScreenPointToLocalPoint(worldCamera->WorldToScreenPoint(worldPoint).XY(), uiCamera, local)) return {};
    return local;
}

}  // namespace Woolvane
