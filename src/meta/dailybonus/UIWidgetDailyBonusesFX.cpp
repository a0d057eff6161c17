/*
 * Plays the claim effect: one or three bonus pictures pop up over a dimmed background, with a
 * sound for each, and then listeners are told it has finished. Setup registers the animator
 * states, whose samplers drive SampleElements and through it the element with the matching number
 * of pictures. Prepare must run while the day is still unclaimed, because it reads from the
 * service which pictures to show. Play then starts the state, and the animator's end event leads
 * to OnEffectEnded.
 */
#include "meta/dailybonus/UIWidgetDailyBonusesFX.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "framework/ServiceLocator.h"
#include "framework/services/ISoundService.h"
#include "meta/dailybonus/UIWidgetDailyBonusesItem.h"

namespace Woolvane {
namespace {

constexpr const char* Idle = "Idle";
// The dimming at its strongest; SampleElements multiplies it by a fade between 0 and 1.
constexpr float BackgroundAlpha = 0.6f;
// Each picture pops in over this share of the state, one after another.
constexpr float PopShare = 0.22f;

}  // namespace

void UIWidgetDailyBonusesFXAnimationElement::Setup(int32_t bonusesCount, std::vector<KnitGlyphGraphic*> icons) {
    _bonusesCount = bonusesCount;
    _icons.clear();
    for (KnitGlyphGraphic* icon : icons) _icons.emplace_back(icon);
}

void UIWidgetDailyBonusesFXAnimationElement::SetIcons(const std::vector<DailyBonusesType>& types,
                                                       const DailyBonusSpritesConfig& sprites) {
    // Works with the shorter of the two lists. Icons without a type keep their former picture, and
    // an empty list changes nothing.
    const size_t count = std::min(types.size(), _icons.size());
    for (size_t i = 0; i < count; ++i) ShowBonusIcon(_icons[i].Get(), sprites, types[i]);
}

// Takes t as the share of the state that has passed, 0 to 1, and derives the whole look from it,
// so no progress is stored between frames.
void UIWidgetDailyBonusesFXAnimationElement::Sample(float t) {
    for (size_t i = 0; i < _icons.size(); ++i) {
        KnitGlyphGraphic* icon = _icons[i].Get();
        if (!icon) continue;
        // Each picture starts half a pop after the one before: the third starts at 0.11 * 2 = 0.22
        // and is at full size at 0.44.
        const float start = PopShare * 0.5f * static_cast<float>(i);
        const float local = std::clamp((t - start) / PopShare, 0.f, 1.f);
        // Pops past its size and settles; fades out over the last tenth of the state.
        float scale = Engine::EaseEvaluate(Engine::Ease::OutBack, local);
        // Swells while it fades: at t = 0.95 the scale is 1.1 and the alpha 0.5, at t = 1 they are
        // 1.2 and 0.
        if (t > 0.9f) scale *= 1.f + (t - 0.9f) * 2.f;
        icon->GetGameObject()->GetTransform().SetLocalScale({scale, scale, 1.f});
        const float alpha = t > 0.9f ? std::max(0.f, 1.f - (t - 0.9f) * 10.f) : 1.f;
        icon->SetColor(icon->GetColor().WithAlpha(alpha));
    }
}

void UIWidgetDailyBonusesFX::Setup(Engine::Animator* animator,
                                   std::vector<UIWidgetDailyBonusesFXAnimationElement*> elements,
                                   Engine::UIImage* background) {
    _animator = animator;
    _animationElements.clear();
    for (auto* element : elements) _animationElements.emplace_back(element);
    _background = background;
    // The callbacks hold a handle instead of this, so one that fires after the component is gone
    // does nothing.
    Engine::Handle<UIWidgetDailyBonusesFX> self(this);
    // Makes one sampler per state. The inner lambda copies the handle and the count, since it
    // outlives this call.
    auto sampler = [self](int32_t count) {
        return [self, count](float t) {
            if (UIWidgetDailyBonusesFX* fx = self.Get()) fx->SampleElements(count, t);
        };
    };
    animator->AddState(Idle, 0.f, true, {}, sampler(0));
    animator->AddState("Play_1", PlayOneSeconds, false, Idle, sampler(1));
    animator->AddState("Play_3", PlayThreeSeconds, false, Idle, sampler(3));
    animator->AddAnyStateTransition("Stop", Idle);
    // Trigger names equal state names, and Play composes them from its count, so another number of
    // pictures needs its own state, trigger, end event and element.
    animator->AddAnyStateTransition("Play_1", "Play_1");
    animator->AddAnyStateTransition("Play_3", "Play_3");
    animator->AddEvent("Play_1", PlayOneSeconds, EndEvent);
    animator->AddEvent("Play_3", PlayThreeSeconds, EndEvent);
    _endListener = animator->SubscribeEvent(EndEvent, [self] {
        if (UIWidgetDailyBonusesFX* fx = self.Get()) fx->OnEffectEnded();
    });
    // Hides the elements and the background right away instead of waiting for the animator's first
    // sample.
    SampleElements(0, 0.f);
}

void UIWidgetDailyBonusesFX::SampleElements(int32_t count, float t) {
    for (const auto& handle : _animationElements) {
        UIWidgetDailyBonusesFXAnimationElement* element = handle.Get();
        if (!element) continue;
        // A count of 0 matches neither element, which is how the idle state hides everything.
        const bool on = element->BonusesCount() == count;
        element->GetGameObject()->SetActive(on);
        if (on) element->Sample(t);
    }
    if (Engine::UIImage* background = _background.Get()) {
        // Fades in over the first eighth and out over the last tenth: t = 0.0625 and t = 0.95 both
        // give 0.5, an alpha of 0.3.
        const float fade = count == 0 ? 0.f : std::min(1.f, t * 8.f) * (t > 0.9f ? (1.f - t) * 10.f : 1.f);
        background->SetColor(background->GetColor().WithAlpha(BackgroundAlpha * fade));
    }
}

void UIWidgetDailyBonusesFX::Prepare(const IDailyBonusesService& service, const DailyBonusSpritesConfig& sprites) {
    // Cleared along with the stop, so a leftover end event from an interrupted effect is ignored
    // by OnEffectEnded.
    _isPlaying = false;
    if (Engine::UIImage* background = _background.Get()) background->SetRaycastTarget(false);
    if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger("Stop");
    // Once the day is claimed the pictures stay as they were last prepared, so an effect played
    // after the claim still shows the right ones.
    if (service.IsCurrentDayBonusClaimed()) return;
    const int32_t day = service.CurrentActiveBonusDay();
    std::vector<DailyBonusesType> types;
    int32_t count = 1;
    if (day < DailyBonusesSaveData::MaxDayNumber) {
        const auto& days = service.DaysDescription();
        // Days count from 1 and the list from 0, so day 4 reads entry 3. A day outside the list
        // leaves the types empty.
        if (day >= 1 && static_cast<size_t>(day) <= days.size()) types.push_back(days[static_cast<size_t>(day - 1)].Bonus.BonusType);
    } else {
        count = 3;
        for (const BonusDescription& bonus : service.LastDayBonuses().Bonuses) types.push_back(bonus.BonusType);
    }
    for (const auto& handle : _animationElements)
        if (UIWidgetDailyBonusesFXAnimationElement* element = handle.Get())
            if (element->BonusesCount() == count) element->SetIcons(types, sprites);
}

// Expects 1 or 3, the counts that have a state. Touches stay blocked until the end event arrives.
void UIWidgetDailyBonusesFX::Play(int32_t count) {
    _isPlaying = true;
    if (Engine::UIImage* background = _background.Get()) background->SetRaycastTarget(true);
    if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger("Play_" + std::to_string(count));
    Engine::Routines::Start(CoPlaySounds(count), {}, GetGameObject());
}

Engine::Routine UIWidgetDailyBonusesFX::CoPlaySounds(int32_t count) {
    // The first sound plays at once and the wait comes before each later one, so three sounds take
    // two intervals.
    for (int32_t i = 0; i < count; ++i) {
        if (i > 0) co_await Engine::WaitForSeconds{SoundInterval};
        ServiceLocator::Resolve<ISoundService>()->PlayOneShot(UnlockSound);
    }
}

void UIWidgetDailyBonusesFX::OnEffectEnded() {
    if (!_isPlaying) return;
    // Reset before the listeners run, so one that calls Play again does not have its new state
    // overwritten here.
    _isPlaying = false;
    if (Engine::UIImage* background = _background.Get()) background->SetRaycastTarget(false);
    _onClaimEffectCompleted.Invoke();
}

void UIWidgetDailyBonusesFX::OnDestroy() {
    // Ends the subscription to the animator's end event together with this component.
    _endListener.Reset();
}

void UIWidgetDailyBonusesFX::DumpFields(nlohmann::json& fields) const {
    fields["IsPlaying"] = _isPlaying;
    if (const Engine::Animator* animator = _animator.Get()) fields["State"] = animator->CurrentState();
    if (const Engine::UIImage* background = _background.Get()) fields["BlocksTouches"] = background->RaycastTarget();
}

}  // namespace Woolvane
