/*
 * Plays the gift part of the win panel as one long coroutine: either an object picture filling up,
 * or a box that opens and gives a prize. SetData stops whatever was running and starts CoShow,
 * which hands over to CoObject or CoGift. These pause on _mainButtonPressed, which AsyncShowAds
 * raises after a rewarded video, and grant the object or prize once the pause ends. The block does
 * not close itself: OnContinuePressed sends a message that the panel may close, and a timer sends
 * the same message if the player does nothing. CancelAndResetProcesses is the common stop for
 * routines, tweens and the prize.
 */
#include "ui/win/UIWidgetGift.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Tween.h"
#include "framework/MessageExt.h"
#include "framework/PrefsTransaction.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "framework/UIMessages.h"
#include "framework/services/IAppFlow.h"
#include "framework/services/ISoundService.h"
#include "framework/services/IVibrationManager.h"
#include "meta/gifts/ObjectManager.h"
#include "meta/keychest/UIWidgetChest.h"
#include "meta/sound/SoundKeys.h"
#include "ui/store/StoreManager.h"
#include "ui/store/StoreUtility.h"

namespace Woolvane {
namespace {

constexpr float CountSeconds = 1.f;
constexpr float CountDelaySeconds = 0.25f;
// Measured from the start of the count, not its end: 1.75 s less the 1 s count leaves the full
// picture standing for 0.75 s before the complete animation.
constexpr float CompleteWaitSeconds = 1.75f;
constexpr float GetItWaitSeconds = 1.f;
constexpr float GiftOpenSoundDelaySeconds = 0.45f;
// Shared by the number tween and the picture tween, so one KillById stops both.
constexpr const char* FillTweenId = "UIWidgetGift.Fill";

void Play(std::string_view sound) { ServiceLocator::Resolve<ISoundService>()->PlayOneShot(sound); }

bool IsObjectKind(WinType type) {
    return type == WinType::ObjectFilling || type == WinType::ObjectFillingComplete ||
           type == WinType::ObjectFillingCompleteWithAd;
}

// Whether opening the box can give the prepared rope: it is still locked.
bool CanGrantLastGift() {
    const ItemSettingsPtr gift = StoreManager::LastGift();
    return gift && StoreUtility::IsLocked(*gift);
}

// Calls OnContinuePressed directly and does not raise _mainButtonPressed. The show routine
// therefore stays at its wait until CancelAndResetProcesses stops it. The handle is checked after
// the delay because the block may be gone by then.
Engine::Routine CoAutoClose(float delay, Engine::Handle<UIWidgetGift> gift) {
    co_await Engine::WaitForSeconds{delay};
    if (UIWidgetGift* g = gift.Get()) g->OnContinuePressed();
}

// The view is read after the wait, so the text behind it must outlive the delay: pass a constant,
// not a temporary string.
Engine::Routine CoPlayAfter(float delay, std::string_view sound) {
    co_await Engine::WaitForSeconds{delay};
    Play(sound);
}

}  // namespace

void UIWidgetGift::SetParts(const Parts& p) {
    _textFillPercentage = p.textFillPercentage;
    _glowFullFill = p.glowFullFill;
    _anim = p.anim;
    _controller = p.controller;
    _mainButtonWithAdsAvailability = p.mainButtonWithAdsAvailability;
    _objFullGo = p.objFullGo;
    _imageFill = p.imageFill;
    _imageBack = p.imageBack;
    _objAnimator = p.objAnimator;
    _giftFullGo = p.giftFullGo;
    _imageGift = p.imageGift;
    _prize = p.prize;
    _prizeRope = p.prizeRope;
    _prizeSteps = p.prizeSteps;
    _prizeMoney = p.prizeMoney;
    // The resting place is read here, so the prize must stand where the scene put it when SetParts
    // is called. ShowPrize moves it, and reading the position later could store a point halfway
    // up.
    if (p.prize) _prizeRest = p.prize->GetTransform().LocalPosition();
}

// Gives a placement for the two kinds that need a video. For other kinds it is empty, and CoShow
// then clears the placement from the main button.
std::string UIWidgetGift::GetAdsPlacement(WinType type) {
    if (type == WinType::ObjectFillingCompleteWithAd) return "get_object";
    if (type == WinType::GiftWithAd) return "get_surprisebox";
    return {};
}

void UIWidgetGift::SetData(const std::shared_ptr<IDataProvider>& data) {
    auto gift = std::dynamic_pointer_cast<const UIGiftData>(data);
    // Data of another type, or null, is ignored before anything is stopped, so a show in progress
    // goes on.
    if (!gift) return;
    CancelAndResetProcesses();
    Engine::Routines::Start(CoShow(std::move(gift)), TagWinScreen);
}

void UIWidgetGift::SetPercentText(int32_t value) {
    // Kept even without a text object, as DumpFields reports it.
    _shownPercent = value;
    if (Engine::Text* text = _textFillPercentage.Get()) text->SetText(std::to_string(value) + "%");
}

void UIWidgetGift::Trigger(const Engine::Handle<Engine::Animator>& animator, const char* trigger) {
    if (Engine::Animator* a = animator.Get()) a->SetTrigger(trigger);
}

// Started under its own tag, apart from the show routine, so it keeps counting after the routine
// that started it has returned.
void UIWidgetGift::StartAutoClose(float delay) {
    Engine::Routines::Start(CoAutoClose(delay, Engine::Handle<UIWidgetGift>(this)), TagAutoClose);
}

Engine::Routine UIWidgetGift::CoWaitForMainButton() {
    co_await Engine::WaitUntil([this] { return _mainButtonPressed; });
    // Cleared once used, so one press answers one wait. A press made before the wait begins is
    // still set and lets it pass at once.
    _mainButtonPressed = false;
}

// Holds the shared pointer for the whole show. CoObject and CoGift take the data by reference and
// are awaited from here, so the reference stays valid through their waits.
Engine::Routine UIWidgetGift::CoShow(std::shared_ptr<const UIGiftData> data) {
    _currentWinType = data->Type;
    if (UIWidgetAdsAvailability* availability = _mainButtonWithAdsAvailability.Get()) {
        const std::string placement = GetAdsPlacement(data->Type);
        if (placement.empty())
            availability->ClearAdsPlacement();
        else
            availability->SetupAdsPlacement(placement);
    }
    // The cast cuts off the fraction: 0.335 becomes 33 and 0.999 becomes 99. CoObject compares the
    // target with 100 before it unlocks, so a nearly full object is not granted.
    const auto from = static_cast<int32_t>(data->FillFrom * 100.f);
    const auto to = static_cast<int32_t>(data->FillTo * 100.f);
    // Drops a press left over from an earlier show, which would otherwise answer the first wait of
    // this one.
    _mainButtonPressed = false;
    // The test relies on the order of the WinType values: a kind placed outside this span is taken
    // as unknown and closes at once.
    if (data->Type < WinType::ObjectFilling || data->Type > WinType::GiftWithAd) {
        // Nothing to show; the win sequence must not wait for a block that never ends.
        std::string line = "Gift block: unknown kind ";
        line += std::to_string(static_cast<int32_t>(data->Type));
        line += "; nothing to show, the win panel may close";
        Engine::Log::Warning(line);
        OnContinuePressed();
        co_return;
    }
    if (IsObjectKind(data->Type))
        co_await CoObject(*data, from, to);
    else
        co_await CoGift(*data);
}

// Sets the starting picture and number, counts both up to the target, then splits by kind. A plain
// filling waits to be closed, while a completed object waits for a press, is granted and plays its
// get-it animation.
Engine::Routine UIWidgetGift::CoObject(const UIGiftData& data, int32_t from, int32_t to) {
    if (Engine::GameObject* o = _objFullGo.Get()) o->SetActive(true);
    if (KnitObjectGraphic* fill = _imageFill.Get()) {
        fill->SetSprite(data.MainSprite);
        fill->SetFillAmount(data.FillFrom);
    }
    if (Engine::UIImage* back = _imageBack.Get()) back->SetSprite(data.AdditionalSprite);
    UIWidgetGiftElementsController* controller = _controller.Get();
    // Both complete kinds begin with the same controller state. The video kind is told apart
    // later, when the Mid state is set with the real type.
    if (controller)
        controller->SetState(data.Type == WinType::ObjectFilling ? WinType::ObjectFilling : WinType::ObjectFillingComplete,
                             GiftElementsState::Start);
    if (Engine::GameObject* g = _giftFullGo.Get()) g->SetActive(false);
    SetPercentText(from);
    co_await Engine::WaitForSeconds{CountDelaySeconds};

    // The tweens run outside this coroutine, so their callbacks hold handles and check them on
    // each step instead of relying on this or the raw fill pointer.
    Engine::Handle<UIWidgetGift> self(this);
    Engine::Tweens::ToInt(from, to, CountSeconds,
                          [self](int value) {
                              if (UIWidgetGift* g = self.Get()) g->SetPercentText(value);
                          })
        .SetEase(Engine::Ease::OutQuad)
        .SetId(FillTweenId);
    if (KnitObjectGraphic* fill = _imageFill.Get()) {
        Engine::Handle<KnitObjectGraphic> target(fill);
        // Same duration, ease and id as the number tween, so the picture and the percentage move
        // together and stop together.
        Engine::Tweens::To([target] { return target ? target->FillAmount() : 0.f; },
                           [target](float v) {
                               if (target) target->SetFillAmount(v);
                           },
                           data.FillTo, CountSeconds)
            .SetEase(Engine::Ease::OutQuad)
            .SetId(FillTweenId);
    }
    Play(SoundKeys::ITEM_LOADING);

    if (data.Type == WinType::ObjectFilling) {
        // The controller is looked up again after a wait, here and further down, because it may
        // have been destroyed in the meantime.
        if (controller = _controller.Get(); controller) controller->SetState(WinType::ObjectFilling, GiftElementsState::End);
        StartAutoClose(_autoCloseDelayInSec);
        co_await CoWaitForMainButton();
        OnContinuePressed();
        co_return;
    }

    co_await Engine::WaitForSeconds{CompleteWaitSeconds};
    if (controller = _controller.Get(); controller) controller->HidePercentsWithDelay();
    Trigger(_objAnimator, TriggerComplete);
    Play(SoundKeys::COMPLETELY_COLLECTED_ITEM);
    co_await Engine::WaitForSeconds{GetItWaitSeconds};
    if (controller = _controller.Get(); controller) controller->SetState(data.Type, GiftElementsState::Mid);
    // For the video kind, AsyncShowAds raises the flag when the video rewards. A video that does
    // not reward leaves the routine waiting here, with nothing granted.
    co_await Engine::WaitUntil([this] { return _mainButtonPressed; });
    const bool isForAds = data.Type == WinType::ObjectFillingCompleteWithAd;
    if (to == 100) {
        // Without an object manager the failure is logged and the show still runs to its end, so
        // the win panel is not left waiting.
        if (ObjectManager* objects = ServiceLocator::TryResolve<ObjectManager>())
            objects->UnlockTargetObj(data.Level, isForAds);
        else
            Engine::Log::Error("Gift block: no object manager; the object is not granted");
    }
    _mainButtonPressed = false;
    controller = _controller.Get();
    // Without a video the press has already been made, so this branch does not wait for another
    // and leaves the closing to the timer.
    if (!isForAds) {
        if (controller) controller->SetState(WinType::ObjectFillingComplete, GiftElementsState::SkipContinue);
        Trigger(_objAnimator, TriggerGetIt);
        Play(SoundKeys::UNLOCKED_THE_ITEM);
        StartAutoClose(_autoCloseDelayInSec);
        co_return;
    }
    if (controller) controller->SetState(WinType::ObjectFillingCompleteWithAd, GiftElementsState::End);
    Trigger(_objAnimator, TriggerGetIt);
    Play(SoundKeys::UNLOCKED_THE_ITEM);
    StartAutoClose(_autoCloseDelayInSec);
    // The video kind ends with a second press on the main button, or with the timer, whichever
    // comes first.
    co_await CoWaitForMainButton();
    OnContinuePressed();
}

// Shows one of three prizes; a type that is neither undo steps nor money counts as a rope. The
// rope id is recorded for a rope and is -1 otherwise.
void UIWidgetGift::ShowPrize(GiftType gift, int32_t ropeId) {
    _shownPrize = gift == GiftType::Rollbacks ? "Rollbacks" : gift == GiftType::Money ? "Money" : "Rope";
    _shownPrizeRopeId = _shownPrize == "Rope" ? ropeId : -1;
    if (Engine::GameObject* steps = _prizeSteps.Get()) steps->SetActive(gift == GiftType::Rollbacks);
    if (Engine::GameObject* money = _prizeMoney.Get()) money->SetActive(gift == GiftType::Money);
    if (Engine::Graphic* rope = _prizeRope.Get()) {
        rope->GetGameObject()->SetActive(_shownPrize == "Rope");
        rope->SetColor(RopeYarnColor(ropeId));
    }
    Engine::GameObject* prize = _prize.Get();
    if (!prize) return;
    Engine::Transform& transform = prize->GetTransform();
    // An older rise still running on this transform would pull against the new one, so it is
    // stopped before the start position and scale are set.
    Engine::Tweens::Kill(&transform);
    // From low in the box up into its mouth, growing as it comes.
    transform.SetLocalPosition({_prizeRest.x, _prizeRest.y - PrizeRiseHeight, _prizeRest.z});
    // Zero width and height keep the prize unseen during the rise delay, although the object is
    // already active. Both are set before activation, so it does not flash at its old place.
    transform.SetLocalScale({0.f, 0.f, 1.f});
    prize->SetActive(true);
    Engine::Tweens::LocalMove(transform, _prizeRest, PrizeRiseDuration).SetEase(Engine::Ease::OutBack).SetDelay(PrizeRiseDelay);
    Engine::Tweens::LocalScale(transform, 1.f, PrizeRiseDuration).SetEase(Engine::Ease::OutBack).SetDelay(PrizeRiseDelay);
}

// Resets the recorded prize to none and stops its tweens. The transform stays where they left it,
// which does no harm because ShowPrize starts again from _prizeRest.
void UIWidgetGift::HidePrize() {
    _shownPrize.clear();
    _shownPrizeRopeId = -1;
    if (Engine::GameObject* prize = _prize.Get()) {
        Engine::Tweens::Kill(&prize->GetTransform());
        prize->SetActive(false);
    }
}

// Shows the closed box, waits for the press, then opens it and settles its content. For a box with
// a video, AsyncShowAds supplies the press after the reward.
Engine::Routine UIWidgetGift::CoGift(const UIGiftData& data) {
    HidePrize();
    if (Engine::UIImage* image = _imageGift.Get()) image->SetSprite(data.MainSprite);
    if (Engine::GameObject* o = _objFullGo.Get()) o->SetActive(false);
    if (UIWidgetGiftElementsController* controller = _controller.Get())
        controller->SetState(data.Type, GiftElementsState::Mid);
    if (Engine::GameObject* g = _giftFullGo.Get()) g->SetActive(true);
    Play(SoundKeys::GIFT_GIVEN);
    co_await CoWaitForMainButton();

    if (Engine::Animator* anim = _anim.Get()) {
        anim->Rebind();
        anim->Advance(0);
        anim->SetTrigger(TriggerOpenBox);
    }
    // Has its own tag, so that CancelAndResetProcesses can still silence the sound if the block
    // goes away within the 0.45 s.
    Engine::Routines::Start(CoPlayAfter(GiftOpenSoundDelaySeconds, SoundKeys::GIFT_OPEN), TagGiftOpenSound);
    // The count of opened boxes and the box's content reach the disk together.
    PrefsTransaction transaction;
    // Nothing from here to Commit suspends the coroutine, so it cannot be stopped with the box
    // counted and the content not given. Keep co_await out of this stretch.
    Saves::GiftShownCount().Add(1);

    UIWidgetGiftElementsController* controller = _controller.Get();
    // Without a controller the amounts come from a default Settings. That is a temporary, and
    // binding it to the const reference keeps it alive to the end of the coroutine.
    const auto& settings = controller ? controller->GetSettings() : UIWidgetGiftElementsController::Settings{};
    GiftType gift = data.GiftType;
    // The type is changed before the branches below, so a rope that is missing or already unlocked
    // goes through the normal undo-step branch and the box is not empty.
    if (gift != GiftType::Rollbacks && gift != GiftType::Money && !CanGrantLastGift()) {
        Engine::Log::Info("Gift block: the rope of the box cannot be granted; undo steps instead");
        gift = GiftType::Rollbacks;
    }
    if (gift == GiftType::Rollbacks) {
        // The last argument differs by content: 2 for undo steps, 1 for money, 0 for a rope. The
        // end state is set with WinType::Gift for the video box too.
        if (controller) controller->SetState(WinType::Gift, GiftElementsState::End, 2);
        Saves::RollbacksCount().Add(settings.RollbacksBonus);
        ShowPrize(gift, -1);
    } else if (gift == GiftType::Money) {
        if (controller) controller->SetState(WinType::Gift, GiftElementsState::End, 1);
        Saves::HardCurrency().Add(settings.MoneyInGift);
        ShowPrize(gift, -1);
    } else {
        if (controller) controller->SetState(WinType::Gift, GiftElementsState::End, 0);
        // Taken before the unlock, so the id shown belongs to the rope this box gave, whatever
        // LastGift returns afterwards.
        const ItemSettingsPtr rope = StoreManager::LastGift();
        StoreManager::UnlockLastGift(data.Type == WinType::GiftWithAd);
        ShowPrize(gift, rope ? rope->intId() : -1);
    }
    // Committed before the closing wait, so the prize is already stored if the panel is closed or
    // the block disabled while it is on show.
    transaction.Commit();
    StartAutoClose(GiftAutoCloseDelayInSec);
    co_await CoWaitForMainButton();
    OnContinuePressed();
}

void UIWidgetGift::OnWatchAdPressed() {
    AsyncShowAds();
}

// Turns a rewarded video into a main button press. It grants nothing itself: the show routine,
// waiting on the flag, does that when it resumes.
Engine::Task<void> UIWidgetGift::AsyncShowAds() {
    co_await Engine::BindTo(*this);
    const std::string placement = GetAdsPlacement(_currentWinType);
    if (_currentWinType == WinType::ObjectFillingCompleteWithAd)
        ServiceLocator::Resolve<IVibrationManager>()->Vibrate(VibrationConfigType::NormalImpact);
    else if (_currentWinType == WinType::GiftWithAd)
        ServiceLocator::Resolve<IVibrationManager>()->Vibrate(VibrationConfigType::LightImpact);
    IAppFlow* flow = ServiceLocator::TryResolve<IAppFlow>();
    if (!flow) {
        Engine::Log::Warning("Gift block: no application flow to show the video");
        co_return;
    }
    const RewardAdsAns answer = co_await flow->AsyncShowRewarded(placement);
    // Without a reward the flag keeps its value, so the offer stays up and the video can be asked
    // for again.
    if (answer.IsRewarded) _mainButtonPressed = true;
}

// Declines the offer. The flag is cleared first, so the waiting show routine does not resume and
// grant, and then the panel is told it may close.
void UIWidgetGift::OnLoseItPressed() {
    _mainButtonPressed = false;
    OnContinuePressed();
}

// The common exit for the button, the timer, a declined offer and an unknown kind.
void UIWidgetGift::OnContinuePressed() { MessageExt::DispatchMessage(this, UIMessages::MessageUIWinPanelIsReadyToBeClosed{}); }

// Runs before a new show and when the block is disabled or destroyed. A routine or tween added to
// the show must be stopped here too, or it would run on into the next one. The prize's tweens have
// no id and are stopped through HidePrize.
void UIWidgetGift::CancelAndResetProcesses() {
    if (UIWidgetGiftElementsController* controller = _controller.Get()) controller->CancelAndResetProcesses();
    Engine::Routines::Stop(TagGiftOpenSound);
    Engine::Routines::Stop(TagAutoClose);
    Engine::Routines::Stop(TagWinScreen);
    Engine::Tweens::KillById(FillTweenId);
    HidePrize();
}

void UIWidgetGift::OnEnable() {
    // The glow starts white and fully transparent whenever the block is enabled, whatever alpha it
    // had before.
    if (Engine::UIImage* glow = _glowFullFill.Get()) glow->SetColor(Engine::Color::White().WithAlpha(0.f));
}

void UIWidgetGift::OnDisable() { CancelAndResetProcesses(); }

void UIWidgetGift::OnDestroy() { CancelAndResetProcesses(); }

void UIWidgetGift::DumpFields(nlohmann::json& fields) const {
    fields["winType"] = static_cast<int32_t>(_currentWinType);
    fields["percent"] = _shownPercent;
    fields["mainButtonPressed"] = _mainButtonPressed;
    // Empty with a rope id of -1 while no prize is shown.
    fields["prize"] = _shownPrize;
    fields["prizeRopeId"] = _shownPrizeRopeId;
}

}  // namespace Woolvane
