#pragma once
// Sends n items flying from this object to the target: each made from the item template as this
// object's child (first in sibling order), turned towards the target, started `time` × i / n
// seconds after the first, with the instancer's fly times, amplitudes and curves. Nothing flies
// without a target; the items look after themselves.
#include "engine/AnimationCurve.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Woolvane {

class FlyInstancer : public Engine::Component {
public:
    int n = 10;
    // Builds one item under the given parent: an object with a FlyItem and its body as first child.
    Engine::GameObject::Factory pref;
    Engine::Handle<Engine::GameObject> target;
    float time = 0.3f;
    float flyTimeMin = 0.3f;
    float flyTimeMax = 0.3f;
    float amplitudeMin = 100.f;
    float amplitudeMax = 100.f;
    Engine::AnimationCurve curv{{0.f, 0.f, 4.f, 4.f}, {0.5f, 1.f, 0.f, 0.f}, {1.f, 0.f, -4.f, -4.f}};
    Engine::AnimationCurve curvScale{{0.f, 0.f, 10.f, 10.f}, {0.15f, 1.f, 0.f, 0.f}, {1.f, 0.7f, 0.f, 0.f}};

    virtual void Fly();
    void SetTarget(Engine::GameObject* value) { target = value; }
    void SetItemsCount(int count) { n = count; }
    void SetActive(bool active);
};

}  // namespace Woolvane
