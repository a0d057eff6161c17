#pragma once
// Coin particles that fly into a target: after every frame each live particle (up to 50) is
// pulled towards the target by the cube of its age; one that reaches it ends, pulses the target
// to 1.7 times its scale (settling back within a few frames) and, the first time since the
// effect was enabled, plays "COINS". The target is the other target when one is used, else the
// coin icon of the scene's coin counter (CurrencyGoldUpdater), found on the effect's first
// frame; without either nothing is steered. Distances are measured in the particles' own
// simulation space (a local one is scaled with its object), so the arrival distance of √0.1
// means the same on any screen.
#include <array>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"

namespace Woolvane {

class CurrencyGoldUpdater;

class ParticleSystemGoal_FX : public Engine::Component {
public:
    static constexpr int MaxParticles = 50;
    static constexpr float PulseScale = 1.7f;
    static constexpr float ArrivalSqrDistance = 0.1f;

    void Setup(Engine::ParticleSystem* particles, Engine::GameObject* otherTarget, bool isPlaySound = true);
    void SetTargetScale(Engine::Vector3 scale) { targetScale = scale; }

    void PlaySoundCashRegister() const;
    void SetParticleMaterial(std::shared_ptr<Engine::Material> material);
    Engine::GameObject* GetTargetTransform() const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    Engine::Handle<Engine::ParticleSystem> particleSystem1;
    std::array<Engine::Particle, MaxParticles> _particles{};
    Engine::Vector3 targetScale{1, 1, 1};
    bool _hasPlayedCoinsSound = false;
    bool _isPlaySound = true;
    bool _isUseOtherTarget = false;
    Engine::Handle<Engine::GameObject> _trOtherTarget;
    Engine::Handle<CurrencyGoldUpdater> currencyGoldUpdater;
    int _arrivedCount = 0;
};

}  // namespace Woolvane
