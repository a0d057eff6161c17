#pragma once
// Plays the coin goal effect at a point: the effect restarts there (its object off, moved, on
// again), plays the cash-register sound, and hides itself 5 s later; a second Play within the
// 5 s restarts both. Registered as a service while enabled.
//
// BuildCoins makes the service with its effect under a screen's object (last, so that the coins
// fly over the screen): a burst of knitted coins that spray out and fly into the scene's coin
// counter.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/IService.h"

namespace Woolvane {

class ParticleSystemGoal_FX;

class UIParticleGoalService : public Engine::Component, public IService {
public:
    static constexpr const char* AutoHideTag = "goal_auto_hide";
    static constexpr float AutoHideSeconds = 5.f;

    static constexpr const char* ObjectName = "CoinsGoal";
    static constexpr int CoinsCount = 12;

    static UIParticleGoalService* BuildCoins(Engine::GameObject* parent);

    void SetEffect(ParticleSystemGoal_FX* effect) { _particleSystemGoal = effect; }
    void Play(Engine::Vector3 position);

    void OnEnable() override;
    void OnDisable() override;

private:
    static Engine::Routine CoAutoHide(Engine::Handle<ParticleSystemGoal_FX> effect);

    Engine::Handle<ParticleSystemGoal_FX> _particleSystemGoal;
};

}  // namespace Woolvane
