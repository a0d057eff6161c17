/*
 * Fades one counter's text, icon and back through a shared helper, which either writes the alpha
 * at once or runs a tween. Fade passes its time on to reach 0; OnEnable uses duration 0 to go back
 * to 1, so an entry faded earlier can be shown again.
 */
#include "ui/win/UIWidgetGiftEarnedContainerEntry.h"

#include "engine/GameObject.h"
#include "engine/Tween.h"

namespace Woolvane {
namespace {

void FadeGraphic(Engine::Graphic* graphic, float alpha, float duration) {
    if (!graphic) return;
    // An earlier fade is ended first, even for an instant change; otherwise it would go on writing
    // its own alpha over the new one.
    Engine::Tweens::Kill(graphic);
    if (duration <= 0.f) {
        graphic->SetColor(graphic->GetColor().WithAlpha(alpha));
        return;
    }
    Engine::Handle<Engine::Graphic> handle(graphic);
    Engine::Tweens::To([handle] { return handle.Get() ? handle.Get()->GetColor().a : 0.f; },
                       [handle](float a) {
                           if (Engine::Graphic* g = handle.Get()) g->SetColor(g->GetColor().WithAlpha(a));
                       },
                       alpha, duration)
        .SetTarget(graphic)
        .SetLink(graphic->GetGameObject());
}

}  // namespace

Engine::Transform& UIWidgetGiftEarnedContainerEntry::TrIcon() const {
    if (Engine::Graphic* icon = _icon.Get()) return icon->GetTransform();
    return GetTransform();
}

void UIWidgetGiftEarnedContainerEntry::Fade(float fadeTime) {
    FadeGraphic(_text.Get(), 0.f, fadeTime);
    FadeGraphic(_icon.Get(), 0.f, fadeTime);
    FadeGraphic(_back.Get(), 0.f, fadeTime);
}

void UIWidgetGiftEarnedContainerEntry::OnEnable() {
    FadeGraphic(_text.Get(), 1.f, 0.f);
    FadeGraphic(_icon.Get(), 1.f, 0.f);
    FadeGraphic(_back.Get(), 1.f, 0.f);
}

}  // namespace Woolvane
