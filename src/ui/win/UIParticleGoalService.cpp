/*
 * Builds and replays a one-shot burst of coins. BuildCoins puts the service on a root object and
 * the particle system, its graphic and the steering effect on an inactive child. Play moves that
 * child, switches it on to start the burst and leaves a timed routine to switch it off again.
 */
#include "ui/win/UIParticleGoalService.h"

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/RectLayout.h"
#include "ui/win/CoinParticlesGraphic.h"
#include "framework/ServiceLocator.h"
#include "ui/win/ParticleSystemGoal_FX.h"

namespace Woolvane {
namespace {

constexpr Engine::Color CoinYarn{0.98f, 0.78f, 0.28f, 1.f};
// One unit of the coins' own space in canvas units: sizes, speeds and the arrival distance of
// the goal effect are measured in it.
constexpr float CoinsUnit = 100.f;

}  // namespace

UIParticleGoalService* UIParticleGoalService::BuildCoins(Engine::GameObject* parent) {
    auto* root = Engine::GameObject::Create(ObjectName, parent);
    Engine::RectLayout::Ensure(*root)->StretchToParent();
    auto* fxObject = Engine::GameObject::Create("CoinsFx", root);
    Engine::RectLayout::Ensure(*fxObject)->SetSizeDelta({0, 0});
    // With 100 canvas units to one particle unit, the start sizes below of 0.34 to 0.42 give coins
    // of 34 to 42 canvas units.
    fxObject->GetTransform().SetLocalScale({CoinsUnit, CoinsUnit, 1.f});
    auto* particles = fxObject->AddComponent<Engine::ParticleSystem>();
    particles->looping = false;
    particles->playOnAwake = true;
    particles->duration = 0.1f;
    // Nothing is emitted over time; all the coins come from the single burst at time 0.
    particles->rateOverTime = 0.f;
    particles->bursts = {{0.f, CoinsCount}};
    particles->shape = Engine::ParticleSystem::Shape::Circle;
    particles->shapeRadius = 0.2f;
    particles->startLifetime = {0.3f, 0.34f};
    particles->startSpeed = {2.f, 3.5f};
    particles->startSize = {0.34f, 0.42f};
    particles->startRotation = {0.f, 360.f};
    particles->angularVelocity = {-540.f, 540.f};
    particles->simulationSpace = Engine::ParticleSystem::SimulationSpace::Local;
    // The steering effect copies at most this many particles, so a higher limit would leave some
    // coins unsteered.
    particles->maxParticles = ParticleSystemGoal_FX::MaxParticles;
    auto* graphic = fxObject->AddComponent<CoinParticlesGraphic>();
    graphic->SetColor(CoinYarn);
    graphic->SetParticles(particles);
    auto* effect = fxObject->AddComponent<ParticleSystemGoal_FX>();
    // With no other target, the effect looks for the scene's coin counter when it starts.
    effect->Setup(particles, nullptr);
    // The system plays on awake, so the child stays inactive until Play switches it on.
    fxObject->SetActive(false);
    auto* service = root->AddComponent<UIParticleGoalService>();
    service->SetEffect(effect);
    return service;
}

void UIParticleGoalService::OnEnable() { ServiceLocator::Register<UIParticleGoalService>(this); }

void UIParticleGoalService::OnDisable() { ServiceLocator::UnRegister<UIParticleGoalService>(this); }

void UIParticleGoalService::Play(Engine::Vector3 position) {
    // A hide still pending from an earlier Play would otherwise cut the new burst short.
    Engine::Routines::Stop(AutoHideTag);
    ParticleSystemGoal_FX* effect = _particleSystemGoal.Get();
    if (!effect) return;
    Engine::GameObject* object = effect->GetGameObject();
    // Switching off and on restarts the burst and, through the effect's OnEnable, rearms its
    // arrival sound. The move comes in between, so that the burst starts at the new position.
    object->SetActive(false);
    object->GetTransform().SetPosition(position);
    object->SetActive(true);
    effect->PlaySoundCashRegister();
    Engine::Routines::Start(CoAutoHide(effect), AutoHideTag, GetGameObject());
}

// Takes a handle because the effect may be destroyed during the wait; it is looked up again
// afterwards.
Engine::Routine UIParticleGoalService::CoAutoHide(Engine::Handle<ParticleSystemGoal_FX> effect) {
    co_await Engine::WaitForSeconds{AutoHideSeconds};
    if (ParticleSystemGoal_FX* fx = effect.Get()) fx->GetGameObject()->SetActive(false);
}

}  // namespace Woolvane
