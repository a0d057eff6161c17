/*
 * Builds the items in one loop and hands each its settings; from then on FlyItem moves it and
 * destroys it on arrival.
 */
#include "kit/FlyInstancer.h"

#include <cmath>

#include "engine/Log.h"
#include "kit/FlyItem.h"

namespace Woolvane {

void FlyInstancer::Fly() {
    Engine::GameObject* goal = target.Get();
    if (!goal || !pref) return;
    for (int i = 0; i < n; ++i) {
        Engine::GameObject* object = Engine::GameObject::Instantiate(pref, GetGameObject(), {});
        auto* item = object->GetComponent<FlyItem>();
        // The same template would fail for the remaining items too, so the half-made object is
        // removed and the loop ends.
        if (!item) {
            Engine::Log::Error("FlyInstancer: the item template has no FlyItem");
            Engine::GameObject::Destroy(object);
            return;
        }
        // Facing the target in the screen's plane.
        const Engine::Vector3 towards = goal->GetTransform().Position() - object->GetTransform().Position();
        // The factor turns radians into degrees; a target straight to the right gives 0, one
        // straight above gives 90.
        object->GetTransform().SetRotation(
            Engine::Quaternion::AngleAxis(std::atan2(towards.y, towards.x) * 57.29578f, {0, 0, 1}));
        object->SetAsFirstSibling();
        item->target = goal;
        // With n = 10 and time = 0.3, item 3 waits 0.09 s and the last one 0.27 s.
        item->delay = time * static_cast<float>(i) / static_cast<float>(n);
        item->flyTimeMin = flyTimeMin;
        item->flyTimeMax = flyTimeMax;
        item->amplitudeMin = amplitudeMin;
        item->amplitudeMax = amplitudeMax;
        item->curv = curv;
        item->curvScale = curvScale;
        object->SetActive(true);
        // Comes last because Fly reads the fields set above when it builds its tween.
        item->Fly();
    }
}

void FlyInstancer::SetActive(bool active) {
    if (Engine::GameObject* object = GetGameObject()) object->SetActive(active);
}

}  // namespace Woolvane
