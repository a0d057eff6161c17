#pragma once
// The win effect over the canvas: side bursts and confetti, the level-complete burst twice, and
// optionally the gameplay background faded in ("_Fade" 1 -> 0 over 0.2 s). The sequence starts
// each time the object is switched on and raises EventWinFxCompleted at its end (switched off, it
// stops, the fade included, and writes nothing more):
//   [fade 0.2 s] - confetti and side bursts, 0.5 s - centre burst, 0.3 s - 0.8 s - centre burst
//   again, WinFxTime s - completed.
// Unassigned effects are skipped. On its first frame the effect places the bursts on the edges of
// its canvas rectangle (confetti at the top, the sides at the middle of each side, the centre
// burst in the middle), one unit towards the viewer. ConfettiFX places its confetti the same way.
#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"
#include "engine/RenderComponent.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "engine/ui/RectLayout.h"

namespace Woolvane {

class Manikin;

class WinFX : public Engine::Component {
public:
    static constexpr float _initialDurationOffsetInSec = 0.25f;
    static constexpr float _durationOffsetInSec = 0.1f;
    static constexpr const char* BackTag = "Back";

    Engine::Event<> EventWinFxCompleted;

    Engine::Handle<Engine::ParticleSystem> levelComplete_FX;
    Engine::Handle<Engine::ParticleSystem> confeti_FX;
    Engine::Handle<Engine::ParticleSystem> winScreen_R_FX;
    Engine::Handle<Engine::ParticleSystem> winScreen_L_FX;
    bool fadeIsEnabled = false;

    float WinFxTime() const { return _winFxTime; }
    void SetWinFxTime(float seconds) { _winFxTime = seconds; }
    float A() const { return a; }

    // The background's "_Fade" back to 0.5 (only with the fade on).
    void FadeBack();
    // Two waves over the manikins in list order, each manikin 0.25 + 0.1 * i s after the wave
    // begins; each wave lasts 0.25 + 0.1 * count + 0.25 s.
    Engine::Routine PlayManikins(std::vector<Engine::Handle<Manikin>> manikins);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    Engine::Routine CoSequence();
    void Place();
    static void Restart(const Engine::Handle<Engine::ParticleSystem>& fx);

    Engine::Handle<Engine::RectLayout> rt;
    Engine::Handle<Engine::RenderComponent> back;
    Engine::Tween _fadeTween;
    float a = 1.f;
    float _winFxTime = 0.3f;
    bool _isPlaced = false;
};

// Confetti alone, placed at the top of its canvas; PlayFX clears and plays it.
class ConfettiFX : public Engine::Component {
public:
    Engine::Handle<Engine::ParticleSystem> confeti_FX;
    void PlayFX();
    void Start() override;

private:
    Engine::Handle<Engine::RectLayout> rt;
};

}  // namespace Woolvane
