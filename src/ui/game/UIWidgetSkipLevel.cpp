/*
 * Shows or hides the skip button and keeps the rewarded-availability widget in step with it.
 * OnEnable asks the skip service and places the button without motion; later messages can only
 * bring it in, with a slide. All showing and hiding of the content goes through ShowSkipContent.
 */
#include "ui/game/UIWidgetSkipLevel.h"

#include <nlohmann/json.hpp>

#include "engine/Ease.h"
#include "engine/Tween.h"
#include "framework/MessageExt.h"
#include "framework/ServiceLocator.h"
#include "framework/UIWidgetAdsAvailability.h"
#include "framework/services/ISkipLevelService.h"
#include "kit/UIWidgetButtonWrapper.h"

namespace Woolvane {
namespace {

constexpr const char* RewardedPlacement = "skip_level";

}  // namespace

// Needs the content object; without it nothing changes, the availability widget included. Without
// a hidden spot the button appears in place even when a slide is asked for, and without a shown
// spot it appears wherever it stands.
void UIWidgetSkipLevel::ShowSkipContent(bool status, bool isInstant) {
    Engine::GameObject* content = _goContentSkip.Get();
    if (!content) return;
    Engine::Transform& transform = content->GetTransform();
    if (status) {
        const Engine::GameObject* shown = _trSpotShown.Get();
        const Engine::GameObject* hidden = _trSpotHidden.Get();
        if (isInstant || !hidden) {
            if (shown) transform.SetPosition(shown->GetTransform().Position());
        } else if (shown) {
            // The button is put at the hidden spot before it is switched on below, so it is not
            // seen at its old place first.
            transform.SetPosition(hidden->GetTransform().Position());
            Engine::Tweens::Move(transform, shown->GetTransform().Position(), SlideDuration).SetEase(Engine::Ease::OutSine);
        }
    }
    content->SetActive(status);
    if (UIWidgetAdsAvailability* availability = _widgetAdsAvailability.Get()) availability->SetEnabled(status);
}

void UIWidgetSkipLevel::SetButton(Engine::Button* button) {
    const Engine::Handle<UIWidgetSkipLevel> self(this);
    _clickListener = UIWidgetButtonWrapper::ListenOnClick(button, [self] {
        if (self) self->OnClickedSkipLevel();
    });
}

void UIWidgetSkipLevel::OnClickedSkipLevel() { ServiceLocator::Resolve<ISkipLevelService>()->TrySkipLevel(); }

void UIWidgetSkipLevel::Handle(const SkipLevel::MessageSkipLevelIsEnabled& message) {
    const Engine::GameObject* content = _goContentSkip.Get();
    // An offer repeated while the button already shows is ignored; otherwise the slide would start
    // over from the hidden spot.
    if (message.IsAfterRestart || !content || content->ActiveSelf()) return;
    ShowSkipContent(true, false);
}

void UIWidgetSkipLevel::Awake() {
    if (auto* availability = GetGameObject()->GetComponent<UIWidgetAdsAvailability>()) {
        availability->SetupAdsPlacement(RewardedPlacement);
        _widgetAdsAvailability = availability;
    }
}

void UIWidgetSkipLevel::OnEnable() {
    ShowSkipContent(ServiceLocator::Resolve<ISkipLevelService>()->IsSkipEnabled(), true);
    MessageExt::RegisterHandler<SkipLevel::MessageSkipLevelIsEnabled>(this);
}

void UIWidgetSkipLevel::OnDisable() {
    // Stops a slide that is still running, which may leave the button halfway. The next OnEnable
    // puts it straight at the shown spot if the skip is still offered.
    if (Engine::GameObject* content = _goContentSkip.Get()) Engine::Tweens::Kill(&content->GetTransform());
    MessageExt::UnRegisterHandler<SkipLevel::MessageSkipLevelIsEnabled>(this);
}

void UIWidgetSkipLevel::DumpFields(nlohmann::json& fields) const {
    const Engine::GameObject* content = _goContentSkip.Get();
    fields["shown"] = content && content->ActiveSelf();
}

}  // namespace Woolvane
