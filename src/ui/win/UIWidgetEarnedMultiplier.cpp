/*
 * Drives one multiplier offer from setup to result. SetParts wires the scene objects once, then
 * Resolve caches the caller's amounts and container, labels the roulette and starts it rolling. A
 * button press goes through Multiply, which fixes the sector, into the coroutine
 * AsyncApplyMultiplier, which waits for the video if there is one, grants and plays the counters.
 * Two flags tie the paths together: _isMultiplyRunning blocks a second press, and _isSkipRequested
 * keeps a skip for the coroutine to look at. The caller learns the outcome from _resolveResult,
 * which is written last on the skip and normal grant paths.
 */
#include "ui/win/UIWidgetEarnedMultiplier.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/ScopedFlag.h"
#include "engine/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/PrefsTransaction.h"
#include "framework/Saves.h"
#include "framework/UIWidgetAdsAvailability.h"
#include "framework/ServiceLocator.h"
#include "framework/services/IAppFlow.h"
#include "framework/services/ISoundService.h"
#include "framework/services/IVibrationManager.h"
#include "framework/services/VibrationConfigType.h"
#include "meta/metaknit/CurrencyRopesConfig.h"
#include "kit/UIUtility.h"

namespace Woolvane {
namespace {

// The effect image starts at 2.25 times its size and settles at 1.35 within 0.75 s, so it stays
// larger than normal after the pop.
constexpr float EffectStartScale = 2.25f;
constexpr float EffectDuration = 0.75f;
constexpr float EffectEndScale = 1.35f;

}  // namespace

// Rounds twice: first the product to a whole number, then that to a multiple of 5. With X1.5, 15
// gives 22.5, which ties to the even 22, then 22 / 5 = 4.4 goes to 4 and the result is 20. With
// 25, 37.5 becomes 38, 7.6 goes to 8 and the result is 40.
int UIWidgetEarnedMultiplier::WidgetMultiplier::GetMultipliedValue(int value) const {
    const float product = _multiplierValue * static_cast<float>(value);
    const float whole = std::nearbyint(product);  // ties to even under the default rounding mode
    // This is whole / 5. As whole has no fraction, the quotient ends in .0, .2, .4, .6 or .8, so
    // the second rounding meets no tie.
    const float fifths = (2.f * whole) / 10.f;
    const int result = 5 * static_cast<int>(std::nearbyint(fifths));
    // Rounding to 5 would take a small amount below itself (1 x 2 gives 0): a multiplier of 1 or
    // more never gives less than it was given, so the whole product stands there.
    if (_multiplierValue >= 1.f && result < value) return static_cast<int>(whole);
    return result;
}

std::string UIWidgetEarnedMultiplier::MultiplierText(float value) {
    std::ostringstream text;
    text << 'X' << value;  // the shortest form: 2 as X2, 1.5 as X1.5
    return text.str();
}

// Takes raw pointers and keeps them as handles, which is why the other methods test Get() before
// touching a part. A part left null is passed over.
void UIWidgetEarnedMultiplier::SetParts(Parts parts) {
    _contentButtons = parts.contentButtons;
    _buttonMultiply = parts.buttonMultiply;
    _buttonMultiplyFree = parts.buttonMultiplyFree;
    _buttonCurve = std::move(parts.buttonCurve);
    _goButtonSkip = parts.goButtonSkip;
    _imageMultiplierEffectGold = parts.imageMultiplierEffectGold;
    _imageMultiplierEffectRopes = parts.imageMultiplierEffectRopes;
    _imageMultiplierEffectLeaderPoints = parts.imageMultiplierEffectLeaderPoints;
    _imageMultiplierCommon = parts.imageMultiplierCommon;
    _widgetMultipliers = std::move(parts.widgetMultipliers);
    _widgetRoulette = parts.widgetRoulette;
    Engine::Handle<UIWidgetEarnedMultiplier> self(this);
    if (Engine::Button* button = _buttonMultiply.Get()) {
        // The rewarded button can be pressed only while its video can be shown.
        if (auto* availability = button->GetGameObject()->GetComponent<UIWidgetAdsAvailability>())
            availability->SetupAdsPlacement(RewardedPlacement);
        // The callback holds a handle and not this, so a press that arrives after the widget is
        // gone finds nothing and does nothing.
        _multiplyDown = button->OnPointerDownEvent().SubscribePersistent([self] {
            if (UIWidgetEarnedMultiplier* m = self.Get()) m->OnPointerDownMultiply();
        });
    }
    if (Engine::Button* button = _buttonMultiplyFree.Get()) {
        _multiplyFreeDown = button->OnPointerDownEvent().SubscribePersistent([self] {
            if (UIWidgetEarnedMultiplier* m = self.Get()) m->OnPointerDownMultiplyFree();
        });
    }
}

// Puts away the effect images and the roulette, which a grant or an open offer may have left
// visible. The stored result and the cached context are not touched, so ResolveResult can still be
// read afterwards.
void UIWidgetEarnedMultiplier::OnDisable() {
    for (const auto& image : {_imageMultiplierEffectGold, _imageMultiplierEffectRopes, _imageMultiplierEffectLeaderPoints,
                              _imageMultiplierCommon})
        if (Engine::Graphic* g = image.Get()) g->GetGameObject()->SetActive(false);
    if (UIWidgetRoulette* roulette = _widgetRoulette.Get()) roulette->Show(false);
}

void UIWidgetEarnedMultiplier::Resolve(ResolveContext context, bool isFreeMultiply, UIWidgetEarnedContainer* container,
                                       std::function<void()> leaderboardPreHandle) {
    // The new context and the reset result come before anything is shown, so a press on the new
    // offer cannot work with the amounts or the outcome of the previous one.
    _cachedWidgetEarnedContainer = container;
    _cachedActionLeaderboardPreHandle = std::move(leaderboardPreHandle);
    _cachedResolveContext = context;
    _resolveResult = ResolveResultType::None;
    _isSkipRequested = false;
    UIWidgetRoulette* roulette = _widgetRoulette.Get();
    if (roulette) {
        const auto& sectors = roulette->Sectors();
        for (const WidgetMultiplier& multiplier : _widgetMultipliers)
            for (int index : multiplier.RouletteSectorIndexes) {
                // Sector numbers are set apart from the roulette itself, so a number outside 0 to
                // size - 1 is logged and passed over instead of indexing past the list. The
                // remaining sectors still get their labels.
                if (index < 0 || index >= static_cast<int>(sectors.size())) {
                    Engine::Log::Error("Earned multiplier: sector " + std::to_string(index) + " is not on the roulette");
                    continue;
                }
                if (Engine::Text* text = sectors[static_cast<size_t>(index)].TextMultiplier.Get())
                    text->SetText(MultiplierText(multiplier.MultiplierValue()));
            }
    }
    if (container) container->ShowUnderlayTip(true);
    if (roulette) {
        roulette->Show(true);
        roulette->StartRoll();
    }
    ShowButtons(true, isFreeMultiply);
}

// With status true, shows one of the two buttons, and starts the skip delay for the rewarded one.
// With status false, isFree is ignored: both buttons are hidden with a duration of 0, and the skip
// link goes with them.
void UIWidgetEarnedMultiplier::ShowButtons(bool status, bool isFree) {
    if (Engine::GameObject* content = _contentButtons.Get()) content->SetActive(status);
    if (!status) {
        for (const auto& handle : {_buttonMultiply, _buttonMultiplyFree})
            if (Engine::Button* button = handle.Get()) UIUtility::ShowButtonWithTween(*button, false, 0.f, _buttonCurve);
        // A delay still counting would bring the link back after the offer has closed, so the
        // routine is stopped before the link is hidden.
        Engine::Routines::Stop(TagMultiplierSkip);
        if (Engine::GameObject* skip = _goButtonSkip.Get()) skip->SetActive(false);
        return;
    }
    Engine::Button* button = isFree ? _buttonMultiplyFree.Get() : _buttonMultiply.Get();
    if (button) UIUtility::ShowButtonWithTween(*button, true, ButtonShowDuration, _buttonCurve);
    if (!isFree) {
        // Stops the wait of an earlier offer, which would otherwise show the link before the new
        // delay has passed. The delay is asked for anew here, so a changed value counts from the
        // next offer on.
        Engine::Routines::Stop(TagMultiplierSkip);
        const float delay = _skipAdDelay ? _skipAdDelay() : 0.f;
        Engine::Routines::Start(CoShowSkip(_goButtonSkip, delay), TagMultiplierSkip, GetGameObject());
    }
}

// Static, with the handle passed by value, so the routine does not depend on the widget while it
// waits. The handle is looked up again after the delay because the link may have been destroyed
// meanwhile.
Engine::Routine UIWidgetEarnedMultiplier::CoShowSkip(Engine::Handle<Engine::GameObject> skip, float delay) {
    if (Engine::GameObject* o = skip.Get()) o->SetActive(false);
    co_await Engine::WaitForSeconds{delay};
    if (Engine::GameObject* o = skip.Get()) o->SetActive(true);
}

void UIWidgetEarnedMultiplier::OnPointerDownMultiply() {
    Engine::Button* button = _buttonMultiply.Get();
    // The press arrives as a pointer-down event, so the button's interactable state is checked
    // here before the multiply starts.
    if (button && button->Interactable()) Multiply(true);
}

void UIWidgetEarnedMultiplier::OnPointerDownMultiplyFree() {
    Engine::Button* button = _buttonMultiplyFree.Get();
    if (button && button->Interactable()) Multiply(false);
}

// Ends the offer without a grant, or leaves a note for a multiply that is under way.
// AsyncApplyMultiplier also calls this itself to carry out a skip that had to wait.
void UIWidgetEarnedMultiplier::OnClickedSkip() {
    if (_isMultiplyRunning) {
        // A multiply under way (its video, or the grant after it) is not given up: the skip
        // counts only if the video ends without a reward.
        _isSkipRequested = true;
        return;
    }
    if (UIWidgetRoulette* roulette = _widgetRoulette.Get()) {
        roulette->StopRoll();
        roulette->Show(false);
    }
    if (UIWidgetEarnedContainer* container = _cachedWidgetEarnedContainer.Get()) container->ShowUnderlayTip(false);
    ShowButtons(false, false);
    // Set last, so a caller that sees Skip finds the roulette, the tip and the buttons already put
    // away.
    _resolveResult = ResolveResultType::Skip;
}

// Turns the stopped pointer into an index in _widgetMultipliers. With sector lists {0, 4}, {1, 3}
// and {2}, sector 3 selects index 1. If two entries name the same sector, the earlier one wins.
void UIWidgetEarnedMultiplier::Multiply(bool isPerAds) {
    if (_isMultiplyRunning) return;
    if (UIWidgetRoulette* roulette = _widgetRoulette.Get()) {
        // The roll is stopped before the sector is read, so the index belongs to the place where
        // the pointer halted.
        roulette->StopRoll();
        const int sector = roulette->SelectedSectorIndex();
        for (size_t i = 0; i < _widgetMultipliers.size(); ++i) {
            const auto& sectors = _widgetMultipliers[i].RouletteSectorIndexes;
            if (std::find(sectors.begin(), sectors.end(), sector) != sectors.end()) {
                _selectedMultiplierIndex = static_cast<int>(i);
                break;
            }
        }
    }
    ServiceLocator::Resolve<ISoundService>()->PlayOneShot("PUSH_BUTTON");
    ServiceLocator::Resolve<IVibrationManager>()->Vibrate(VibrationConfigType::LightImpact);
    AsyncApplyMultiplier(isPerAds);
}

// The order matters: wait for the reward, close the offer, store the grant, then animate. The
// amounts are saved before the first counter moves, so the waits further down affect the display
// and the time of the result, not what the player owns.
Engine::Task<void> UIWidgetEarnedMultiplier::AsyncApplyMultiplier(bool isPerAds) {
    co_await Engine::BindTo(*this);
    _isSkipRequested = false;
    // From the press to the end of the grant: no second multiply, and a skip waits.
    std::optional<Engine::ScopedFlag<UIWidgetEarnedMultiplier>> running;
    // Held in an optional so that it can be released early by hand. On the other ways out it is
    // released when the coroutine ends.
    running.emplace(*this, &UIWidgetEarnedMultiplier::_isMultiplyRunning);
    if (isPerAds) {
        const RewardAdsAns answer = co_await ServiceLocator::Resolve<IAppFlow>()->AsyncShowRewarded(RewardedPlacement);
        if (!answer.IsRewarded) {
            // Nothing granted. A skip pressed meanwhile ends the offer now; otherwise the offer
            // stays and the pointer swings again.
            running.reset();
            // The running flag has to be down by now, or OnClickedSkip would just record the
            // request again and the offer would stay open. The exchange clears the request as it
            // reads it, so it is carried out once.
            if (std::exchange(_isSkipRequested, false)) {
                OnClickedSkip();
            } else if (UIWidgetRoulette* roulette = _widgetRoulette.Get()) {
                roulette->StartRoll();
            }
            co_return;
        }
    }
    // The video has paid: the multiplied amounts are granted whatever was pressed meanwhile.
    _isSkipRequested = false;
    ShowButtons(false, false);
    if (UIWidgetRoulette* roulette = _widgetRoulette.Get()) roulette->Show(false);
    UIWidgetEarnedContainer* container = _cachedWidgetEarnedContainer.Get();
    if (container) container->ShowUnderlayTip(false);
    if (_widgetMultipliers.empty()) {
        Engine::Log::Error("Earned multiplier: no multipliers are set; nothing is multiplied");
        // The result is set here as well, so a caller waiting for it to leave None is not held up
        // by an empty list.
        _resolveResult = ResolveResultType::Multiplied;
        co_return;
    }
    // The clamp needs a list with at least one entry: for an empty one the upper bound would be
    // -1, below the lower bound, which std::clamp does not allow. The check above rules that out.
    const size_t index = static_cast<size_t>(std::clamp<int>(_selectedMultiplierIndex, 0,
                                                             static_cast<int>(_widgetMultipliers.size()) - 1));
    const WidgetMultiplier m = _widgetMultipliers[index];
    // A copy, because the initial amounts are still read after the waits below, and a new Resolve
    // would overwrite the cached ones.
    const ResolveContext context = _cachedResolveContext;

    const int leaderPoints = m.GetMultipliedValue(context.InitialLeaderPoints);
    const int ropes = m.GetMultipliedValue(context.InitialRopes);
    const int money = m.GetMultipliedValue(context.InitialMoney);
    // The three differences are granted at once, in one transaction: the counters below only
    // show them, so a process that ends while they count has all of them or none.
    PrefsTransaction::Run([&] {
        // The initial amounts are already in the saves, so just the increase is added: 100 at X1.5
        // becomes 150 and adds 50. Adding the full product would pay the first 100 twice.
        Saves::LeaderPoints().Add(leaderPoints - context.InitialLeaderPoints);
        CurrencyRopesConfig::AddRopes(ropes - context.InitialRopes);
        Saves::HardCurrency().Add(money - context.InitialMoney);
    });
    // Called after the transaction, so the handler finds the multiplied amounts stored, and before
    // the counters begin. An offer that ends as Skip does not reach it.
    if (_cachedActionLeaderboardPreHandle) _cachedActionLeaderboardPreHandle();

    if (auto* text = dynamic_cast<Engine::Text*>(_imageMultiplierCommon.Get()))
        text->SetText(MultiplierText(m.MultiplierValue()));
    PlayMultiplierEffect(_imageMultiplierCommon.Get(), m.SpriteEffect, EffectEndScale);

    // The container is looked up again before each counter, since it may be destroyed during a
    // wait. Ropes start at once, gold after 0.3 s and leader points after 0.6 s.
    if ((container = _cachedWidgetEarnedContainer.Get())) container->SetEarnedTextRopes(ropes, context.InitialRopes, false);

    co_await Engine::WaitForSeconds{StepDelay};
    if ((container = _cachedWidgetEarnedContainer.Get())) container->SetEarnedTextGold(money, context.InitialMoney, false);

    co_await Engine::WaitForSeconds{StepDelay};
    if ((container = _cachedWidgetEarnedContainer.Get()))
        container->SetEarnedTextLeaderPoints(leaderPoints, context.InitialLeaderPoints, false, CounterDuration);

    // Leaves one more step after the last counter has started, so Multiplied appears about 0.9 s
    // after the first one.
    co_await Engine::WaitForSeconds{StepDelay};
    _resolveResult = ResolveResultType::Multiplied;
}

void UIWidgetEarnedMultiplier::PlayMultiplierEffect(Engine::Graphic* image, const Engine::SpritePtr& sprite,
                                                    float endScale) {
    if (!image) return;
    // The graphic may be a text, as the common one can be. Then, or when there is no sprite, the
    // content stays as it is and just the pop is played.
    if (auto* picture = dynamic_cast<Engine::UIImage*>(image); picture && sprite) picture->SetSprite(sprite);
    image->GetGameObject()->SetActive(true);
    image->SetColor(image->GetColor().WithAlpha(1.f));
    Engine::Transform& t = image->GetTransform();
    t.SetLocalScale({EffectStartScale, EffectStartScale, EffectStartScale});
    // The tween below is filed under the image by SetTarget, so both the image and its transform
    // are cleared. An older tween left running would write the same scale against the new one.
    Engine::Tweens::Kill(image);
    Engine::Tweens::Kill(&t);
    Engine::Tweens::LocalScale(t, endScale, EffectDuration).SetEase(Engine::Ease::OutCubic).SetTarget(image);
}

void UIWidgetEarnedMultiplier::DumpFields(nlohmann::json& fields) const {
    // Written as a number: 0 is None, 1 Multiplied, 2 Skip.
    fields["resolveResult"] = static_cast<int>(_resolveResult);
    fields["selectedMultiplierIndex"] = _selectedMultiplierIndex;
    fields["isMultiplyRunning"] = _isMultiplyRunning;
}

}  // namespace Woolvane
