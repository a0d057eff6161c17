/*
 * Animates the player's lifted row: an underlay fade paired with a scale pop, and a burst of
 * short-lived stars. The fade is targeted at the underlay and the scale at the transform, so each
 * is killed separately before a new one starts. PlayShow begins from a fixed state, while PlayHide
 * carries on from wherever the row is, and ResetView drops both tweens and hides the children.
 */
#include "meta/leaderboard/UIWidgetLeaderboardSpinnerPlayer.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Tween.h"
#include "engine/ui/RectLayout.h"
#include "kit/KnitGlyphGraphic.h"

namespace Woolvane::Leaderboard {
namespace {

constexpr float StarSize = 34.f;
constexpr float StarDistance = 150.f;
constexpr float StarDuration = 0.6f;

}  // namespace

void UIWidgetLeaderboardSpinnerPlayer::ResetView() {
    Engine::Transform& t = GetTransform();
    // Tweens are killed before the values are set, or a running one would overwrite the reset on
    // its next step.
    Engine::Tweens::Kill(&t);
    t.SetLocalScale({1.f, 1.f, 1.f});
    if (Engine::Graphic* underlay = _underlay.Get()) {
        Engine::Tweens::Kill(underlay);
        underlay->SetColor(underlay->GetColor().WithAlpha(0.f));
    }
    SetVisible(false);
}

void UIWidgetLeaderboardSpinnerPlayer::SetVisible(bool status) {
    if (Engine::GameObject* o = GetGameObject()) {
        // The widget stays enabled on its own object; its children carry the look.
        for (Engine::GameObject* child : o->Children()) child->SetActive(status);
    }
}

void UIWidgetLeaderboardSpinnerPlayer::SetLocalPosition(Engine::Vector3 position) {
    // With a RectLayout the row is placed by its anchored position and z is dropped; otherwise the
    // full vector goes to the transform.
    if (auto* rect = GetGameObject()->GetComponent<Engine::RectLayout>())
        rect->SetAnchoredPosition({position.x, position.y});
    else
        GetTransform().SetLocalPosition(position);
}

void UIWidgetLeaderboardSpinnerPlayer::PlayShow() {
    if (Engine::Graphic* underlay = _underlay.Get()) {
        Engine::Tweens::Kill(underlay);
        // Starting from transparent, and from scale 1 below, makes a repeated call play the pop
        // from its beginning.
        underlay->SetColor(underlay->GetColor().WithAlpha(0.f));
        Engine::Handle<Engine::Graphic> handle(underlay);
        // The tween reads and writes through a handle, so an underlay that has gone gives 0 and is
        // not written to.
        Engine::Tweens::To([handle] { return handle.Get() ? handle.Get()->GetColor().a : 0.f; },
                           [handle](float a) {
                               if (Engine::Graphic* g = handle.Get()) g->SetColor(g->GetColor().WithAlpha(a));
                           },
                           1.f, ShowDuration)
            .SetEase(Engine::Ease::Linear)
            .SetTarget(underlay);
    }
    Engine::Transform& t = GetTransform();
    Engine::Tweens::Kill(&t);
    t.SetLocalScale({1.f, 1.f, 1.f});
    Engine::Tweens::LocalScale(t, ShowScale, ShowDuration).SetEase(Engine::Ease::OutBack);
}

void UIWidgetLeaderboardSpinnerPlayer::PlayHide() {
    if (Engine::Graphic* underlay = _underlay.Get()) {
        Engine::Tweens::Kill(underlay);
        Engine::Handle<Engine::Graphic> handle(underlay);
        // Starts at the current alpha, so a show that was cut short fades out without a jump.
        Engine::Tweens::To([handle] { return handle.Get() ? handle.Get()->GetColor().a : 0.f; },
                           [handle](float a) {
                               if (Engine::Graphic* g = handle.Get()) g->SetColor(g->GetColor().WithAlpha(a));
                           },
                           0.f, ShowDuration)
            .SetTarget(underlay);
    }
    Engine::Transform& t = GetTransform();
    Engine::Tweens::Kill(&t);
    Engine::Tweens::LocalScale(t, 1.f, ShowDuration).SetEase(Engine::Ease::InBack);
}

void UIWidgetLeaderboardSpinnerPlayer::PlayGoal(Engine::Color color) {
    Engine::GameObject* holder = _flyFxGoal.Get();
    if (!holder) return;
    // The holder may have been switched off with the widget's other children, so it is turned on
    // before the stars are added.
    holder->SetActive(true);
    for (int i = 0; i < GoalStars; ++i) {
        auto* star = Engine::GameObject::Create("Star" + std::to_string(i), holder);
        auto* rect = Engine::RectLayout::Ensure(*star);
        rect->SetSizeDelta({StarSize, StarSize});
        auto* glyph = star->AddComponent<KnitGlyphGraphic>();
        glyph->SetGlyph(KnitGlyph::Star);
        glyph->SetColor(color);
        glyph->SetAccent(color);
        glyph->SetRaycastTarget(false);
        // The half step keeps the stars off the axes: with 8 stars they are 45 degrees apart, at
        // 22.5, 67.5 and so on.
        const float angle = 6.2831853f * (static_cast<float>(i) + 0.5f) / GoalStars;
        Engine::Transform& t = star->GetTransform();
        // The factors flatten the circle into an ellipse 240 wide and 90 high from its centre. The
        // first star, at 22.5 degrees, ends near (222, 34).
        Engine::Tweens::LocalMove(t, {std::cos(angle) * StarDistance * 1.6f, std::sin(angle) * StarDistance * 0.6f, 0.f},
                                  StarDuration)
            .SetEase(Engine::Ease::OutCubic);
        Engine::Handle<Engine::GameObject> handle(star);
        Engine::Handle<KnitGlyphGraphic> g(glyph);
        // Movement is fast early and the fade is fast late: halfway through, a star has covered
        // about 88% of its way but lost only a quarter of its alpha.
        Engine::Tweens::To([g] { return g.Get() ? g.Get()->GetColor().a : 0.f; },
                           [g](float a) {
                               if (KnitGlyphGraphic* s = g.Get()) s->SetColor(s->GetColor().WithAlpha(a));
                           },
                           0.f, StarDuration)
            .SetEase(Engine::Ease::InQuad)
            .SetLink(star)
            .OnComplete([handle] {
                // Stars remove themselves when their fade ends, so repeated bursts don't pile up
                // in the holder.
                if (Engine::GameObject* o = handle.Get()) Engine::GameObject::Destroy(o);
            });
    }
}

void UIWidgetLeaderboardSpinnerPlayer::DumpFields(nlohmann::json& fields) const {
    const Engine::GameObject* o = GetGameObject();
    // The first child speaks for the rest, since SetVisible gives them all the same state.
    fields["visible"] = o && o->ChildCount() > 0 && o->Child(0)->ActiveSelf();
    fields["scale"] = GetTransform().LocalScale().x;
}

}  // namespace Woolvane::Leaderboard
