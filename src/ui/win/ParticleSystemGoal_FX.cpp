/*
 * Steers the particles of a running system into a target by rewriting their positions after the
 * frame's updates. Setup decides whether a given object or the scene's coin counter is the target,
 * and Start looks the counter up only in the second case, so Setup has to run before Start.
 * LateUpdate then copies the particles out, moves them, ends those that arrive and writes them
 * back, while the target's scale jumps and settles. Disabling the effect puts the scales back.
 */
#include "ui/win/ParticleSystemGoal_FX.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "framework/ServiceLocator.h"
#include "framework/services/ISoundService.h"
#include "ui/store/CurrencyGoldUpdater.h"

namespace Woolvane {

void ParticleSystemGoal_FX::Setup(Engine::ParticleSystem* particles, Engine::GameObject* otherTarget,
                                  bool isPlaySound) {
    particleSystem1 = particles;
    _trOtherTarget = otherTarget;
    _isUseOtherTarget = otherTarget != nullptr;
    _isPlaySound = isPlaySound;
}

void ParticleSystemGoal_FX::PlaySoundCashRegister() const {
    if (_isPlaySound) ServiceLocator::Resolve<ISoundService>()->PlayOneShot("CASH_REGISTER");
}

void ParticleSystemGoal_FX::SetParticleMaterial(std::shared_ptr<Engine::Material> material) {
    if (Engine::ParticleSystem* particles = particleSystem1.Get()) particles->SetSharedMaterial(std::move(material));
}

Engine::GameObject* ParticleSystemGoal_FX::GetTargetTransform() const {
    // The counter is no fallback once another target was given: if that object's handle is empty
    // the result is null, and LateUpdate does nothing.
    if (_isUseOtherTarget) return _trOtherTarget.Get();
    const CurrencyGoldUpdater* counter = currencyGoldUpdater.Get();
    return counter ? counter->CoinPosition() : nullptr;
}

void ParticleSystemGoal_FX::Start() {
    if (!_isUseOtherTarget) currencyGoldUpdater = Engine::GameObject::FindObjectOfType<CurrencyGoldUpdater>();
}

void ParticleSystemGoal_FX::OnEnable() { _hasPlayedCoinsSound = false; }

// The effect can be switched off in the middle of a pulse, and LateUpdate would then no longer
// settle the target, so the scales are restored here.
void ParticleSystemGoal_FX::OnDisable() {
    if (CurrencyGoldUpdater* counter = currencyGoldUpdater.Get()) {
        counter->GetTransform().SetLocalScale({1, 1, 1});
        if (Engine::GameObject* coin = counter->CoinPosition()) coin->GetTransform().SetLocalScale(targetScale);
    }
    if (Engine::GameObject* other = _trOtherTarget.Get()) other->GetTransform().SetLocalScale(targetScale);
}

void ParticleSystemGoal_FX::OnDestroy() { OnDisable(); }

void ParticleSystemGoal_FX::LateUpdate() {
    Engine::ParticleSystem* particles = particleSystem1.Get();
    Engine::GameObject* target = GetTargetTransform();
    if (!particles || !target) return;
    Engine::Vector3 goal = target->GetTransform().Position();
    // The goal has to be in the same space as the particle positions, or the pull and the arrival
    // distance would mix units.
    if (particles->simulationSpace == Engine::ParticleSystem::SimulationSpace::Local)
        goal = particles->GetTransform().InverseTransformPoint(goal);
    const int count = particles->GetParticles(_particles.data(), MaxParticles);
    for (int i = 0; i < count; ++i) {
        Engine::Particle& p = _particles[static_cast<size_t>(i)];
        const float age = p.startLifetime > 0 ? 1.f - p.remainingLifetime / p.startLifetime : 1.f;
        // The cube lets coins spray out first and rush in late: at half its life a particle covers
        // 12.5% of the remaining gap in a frame, at 90% about 73%.
        const float pull = std::clamp(age * age * age, 0.f, 1.f);
        p.position = p.position + (goal - p.position) * pull;
        const Engine::Vector3 left = goal - p.position;
        // Compares squared lengths, which saves a square root; 0.1 stands for a distance of about
        // 0.32.
        if (left.x * left.x + left.y * left.y + left.z * left.z < ArrivalSqrDistance) {
            p.remainingLifetime = 0.f;
            ++_arrivedCount;
            target->GetTransform().SetLocalScale(targetScale * PulseScale);
            if (!_hasPlayedCoinsSound && _isPlaySound) ServiceLocator::Resolve<ISoundService>()->PlayOneShot("COINS");
            // Set even when sound is off; OnEnable clears it for the next run.
            _hasPlayedCoinsSound = true;
        }
    }
    // The loop worked on copies, so without this write neither the new positions nor the ended
    // lifetimes would reach the system.
    particles->SetParticles(_particles.data(), count);
    Engine::Transform& tr = target->GetTransform();
    // Closes a share of the gap each frame: at 60 frames a second a third, so 1.7 drops to about
    // 1.47. The clamp keeps frames longer than 50 ms from overshooting.
    const float k = std::clamp(Engine::Time::DeltaTime() * 20.f, 0.f, 1.f);
    tr.SetLocalScale(tr.LocalScale() + (targetScale - tr.LocalScale()) * k);
}

void ParticleSystemGoal_FX::DumpFields(nlohmann::json& fields) const {
    const Engine::GameObject* target = GetTargetTransform();
    fields["target"] = target ? target->Path() : "";
    fields["arrived"] = _arrivedCount;
}

}  // namespace Woolvane
