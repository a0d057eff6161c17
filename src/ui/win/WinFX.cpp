/*
 * Plays the win screen's particle effects in a timed sequence and sets off the manikins' own
 * effects. When enabled it places the systems around the canvas, runs the back's fade value down
 * if fading is on, then plays the bursts and ends by invoking EventWinFxCompleted. FadeBack works
 * on the renderer that the sequence looked up. ConfettiFX is a simpler component that plays one
 * system on request.
 */
#include "ui/win/WinFX.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/ui/Canvas.h"
#include "gameplay/manikin/Manikin.h"

namespace Woolvane {
namespace {

constexpr const char* FadeProperty = "_Fade";
constexpr float FadeInSeconds = 0.2f;
constexpr float FadeBackValue = 0.5f;

// Gives null when there is no canvas above the component; the callers then leave the effects where
// the scene has them.
Engine::RectLayout* CanvasRect(const Engine::Component& component) {
    auto* canvas = component.GetGameObject()->GetComponentInParent<Engine::Canvas>(true);
    return canvas ? canvas->GetGameObject()->GetComponent<Engine::RectLayout>() : nullptr;
}

// Corners bottom-left, top-left, top-right, bottom-right; the point moved one unit towards the viewer.
Engine::Vector3 Toward(Engine::Vector3 p) { return {p.x, p.y, p.z - 1.f}; }
Engine::Vector3 Mid(Engine::Vector3 a, Engine::Vector3 b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2}; }

void PlaceAt(const Engine::Handle<Engine::ParticleSystem>& fx, Engine::Vector3 position) {
    if (Engine::ParticleSystem* system = fx.Get()) system->GetGameObject()->GetTransform().SetPosition(Toward(position));
}

}  // namespace

void WinFX::Restart(const Engine::Handle<Engine::ParticleSystem>& fx) {
    if (Engine::ParticleSystem* system = fx.Get()) {
        // levelComplete_FX is played twice in one sequence, so a system is stopped first to start
        // over even if it is still playing.
        system->Stop(true);
        system->Play();
    }
}

void WinFX::Place() {
    if (_isPlaced) return;
    // Set before the canvas is looked up, so placing is tried once, by whichever of OnEnable and
    // Start comes first.
    _isPlaced = true;
    rt = Engine::Handle<Engine::RectLayout>(CanvasRect(*this));
    const Engine::RectLayout* rect = rt.Get();
    if (!rect) return;
    // With corners (0, 0), (0, 10), (20, 10) and (20, 0), the right effect goes to (20, 5), the
    // left to (0, 5), the confetti to (10, 10) and levelComplete_FX to the centre (10, 5).
    const auto c = rect->GetWorldCorners();
    PlaceAt(winScreen_R_FX, Mid(c[2], c[3]));
    PlaceAt(winScreen_L_FX, Mid(c[0], c[1]));
    PlaceAt(confeti_FX, Mid(c[1], c[2]));
    PlaceAt(levelComplete_FX, {(c[0].x + c[1].x + c[2].x + c[3].x) / 4, (c[0].y + c[1].y + c[2].y + c[3].y) / 4,
                               (c[0].z + c[1].z + c[2].z + c[3].z) / 4});
}

void WinFX::Start() { Place(); }

void WinFX::OnEnable() {
    Place();
    StartRoutine(CoSequence());
}

void WinFX::OnDisable() { _fadeTween.Kill(); }

Engine::Routine WinFX::CoSequence() {
    if (fadeIsEnabled) {
        Engine::GameObject* tagged = Engine::GameObject::FindWithTag(BackTag);
        back = Engine::Handle<Engine::RenderComponent>(tagged ? tagged->GetComponent<Engine::RenderComponent>() : nullptr);
        // The tween reads its start from here, so this must be set first. Without a tagged
        // renderer the value still runs down and the wait is the same.
        a = 1.f;
        // The tween holds only a handle to the effect, and OnDisable kills it: nothing is written
        // once the effect is switched off. The routine waits on the tween's own handle.
        Engine::Handle<WinFX> self(this);
        _fadeTween = Engine::Tweens::To([self] { return self.Get() ? self.Get()->a : 0.f; },
                                        [self](float v) {
                                            WinFX* fx = self.Get();
                                            if (!fx) return;
                                            fx->a = v;
                                            if (Engine::RenderComponent* renderer = fx->back.Get())
                                                renderer->GetMaterial().SetFloat(FadeProperty, v);
                                        },
                                        0.f, FadeInSeconds)
                         .SetLink(GetGameObject());
        const Engine::Tween fade = _fadeTween;
        co_await Engine::WaitUntil([fade] { return !fade.IsActive(); });
    }
    Restart(confeti_FX);
    Restart(winScreen_R_FX);
    Restart(winScreen_L_FX);
    // Counted from the first bursts, levelComplete_FX plays at 0.5 s and again at 0.5 + 0.3 + 0.8
    // = 1.6 s; the event follows _winFxTime later.
    co_await Engine::WaitForSeconds{0.5f};
    Restart(levelComplete_FX);
    co_await Engine::WaitForSeconds{0.3f};
    co_await Engine::WaitForSeconds{0.8f};
    Restart(levelComplete_FX);
    co_await Engine::WaitForSeconds{_winFxTime};
    EventWinFxCompleted.Invoke();
}

void WinFX::FadeBack() {
    if (!fadeIsEnabled) return;
    if (Engine::RenderComponent* renderer = back.Get()) renderer->GetMaterial().SetFloat(FadeProperty, FadeBackValue);
}

// Plays two waves, the second only after the last manikin of the first. With an initial offset of
// 0.2 and a step of 0.1, three manikins play at 0.2, 0.3 and 0.4 s; the wait is 0.2 + 0.3 + 0.25 =
// 0.75 s, so the next wave begins at 0.95 s.
Engine::Routine WinFX::PlayManikins(std::vector<Engine::Handle<Manikin>> manikins) {
    for (int wave = 0; wave < 2; ++wave) {
        for (size_t i = 0; i < manikins.size(); ++i) {
            Engine::Handle<Manikin> manikin = manikins[i];
            Engine::Tweens::DelayedCall(_initialDurationOffsetInSec + _durationOffsetInSec * static_cast<float>(i),
                                        [manikin] {
                                            if (Manikin* m = manikin.Get()) m->PlayVfxCompleteLevel();
                                        });
        }
        co_await Engine::WaitForSeconds{
            (_initialDurationOffsetInSec + _durationOffsetInSec * static_cast<float>(manikins.size())) + 0.25f};
    }
}

void WinFX::DumpFields(nlohmann::json& fields) const {
    fields["fadeIsEnabled"] = fadeIsEnabled;
    fields["a"] = a;
    fields["WinFxTime"] = _winFxTime;
}

void ConfettiFX::Start() {
    rt = Engine::Handle<Engine::RectLayout>(CanvasRect(*this));
    if (const Engine::RectLayout* rect = rt.Get()) {
        const auto c = rect->GetWorldCorners();
        PlaceAt(confeti_FX, Mid(c[1], c[2]));
    }
}

void ConfettiFX::PlayFX() {
    if (Engine::ParticleSystem* system = confeti_FX.Get()) {
        // Particles left from an earlier burst are dropped, so a quick second call starts from an
        // empty system.
        system->Clear();
        system->Play();
    }
}

}  // namespace Woolvane
