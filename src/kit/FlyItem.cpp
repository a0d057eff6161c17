/*
 * Runs a flight as one tween of t from its current value to 1. Fly picks the random duration and
 * amplitude and stores the start; Step then places the item and its body from t on each tween
 * update.
 */
#include "kit/FlyItem.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Tween.h"
#include "engine/ui/UIImage.h"
#include "kit/BounceExecutor.h"

namespace Woolvane {

void FlyItem::SetContent(Engine::SpritePtr sprite) {
    if (Engine::UIImage* image = content.Get()) image->SetSprite(std::move(sprite));
}

void FlyItem::Fly() {
    const float duration = Engine::Random::Range(flyTimeMin, flyTimeMax);
    amplitude = Engine::Random::Range(amplitudeMin, amplitudeMax);
    _initialPosition = GetTransform().Position();
    body = GetGameObject()->ChildCount() > 0 ? GetGameObject()->Child(0) : nullptr;
    if (Engine::GameObject* b = body.Get()) {
        // At size 0 the body stays unseen through the delay, until Step first sizes it.
        b->GetTransform().SetLocalScale({0, 0, 0});
        // Undoes the turn towards the target for the body, so its picture stays upright.
        b->GetTransform().SetRotation(Engine::Quaternion::Identity());
    }
    // The callbacks hold a handle and test it, as the item may be gone when one runs.
    const Engine::Handle<FlyItem> self = this;
    Engine::Tweens::To([self] { return self ? self->t : 1.f; }, [self](float v) { if (self) self->t = v; }, 1.f, duration)
        .SetEase(Engine::Ease::Linear)
        .SetDelay(delay)
        .SetIgnoreTimeScale()
        .SetLink(GetGameObject())
        .OnUpdate([self] { if (self) self->Step(); })
        .OnComplete([self] {
            if (!self) return;
            if (Engine::GameObject* arrived = self->target.Get())
                if (auto* bounce = arrived->GetComponent<BounceExecutor>()) bounce->Bounce();
            Engine::GameObject::Destroy(self->GetGameObject());
        });
}

void FlyItem::Step() {
    const Engine::GameObject* goal = target.Get();
    // If the target vanishes in flight, the end becomes the start, so the item is put back where
    // it began.
    const Engine::Vector3 end = goal ? goal->GetTransform().Position() : _initialPosition;
    GetTransform().SetPosition(_initialPosition + (end - _initialPosition) * std::clamp(t, 0.f, 1.f));
    if (Engine::GameObject* b = body.Get()) {
        // The offset is in the turned item's space, so the arc rises at right angles to the
        // flight. A curve value of 1 with amplitude 100 lifts the body 100 units.
        b->GetTransform().SetLocalPosition(Engine::Vector3{0, 1, 0} * (curv.Evaluate(t) * amplitude));
        const float scale = curvScale.Evaluate(t);
        b->GetTransform().SetLocalScale({scale, scale, scale});
    }
}

}  // namespace Woolvane
