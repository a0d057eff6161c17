/*
 * Switches the undo button between two looks, a counter and a video badge, from the stock count
 * and whether there is a move to undo. UpdateView is the one place that changes the look; OnEnable
 * feeds it from the module and Handle from messages. Parts are kept as handles and tested at each
 * use, so a part that is not set is skipped.
 */
#include "ui/game/UIWidgetRollback.h"

#include <string>

#include <nlohmann/json.hpp>

#include "framework/MessageExt.h"
#include "framework/ServiceLocator.h"
#include "framework/UIWidgetAdsAvailability.h"
#include "gameplay/modules/StepRollbackModule.h"
#include "kit/UIWidgetButtonWrapper.h"

namespace Woolvane {

void UIWidgetRollback::SetParts(const Parts& parts) {
    _buttonRollback = parts.buttonRollback;
    _textCounter = parts.textCounter;
    _contentCounter = parts.contentCounter;
    _counterUnderlay = parts.counterUnderlay;
    _contentAds = parts.contentAds;
    _underlayActive = parts.underlayActive;
    _underlayInactive = parts.underlayInactive;
    _colorCounterTextActive = parts.colorCounterTextActive;
    _colorCounterTextInactive = parts.colorCounterTextInactive;
    // On the button itself: the wrapper stays locked while the counter shows.
    if (Engine::Button* button = parts.buttonRollback ? parts.buttonRollback->TargetButton() : nullptr) {
        const Engine::Handle<UIWidgetRollback> self(this);
        _clickListener = button->OnClick().Subscribe([self] {
            if (self) self->OnClickedRollback();
        });
    }
}

// A count of 3 with no move to undo shows "3" in the inactive colours on a button that can't be
// pressed; a count of 0 shows the video badge whatever hasStepsBack says.
void UIWidgetRollback::UpdateView(int count, bool hasStepsBack) {
    UIWidgetAdsAvailability* availability = _widgetAdsAvailability.Get();
    if (count <= 0) {
        if (Engine::GameObject* counter = _contentCounter.Get()) counter->SetActive(false);
        if (Engine::GameObject* ads = _contentAds.Get()) ads->SetActive(true);
        // The lock left by the counter look comes off before the availability widget is switched
        // on, so that this widget can set the button's state from then on.
        if (UIWidgetButtonWrapper* wrapper = _buttonRollback.Get()) wrapper->Lock(false);
        if (availability) availability->SetEnabled(true);
        return;
    }
    if (Engine::Text* text = _textCounter.Get()) {
        text->GetGameObject()->SetActive(true);
        text->SetText(std::to_string(count));
        text->SetColor(hasStepsBack ? _colorCounterTextActive : _colorCounterTextInactive);
    }
    if (Engine::GameObject* counter = _contentCounter.Get()) counter->SetActive(true);
    if (Engine::Graphic* underlay = _counterUnderlay.Get())
        underlay->SetColor(hasStepsBack ? _underlayActive : _underlayInactive);
    if (Engine::GameObject* ads = _contentAds.Get()) ads->SetActive(false);
    if (UIWidgetButtonWrapper* wrapper = _buttonRollback.Get()) {
        // The state is set first and the lock put on after it, which holds the button at
        // hasStepsBack until the next update.
        wrapper->SetInteractable(hasStepsBack, true);
        wrapper->Lock(true);
    }
    if (availability) availability->SetEnabled(false);
}

// Both looks share this call; the module decides between undoing and offering the video. It counts
// on the module being registered, that is, on a running level.
void UIWidgetRollback::OnClickedRollback() { ServiceLocator::Resolve<StepRollbackModule>()->TryPerformRollback(); }

void UIWidgetRollback::Handle(const Gameplay::GpMessageRollbacksStateUpdated& message) {
    UpdateView(message.CurrentCount, message.HasStepsBack);
}

void UIWidgetRollback::Awake() {
    if (auto* availability = GetGameObject()->GetComponent<UIWidgetAdsAvailability>()) {
        availability->SetupAdsPlacement(StepRollbackModule::RewardedPlacement);
        _widgetAdsAvailability = availability;
    }
}

void UIWidgetRollback::OnEnable() {
    // The stock count is static, but whether there is a move to undo belongs to the module of the
    // running level, so without one the view is left alone.
    if (const StepRollbackModule* module = ServiceLocator::TryResolve<StepRollbackModule>())
        UpdateView(StepRollbackModule::CurrentRollbacksCount(), module->HasStepsBack());
    MessageExt::RegisterHandler<Gameplay::GpMessageRollbacksStateUpdated>(this);
}

void UIWidgetRollback::OnDisable() { MessageExt::UnRegisterHandler<Gameplay::GpMessageRollbacksStateUpdated>(this); }

void UIWidgetRollback::DumpFields(nlohmann::json& fields) const {
    const Engine::Text* text = _textCounter.Get();
    // The text is not cleared when the stock runs out: going from 1 to 0 leaves "1" here while
    // videoBadge turns true, so read the two together.
    fields["counter"] = text ? text->GetText() : "";
    const Engine::GameObject* ads = _contentAds.Get();
    fields["videoBadge"] = ads && ads->ActiveSelf();
}

}  // namespace Woolvane
