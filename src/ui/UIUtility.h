#pragma once
// Screen helpers of the interface.
#include "engine/Math.h"

namespace Engine {
class Camera;
class RectLayout;
}  // namespace Engine

namespace Woolvane {

class UIUtility {
public:
    // The world point seen through worldCamera, as a point of the rectangle's local space seen
    // through uiCamera (null: an overlay canvas). Throws std::invalid_argument without a world
    // camera; a point whose line of sight misses the rectangle's plane gives (0, 0).
    static Engine::Vector2 WorldToUILocalPoint(const Engine::RectLayout& rect, const Engine::Camera* worldCamera,
                                               const Engine::Camera* uiCamera, Engine::Vector3 worldPoint);
};

}  // namespace Woolvane
