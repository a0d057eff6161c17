/*
 * Shows earned amounts in three counters, animates them in and fades the block out again. SetParts
 * supplies the objects and has to run first; they are kept as handles and checked at each use, so
 * a block may lack some of them. SetupEarnedContainer resets scales, texts and alphas before it
 * starts the pop-in, which lets the block be shown again after HideEarnedContainer. The tweens run
 * on after these calls return, so their callbacks hold handles instead of raw pointers.
 */
#include "ui/win/UIWidgetEarnedContainer.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/Tween.h"
#include "framework/ServiceLocator.h"
#include "framework/services/ISoundService.h"

namespace Woolvane {
namespace {

constexpr const char* SoundCoins = "COINS_3";

// Brings a graphic to the given alpha, at once or over time, and then calls onComplete. A missing
// graphic or a duration of 0 calls it immediately, so steps that wait for the fade still happen.
void FadeAlpha(Engine::Graphic* graphic, float alpha, float duration, std::function<void()> onComplete = nullptr) {
    if (!graphic) {
        if (onComplete) onComplete();
        return;
    }
    // Ends an earlier fade of the same graphic, so that two tweens don't write its alpha in turns.
    Engine::Tweens::Kill(graphic);
    if (duration <= 0.f) {
        graphic->SetColor(graphic->GetColor().WithAlpha(alpha));
        if (onComplete) onComplete();
        return;
    }
    Engine::Handle<Engine::Graphic> handle(graphic);
    auto tween = Engine::Tweens::To([handle] { return handle.Get() ? handle.Get()->GetColor().a : 0.f; },
                                    [handle](float a) {
                                        if (Engine::Graphic* g = handle.Get()) g->SetColor(g->GetColor().WithAlpha(a));
                                    },
                                    alpha, duration);
    // The target is the key by which the Kill above finds this tween on the next call.
    tween.SetTarget(graphic).SetLink(graphic->GetGameObject());
    if (onComplete) tween.OnComplete(std::move(onComplete));
}

}  // namespace

void UIWidgetEarnedContainer::SetParts(const Parts& parts) {
    _earnedContainersBackground = parts.earnedContainersBackground;
    _youEarnedText = parts.youEarnedText;
    _earnedMessageObj = parts.earnedMessageObj;
    _earnedPanelCurve = parts.earnedPanelCurve;
    _isUsePlusSignInEarnText = parts.isUsePlusSignInEarnText;
    _earnedContainerGold = parts.earnedContainerGold;
    _earnedTextGold = parts.earnedTextGold;
    _fxGold = parts.fxGold;
    _earnedContainerRopes = parts.earnedContainerRopes;
    _earnedTextRopes = parts.earnedTextRopes;
    _earnedContainerLeaderPoints = parts.earnedContainerLeaderPoints;
    _earnedTextLeaderPoints = parts.earnedTextLeaderPoints;
    _underlayDefault = parts.underlayDefault;
    _underlayTip = parts.underlayTip;
}

std::string UIWidgetEarnedContainer::EarnedText(int value) const {
    // With the plus sign on, 25 reads "+25"; otherwise "25".
    return std::string(_isUsePlusSignInEarnText ? "+" : "") + std::to_string(value);
}

// Sets the text directly or counts it from fromValue to toValue; the duration matters only for
// counting.
void UIWidgetEarnedContainer::SetEarnedText(Engine::Text* text, int toValue, int fromValue, bool isInstant,
                                            float duration) {
    if (!text) return;
    if (isInstant) {
        text->SetText(EarnedText(toValue));
        return;
    }
    Engine::Handle<Engine::Text> handle(text);
    // The widget is needed as well as the text, since EarnedText reads its plus-sign setting at
    // every step.
    Engine::Handle<UIWidgetEarnedContainer> self(this);
    // Shows the start value right away instead of leaving the old text until the tween's first
    // step.
    text->SetText(EarnedText(fromValue));
    // The easing makes the count fast at first and slow at the end: from 0 to 100 in one second,
    // it shows about 75 after half a second.
    Engine::Tweens::ToInt(fromValue, toValue, duration,
                          [handle, self](int value) {
                              Engine::Text* t = handle.Get();
                              UIWidgetEarnedContainer* c = self.Get();
                              if (t && c) t->SetText(c->EarnedText(value));
                          })
        .SetEase(Engine::Ease::OutQuad)
        .SetLink(text->GetGameObject());
}

void UIWidgetEarnedContainer::SetEarnedTextGold(int toValue, int fromValue, bool isInstant) {
    SetEarnedText(_earnedTextGold.Get(), toValue, fromValue, isInstant, CounterDuration);
}

void UIWidgetEarnedContainer::SetEarnedTextRopes(int toValue, int fromValue, bool isInstant) {
    SetEarnedText(_earnedTextRopes.Get(), toValue, fromValue, isInstant, CounterDuration);
}

void UIWidgetEarnedContainer::SetEarnedTextLeaderPoints(int toValue, int fromValue, bool isInstant, float duration) {
    SetEarnedText(_earnedTextLeaderPoints.Get(), toValue, fromValue, isInstant, duration);
}

void UIWidgetEarnedContainer::ScaleInEntry(UIWidgetGiftEarnedContainerEntry* entry, int value) {
    // A counter with nothing earned keeps the zero scale that SetupEarnedContainer gave it and so
    // stays invisible.
    if (!entry || value <= 0) return;
    Engine::Transform& t = entry->GetTransform();
    Engine::Tweens::Kill(&t);
    auto tween = Engine::Tweens::LocalScale(t, 1.f, EntryScaleDuration).SetDelay(EntryScaleDelay);
    // Without a curve of its own, the panel uses an ease that swells slightly past full size
    // before it settles.
    if (_earnedPanelCurve.Empty()) tween.SetEase(Engine::Ease::OutBack);
    else tween.SetEase(_earnedPanelCurve);
}

void UIWidgetEarnedContainer::SetupEarnedContainer(int gold, int ropes, int leaderPoints) {
    // Every counter is collapsed first and its running scale tween killed; a leftover pop-in could
    // otherwise enlarge one that should stay hidden this time.
    for (UIWidgetGiftEarnedContainerEntry* entry :
         {_earnedContainerRopes.Get(), _earnedContainerGold.Get(), _earnedContainerLeaderPoints.Get()}) {
        if (!entry) continue;
        Engine::Tweens::Kill(&entry->GetTransform());
        entry->GetTransform().SetLocalScale({0.f, 0.f, 0.f});
    }
    SetEarnedTextGold(gold, 0, true);
    SetEarnedTextRopes(ropes, 0, true);
    SetEarnedTextLeaderPoints(leaderPoints, 0, true, CounterDuration);
    // HideEarnedContainer leaves the message object inactive, so it has to be switched on again
    // here.
    if (Engine::GameObject* message = _earnedMessageObj.Get()) {
        message->GetTransform().SetLocalScale({1.f, 1.f, 1.f});
        message->SetActive(true);
    }
    // A duration of 0 sets the alpha at once and also kills a fade-out still running from
    // HideEarnedContainer.
    FadeAlpha(_earnedContainersBackground.Get(), 1.f, 0.f);
    FadeAlpha(_youEarnedText.Get(), 1.f, 0.f);
    ScaleInEntry(_earnedContainerRopes.Get(), ropes);
    ScaleInEntry(_earnedContainerGold.Get(), gold);
    ScaleInEntry(_earnedContainerLeaderPoints.Get(), leaderPoints);
    // Waits as long as the counters do, so the sound starts together with their pop-in; it plays
    // whatever the amounts are.
    Engine::Tweens::DelayedCall(
        EntryScaleDelay, [] { ServiceLocator::Resolve<ISoundService>()->PlayOneShot(SoundCoins); }, true)
        .SetLink(GetGameObject());
}

void UIWidgetEarnedContainer::PlayCoinsFx() {
    // Switching the object off first makes a repeated call restart the effect even if it is still
    // active.
    if (Engine::GameObject* fx = _fxGold.Get()) {
        fx->SetActive(false);
        fx->SetActive(true);
    }
}

void UIWidgetEarnedContainer::HideEarnedContainer(float fadeTime) {
    for (UIWidgetGiftEarnedContainerEntry* entry :
         {_earnedContainerGold.Get(), _earnedContainerRopes.Get(), _earnedContainerLeaderPoints.Get()})
        if (entry) entry->Fade(fadeTime);
    FadeAlpha(_earnedContainersBackground.Get(), 0.f, fadeTime);
    // The callback captures only this handle, so it doesn't depend on the widget still existing
    // when the fade ends.
    Engine::Handle<Engine::GameObject> message = _earnedMessageObj;
    // The message object goes off only after the title has faded; doing it earlier would cut the
    // fade short. With no title it goes off at once.
    FadeAlpha(_youEarnedText.Get(), 0.f, fadeTime, [message] {
        if (Engine::GameObject* o = message.Get()) o->SetActive(false);
    });
}

// Exactly one of the two underlays is active after the call, provided both were supplied.
void UIWidgetEarnedContainer::ShowUnderlayTip(bool status) {
    if (Engine::GameObject* o = _underlayDefault.Get()) o->SetActive(!status);
    if (Engine::GameObject* o = _underlayTip.Get()) o->SetActive(status);
}

// Falls back to the widget's own transform, so callers get a valid place for the coins even
// without a gold counter.
Engine::Transform& UIWidgetEarnedContainer::TrGoldIcon() const {
    if (UIWidgetGiftEarnedContainerEntry* gold = _earnedContainerGold.Get()) return gold->TrIcon();
    return GetTransform();
}

void UIWidgetEarnedContainer::DumpFields(nlohmann::json& fields) const {
    // A counter without a text object is reported as an empty string, so all three fields are
    // present in the dump.
    auto text = [](const Engine::Handle<Engine::Text>& t) { return t.Get() ? t.Get()->GetText() : std::string(); };
    fields["gold"] = text(_earnedTextGold);
    fields["ropes"] = text(_earnedTextRopes);
    fields["leaderPoints"] = text(_earnedTextLeaderPoints);
}

}  // namespace Woolvane
