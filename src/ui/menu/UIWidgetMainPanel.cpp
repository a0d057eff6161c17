/*
 * Decides which parts of the main menu are visible and runs the knitting tutorial over them.
 * Enabling the panel sets the buttons from the remote switches, the feature services and the panel
 * manager, then announces the carousel background; a config update message repeats the button pass
 * while the panel is enabled. SetData starts the tutorial when its record asks for it. Disabling
 * withdraws the background and the handler and clears the dimming.
 */
#include "ui/menu/UIWidgetMainPanel.h"

#include <nlohmann/json.hpp>

#include "engine/Ease.h"
#include "engine/Tween.h"
#include "framework/FeatureMessages.h"
#include "framework/MessageExt.h"
#include "framework/PanelId.h"
#include "framework/ServiceLocator.h"
#include "framework/UI.h"
#include "framework/UIMainPanelData.h"
#include "framework/services/IMetaKnitService.h"
#include "framework/services/IRemoteConfigSwitches.h"
#include "framework/services/IUIWidgetTutorialPointer.h"
#include "meta/metaknit/MetaKnitService.h"
#include "meta/newchallenges/NewChallengesService.h"

namespace Woolvane {
namespace {

using ColorScheme::MessageColorSchemeShowCarouselBackground;

// An empty handle is skipped, so a part that was not set or is gone does no harm.
void SetActive(const Engine::Handle<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(active);
}

// The feature's screen can be opened: the panel manager holds it or can build it.
bool CanOpen(PanelId id) {
    // Without a UI instance nothing can be opened, and the feature's button stays hidden.
    const UI* ui = UI::Instance();
    return ui && ui->CanOpen(ToNumber(id));
}

bool IsActive(const Engine::Handle<Engine::GameObject>& object) { return object && object->ActiveSelf(); }

}  // namespace

void UIWidgetMainPanel::SetParts(const Parts& parts) {
    _dailyBonusButton = parts.dailyBonusButton;
    _challengesButton = parts.challengesButton;
    _newChallengesButton = parts.newChallengesButton;
    _knitButton = parts.knitButton;
    _cat = parts.cat;
    _carousel = parts.carousel;
    _tutorialOverlay = parts.tutorialOverlay;
    _trButtonKnitTutorialSpot = parts.buttonKnitTutorialSpot;
}

void UIWidgetMainPanel::SetData(const std::shared_ptr<IDataProvider>& data) {
    // Null data and records of another type both give a null pointer here and start no tutorial.
    const auto* record = dynamic_cast<const UIMainPanelData*>(data.get());
    if (record && record->IsShowTutorial) AsyncShowTutorial();
}

void UIWidgetMainPanel::UpdateButtonsAvailability() {
    // Dereferenced unchecked, so the switches must be registered before the panel is enabled. The
    // ladder service below is optional; without it its button is hidden.
    const IRemoteConfigSwitches& switches = *ServiceLocator::Resolve<IRemoteConfigSwitches>();
    const NewModeType mode = switches.GetNewModeType();
    const auto* ladder = ServiceLocator::TryResolve<NewChallengesService>();
    SetActive(_newChallengesButton, (mode == NewModeType::NewChallenge || mode == NewModeType::Together) &&
                                        CanOpen(PanelId::NewChallengesPanel) && ladder && ladder->IsLadderOpen());
    SetActive(_dailyBonusButton, switches.IsDailyBonusesEnabled() && CanOpen(PanelId::DailyBonusesPanel));
    // Together mode hides this button even when challenges are enabled, while NewChallenge mode
    // can show both challenge buttons.
    SetActive(_challengesButton,
              switches.IsChallengesEnabled() && mode != NewModeType::Together && CanOpen(PanelId::ChallengesPanel));
    // The carousel takes the cat's place, so exactly one of them is asked for. It also keeps the
    // knitting button visible when HasSuit is false.
    const bool carousel = IsCarouselShown() && _carousel;
    SetActive(_knitButton, carousel || ServiceLocator::Resolve<IMetaKnitService>()->HasSuit());
    SetActive(_cat, !carousel);
    SetActive(_carousel, carousel);
}

// Counts the suits in the config, not those left to knit. A missing service or an empty config
// brings back the cat.
bool UIWidgetMainPanel::IsCarouselShown() {
    const auto* service = ServiceLocator::TryResolve<MetaKnitService>();
    return service && service->MetaKnitConfig().SuitsCount() > 0;
}

Engine::Task<void> UIWidgetMainPanel::AsyncShowTutorial() {
    co_await Engine::BindTo(*this);
    if (Engine::UIImage* overlay = _tutorialOverlay.Get()) {
        overlay->GetGameObject()->SetActive(true);
        // Finds an earlier fade by the target set below and stops it, so that two fades never
        // drive the same alpha; the new one then starts from 0.
        Engine::Tweens::Kill(overlay);
        overlay->SetColor(overlay->GetColor().WithAlpha(0.f));
        // The tween's functions hold a handle instead of the raw pointer: if the overlay is gone,
        // the getter returns 0 and the setter does nothing.
        Engine::Handle<Engine::UIImage> target(overlay);
        Engine::Tweens::To([target] { return target ? target->GetColor().a : 0.f; },
                           [target](float a) {
                               if (target) target->SetColor(target->GetColor().WithAlpha(a));
                           },
                           TutorialOverlayAlpha, TutorialOverlayFadeTime)
            .SetEase(Engine::Ease::OutQuad)
            .SetTarget(overlay)
            .SetLink(overlay->GetGameObject());
    }
    // The fade is not awaited, so the dimming starts at once even if the tutorial pointer is
    // registered later.
    co_await Engine::WaitUntil{[] { return ServiceLocator::IsRegistered<IUIWidgetTutorialPointer>(); }};
    if (const Engine::RectLayout* spot = _trButtonKnitTutorialSpot.Get())
        ServiceLocator::Resolve<IUIWidgetTutorialPointer>()->Show(*spot);
}

void UIWidgetMainPanel::Handle(const AppMessages::MessageDebugFirebaseConfigUpdated&) { UpdateButtonsAvailability(); }

void UIWidgetMainPanel::OnEnable() {
    UpdateButtonsAvailability();
    MessageExt::RegisterHandler<AppMessages::MessageDebugFirebaseConfigUpdated>(this);
    MessageExt::DispatchMessage(this, MessageColorSchemeShowCarouselBackground{.Status = true});
}

void UIWidgetMainPanel::OnDisable() {
    MessageExt::DispatchMessage(this, MessageColorSchemeShowCarouselBackground{.Status = false});
    MessageExt::UnRegisterHandler<AppMessages::MessageDebugFirebaseConfigUpdated>(this);
    // The panel may be opened again without a tutorial, so the fade is stopped and the overlay
    // hidden here.
    if (Engine::UIImage* overlay = _tutorialOverlay.Get()) {
        Engine::Tweens::Kill(overlay);
        overlay->GetGameObject()->SetActive(false);
    }
}

void UIWidgetMainPanel::DumpFields(nlohmann::json& fields) const {
    fields["dailyBonusButton"] = IsActive(_dailyBonusButton);
    fields["challengesButton"] = IsActive(_challengesButton);
    fields["newChallengesButton"] = IsActive(_newChallengesButton);
    fields["knitButton"] = IsActive(_knitButton);
    fields["carousel"] = IsActive(_carousel);
    fields["tutorialOverlay"] = _tutorialOverlay && _tutorialOverlay->GetGameObject()->ActiveSelf();
}

}  // namespace Woolvane
