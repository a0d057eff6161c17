/*
 * Builds the knitting mode's objects and joins them to the service. The suit container, the coil
 * and the tutorial spot hang under a content object that stays off until the mode is entered. The
 * animator's switch state scales the container, and its two events tell the service when to change
 * the suit and when the switch is over.
 */
#include "meta/metaknit/MetaKnitScene.h"

#include <cmath>
#include <memory>

#include "engine/Animator.h"
#include "engine/Ease.h"
#include "engine/Material.h"
#include "engine/Rope.h"
#include "engine/Transform.h"
#include "gameplay/modules/RopeDescriptor.h"
#include "meta/metaknit/BallOfThread.h"
#include "meta/metaknit/Coil.h"
#include "meta/metaknit/MetaKnitService.h"

namespace Woolvane::MetaKnitScene {

using Engine::GameObject;

namespace {

// The yarn from the coil to the needle: thinner than a transfer rope, the mode's camera is close.
GameObject* BuildKnitRope(GameObject* parent) {
    GameObject* root = RopeDescriptor::BuildDefault(parent);
    root->SetName("KnitRope");
    if (auto* descriptor = root->GetComponent<RopeDescriptor>()) {
        if (Engine::Rope* rope = descriptor->Rope()) {
            rope->SetWidth(0.028f);
            rope->SetSortingOrder(45);
        }
        // A straight line a little above its input, 0.05 at 0 and 10.6 at 10; an input of 1 gives
        // 1.105.
        descriptor->SetLengthCurve(Engine::AnimationCurve::Linear(0, 0.05f, 10, 10.6f));
    }
    return root;
}

// Scale of the suit over the switch's normalized time.
float SwitchScale(float t) {
    // The change falls at 0.55 / 1.2, about 0.46 of the time. Up to there the old suit swells to
    // 1.12 in the first 0.22 s, then shrinks to 0; after it the scale grows from 0 back to 1. The
    // pieces meet at 1.12 and at 0, so the scale does not jump, and the suit is replaced while it
    // has no size.
    const float change = SwitchChangeAt / SwitchDuration;
    if (t < change) {
        const float u = t / change;
        return u < 0.4f ? 1.f + 0.12f * std::sin(u / 0.4f * 1.5707963f) : 1.12f * (1.f - Engine::EaseEvaluate(Engine::Ease::InBack, (u - 0.4f) / 0.6f));
    }
    return Engine::EaseEvaluate(Engine::Ease::OutBack, (t - change) / (1.f - change));
}

}  // namespace

GameObject* Build(GameObject* parent, MetaKnitConfig config) {
    GameObject* object = GameObject::Create("MetaKnitService", parent);
    GameObject* content = GameObject::Create("Content", object);
    content->SetActive(false);
    GameObject* suits = GameObject::Create("SuitContainer", content);
    suits->GetTransform().SetLocalPosition({0, SuitContainerY, 0});
    GameObject* coilContainer = GameObject::Create("CoilContainer", content);
    coilContainer->GetTransform().SetLocalPosition({0, CoilY, 0});
    GameObject* coilObject = GameObject::Create("Coil", coilContainer);
    coilObject->GetTransform().SetLocalScale({3.4f, 3.4f, 3.4f});
    auto* coil = coilObject->AddComponent<Coil>();
    GameObject* ballObject = GameObject::Create("BallOfThread", coilObject);
    auto* ball = ballObject->AddComponent<BallOfThread>();
    ball->SetSortingOrder(30);
    coil->SetBallOfThread(ball);
    GameObject* spot = GameObject::Create("TutorialCoilSpot", coilContainer);
    spot->GetTransform().SetLocalPosition({0.1f, 0.02f, 0});

    auto* animator = object->AddComponent<Engine::Animator>();
    animator->AddState("Idle", 0.f, true);
    // The animator's callback holds a handle, not a pointer, so it does nothing once the container
    // is gone.
    Engine::Handle<GameObject> container(suits);
    animator->AddState("Switch", SwitchDuration, false, "Idle", [container](float t) {
        if (GameObject* o = container.Get()) {
            const float s = SwitchScale(t);
            o->GetTransform().SetLocalScale({s, s, 1.f});
        }
    });
    animator->AddAnyStateTransition(std::string(MetaKnitService::SwitchTrigger), "Switch");
    // Event times are in seconds, unlike the callback's t, which runs from 0 to 1. The names must
    // match those the service listens for in Load.
    animator->AddEvent("Switch", SwitchChangeAt, std::string(MetaKnitService::ChangeClothesEvent));
    animator->AddEvent("Switch", SwitchDuration, std::string(MetaKnitService::CompleteSwitchEvent));

    auto* service = object->AddComponent<MetaKnitService>();
    MetaKnitService::Parts parts;
    parts.trSuitContainer = suits;
    parts.contentAdditional = content;
    parts.goCoilContainer = coilContainer;
    parts.coil = coil;
    parts.trTutorialCoilSpot = spot;
    parts.prefabRopeDescriptor = &BuildKnitRope;
    parts.metaKnitRopeMaterial = std::make_shared<Engine::Material>("Woolvane/Rope");
    parts.anim = animator;
    // Parts must be set before the service is loaded, as Load reads the container's position, the
    // rope material and the animator. Fields not filled here keep their defaults.
    service->SetParts(std::move(parts));
    service->SetMetaKnitConfig(std::move(config));
    return object;
}

}  // namespace Woolvane::MetaKnitScene
