/*
 * Holds two stateless helpers. One restarts a button's scale tween in either direction and leaves
 * the final switch to the tween's completion callback; the other chains two mappings, world to
 * screen and screen to rectangle.
 */
#include "kit/UIUtility.h"

#include <stdexcept>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectLayout.h"

namespace Woolvane {

void UIUtility::ShowButtonWithTween(Engine::Button& button, bool isActive, float duration,
                                    const Engine::AnimationCurve& curve) {
    Engine::Transform& transform = button.GetTransform();
    // Without this, an earlier hide could still switch the object off after a new show has begun.
    Engine::Tweens::Kill(&transform);
    const Engine::Handle<Engine::Graphic> graphic = button.TargetGraphic();
    if (Engine::Graphic* g = graphic.Get()) g->SetRaycastTarget(false);
    Engine::GameObject* object = button.GetGameObject();
    if (isActive) {
        // The scale is reset, so an interrupted tween starts again from 0 (or from 1 when hiding),
        // not from where it stood.
        transform.SetLocalScale({0, 0, 0});
        object->SetActive(true);
        Engine::Tweens::LocalScale(transform, 1.f, duration).SetEase(curve).OnComplete([graphic] {
            if (Engine::Graphic* g = graphic.Get()) g->SetRaycastTarget(true);
        });
    } else {
        transform.SetLocalScale({1, 1, 1});
        const Engine::Handle<Engine::GameObject> target = object;
        // The callback holds a handle because the object may be destroyed before the tween ends.
        Engine::Tweens::LocalScale(transform, 0.f, duration).OnComplete([target] {
            if (Engine::GameObject* o = target.Get()) o->SetActive(false);
        });
    }
}

Engine::Vector2 UIUtility::WorldToUILocalPoint(const Engine::RectLayout& rect, const Engine::Camera* worldCamera,
                                               const Engine::Camera* uiCamera, Engine::Vector3 worldPoint) {
    if (!worldCamera) throw std::invalid_argument("UIUtility::WorldToUILocalPoint: no world camera");
    Engine::Vector2 local{};
    if (!rect.ScreenPointToLocalPoint(worldCamera->WorldToScreenPoint(worldPoint).XY(), uiCamera, local)) return {};
    return local;
}

}  // namespace Woolvane
