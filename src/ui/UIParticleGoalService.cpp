/*
 * Plays one shared goal effect at a requested position and hides it after a delay, reachable
 * through the service locator while enabled.
 */
#include "ui/UIParticleGoalService.h"

#include "engine/GameObject.h"
#include "framework/ServiceLocator.h"
#include "ui/ParticleSystemGoal_FX.h"

namespace Woolvane {

void UIParticleGoalService::OnEnable() { ServiceLocator::Register<UIParticleGoalService>(this); }

void UIParticleGoalService::OnDisable() { ServiceLocator::UnRegister<UIParticleGoalService>(this); }

void UIParticleGoalService::Play(Engine::Vector3 position) {
    // Cancels the previous countdown, which would otherwise hide the new burst too early.
    Engine::Routines::Stop(AutoHideTag);
    ParticleSystemGoal_FX* effect = _particleSystemGoal.Get();
    if (!effect) return;
    Engine::GameObject* object = effect->GetGameObject();
    // Switched off and on again so a running effect restarts at the new position.
    object->SetActive(false);
    object->GetTransform().SetPosition(position);
    object->SetActive(true);
    effect->PlaySoundCashRegister();
    Engine::Routines::Start(CoAutoHide(effect), AutoHideTag, GetGameObject());
}

Engine::Routine UIParticleGoalService::CoAutoHide(Engine::Handle<ParticleSystemGoal_FX> effect) {
    co_await Engine::WaitForSeconds{AutoHideSeconds};
    // The handle covers an effect destroyed during the wait.
    if (ParticleSystemGoal_FX* fx = effect.Get()) fx->GetGameObject()->SetActive(false);
}

}  // namespace Woolvane
