#pragma once
// One item flying to a target (a coin to the counter, a rope to the coil): after its delay it
// moves in a straight line from where it stands to where the target stands at each moment, its
// body (its first child) lifted along the arc curve by the amplitude and sized by the scale
// curve, over a random time in [flyTimeMin, flyTimeMax] of real time. On arrival the target's
// BounceExecutor (if it has one) bounces and the item destroys itself.
#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Sprite.h"

namespace Engine {
class UIImage;
}

namespace Woolvane {

class FlyItem : public Engine::Component {
public:
    float delay = 0.f;
    float flyTimeMin = 0.3f;
    float flyTimeMax = 0.3f;
    Engine::Handle<Engine::GameObject> target;
    float amplitudeMin = 100.f;
    float amplitudeMax = 100.f;
    float amplitude = 0.f;
    Engine::AnimationCurve curv;
    Engine::AnimationCurve curvScale;
    Engine::Handle<Engine::UIImage> content;
    float t = 0.f;

    void Fly();
    void SetContent(Engine::SpritePtr sprite);

private:
    void Step();

    Engine::Handle<Engine::GameObject> body;
    Engine::Vector3 _initialPosition{};
};

}  // namespace Woolvane
