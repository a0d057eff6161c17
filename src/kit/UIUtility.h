#pragma once
// Screen helpers of the interface: a button shown or hidden with a scale tween, and a level point
// as a point of an interface rectangle.
#include "engine/AnimationCurve.h"
#include "engine/Math.h"

namespace Engine {
class Button;
class Camera;
class RectLayout;
}  // namespace Engine

namespace Woolvane {

class UIUtility {
public:
    // Shows the button by scaling it in from 0 over duration, eased by curve (it takes touches
    // again once it is fully in), or hides it by scaling it out to 0 (the default easing) and switching its
    // object off. Touches stay off while either runs; a running show or hide is cut short.
    static void ShowButtonWithTween(Engine::Button& button, bool isActive, float duration,
                                    const Engine::AnimationCurve& curve);
    // The world point seen through worldCamera, as a point of the rectangle's local space seen
    // through uiCamera (null: an overlay canvas). Throws std::invalid_argument without a world
    // camera; a point whose line of sight misses the rectangle's plane gives (0, 0).
    static Engine::Vector2 WorldToUILocalPoint(const Engine::RectLayout& rect, const Engine::Camera* worldCamera,
                                               const Engine::Camera* uiCamera, Engine::Vector3 worldPoint);
};

}  // namespace Woolvane
