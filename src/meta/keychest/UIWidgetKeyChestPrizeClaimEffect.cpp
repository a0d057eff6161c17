/*
 * The effect runs as a chain: Play chooses the icon and stores the completion, the CoPlay routine
 * waits and triggers the animator, and the animator's event returns through the subscription made
 * in SetParts to end the run. The stored completion doubles as the playing flag. SetParts must
 * come before Play, since the handles and the subscription are set there.
 */
#include "meta/keychest/UIWidgetKeyChestPrizeClaimEffect.h"

#include <nlohmann/json.hpp>

#include "framework/ServiceLocator.h"
#include "framework/services/ISoundService.h"
#include "meta/keychest/UIWidgetChest.h"

namespace Woolvane {

void UIWidgetKeyChestPrizeClaimEffect::SetParts(const Parts& parts) {
    _animator = parts.animator;
    _background = parts.background;
    _goContent = parts.goContent;
    _iconRope = parts.iconRope;
    _stepBackIcon = parts.stepBackIcon;
    if (Engine::Graphic* background = _background.Get()) background->SetRaycastTarget(false);
    if (Engine::Animator* animator = _animator.Get()) {
        // The callback holds a handle instead of this, so an event that arrives after the widget
        // is gone does nothing.
        const Engine::Handle<UIWidgetKeyChestPrizeClaimEffect> self(this);
        _listener = animator->SubscribeEvent(EventComplete, [self] {
            if (self) self->AnimationOnEffectComplete();
        });
    }
}

void UIWidgetKeyChestPrizeClaimEffect::Play(const PrizeDescription& prize, std::function<void()> onComplete) {
    const auto* rope = dynamic_cast<const PrizeDescriptionRope*>(&prize);
    const bool isRollback = dynamic_cast<const PrizeDescriptionRollback*>(&prize) != nullptr;
    // The completion runs inside this call here, so a caller must have its own state ready before
    // calling Play.
    if (!rope && !isRollback) {
        if (onComplete) onComplete();
        return;
    }
    if (KeyChestGraphic* icon = _iconRope.Get()) {
        icon->GetGameObject()->SetActive(rope != nullptr);
        if (rope) icon->SetColor(RopeYarnColor(rope->RopeId()));
    }
    if (Engine::GameObject* icon = _stepBackIcon.Get()) icon->SetActive(isRollback);
    // An empty completion becomes a do-nothing function, because IsPlaying reads whether one is
    // stored.
    _onComplete = onComplete ? std::move(onComplete) : [] {};
    // A Play during the wait restarts the delay, so the first run's trigger does not fire as well.
    StopRoutine(_routine);
    _routine = StartRoutine(CoPlay());
}

Engine::Routine UIWidgetKeyChestPrizeClaimEffect::CoPlay() {
    co_await Engine::WaitForSeconds{EffectDelayInSec};
    if (Engine::Graphic* background = _background.Get()) background->SetRaycastTarget(true);
    if (Engine::GameObject* content = _goContent.Get()) content->SetActive(true);
    if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger(TriggerPlay);
    if (ISoundService* sound = ServiceLocator::TryResolve<ISoundService>()) sound->PlayOneShot("UNLOCKED_THE_ITEM");
}

void UIWidgetKeyChestPrizeClaimEffect::AnimationOnEffectComplete() {
    if (Engine::Graphic* background = _background.Get()) background->SetRaycastTarget(false);
    if (Engine::GameObject* content = _goContent.Get()) content->SetActive(false);
    // The completion is moved out and the member cleared before the call, so it may start a new
    // Play without that one's completion being wiped, and a repeated event finds nothing to call.
    std::function<void()> complete = std::move(_onComplete);
    _onComplete = nullptr;
    if (complete) complete();
}

void UIWidgetKeyChestPrizeClaimEffect::OnDisable() {
    StopRoutine(_routine);
    _onComplete = nullptr;
    if (Engine::Graphic* background = _background.Get()) background->SetRaycastTarget(false);
    if (Engine::GameObject* content = _goContent.Get()) content->SetActive(false);
}

void UIWidgetKeyChestPrizeClaimEffect::DumpFields(nlohmann::json& fields) const { fields["IsPlaying"] = IsPlaying(); }

}  // namespace Woolvane
