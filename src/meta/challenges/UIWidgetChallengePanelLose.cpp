/*
 * Offers to continue a lost challenge for a rewarded video, or to leave. SetData takes the
 * challenge type helper from the record, and UpdateOffer draws both the offer's text and its video
 * placement from it. The buttons do not resume or end the game themselves: each dispatches
 * MessageUIChallengeLoseNextActionSelected and leaves the next step to its handler.
 */
#include "meta/challenges/UIWidgetChallengePanelLose.h"

#include <nlohmann/json.hpp>

#include "framework/MessageExt.h"
#include "framework/ServiceLocator.h"
#include "framework/UIMessages.h"
#include "framework/UIWidgetAdsAvailability.h"
#include "framework/services/IAppFlow.h"
#include "framework/services/ISoundService.h"
#include "meta/challenges/UIChallengeLoseData.h"

namespace Woolvane {

using UIMessages::MessageUIChallengeLoseNextActionSelected;
using UIMessages::UIChallengeLoseActionToSelectType;

void UIWidgetChallengePanelLose::SetParts(const Parts& parts) {
    _textExtra = parts.textExtra;
    _widgetAdsAvailabilityAddExtra = parts.widgetAdsAvailabilityAddExtra;
}

void UIWidgetChallengePanelLose::OnEnable() {
    MessageExt::RegisterHandler<Localization::MessageLanguageChanged>(this);
    ServiceLocator::Resolve<ISoundService>()->PlayOneShot(SoundFail);
}

void UIWidgetChallengePanelLose::OnDisable() {
    if (UIWidgetAdsAvailability* availability = _widgetAdsAvailabilityAddExtra.Get()) availability->ClearAdsPlacement();
    MessageExt::UnRegisterHandler<Localization::MessageLanguageChanged>(this);
}

void UIWidgetChallengePanelLose::SetData(const std::shared_ptr<IDataProvider>& data) {
    // The record comes as the general IDataProvider. A null pointer or another kind of record
    // fails the cast, and the earlier helper and offer stay.
    const auto* record = dynamic_cast<const UIChallengeLoseData*>(data.get());
    if (!record) return;
    // Shared ownership keeps the helper alive for later language changes and clicks, even once the
    // record is gone.
    _cachedChallengeTypeHelper = record->ChallengeTypeHelper;
    UpdateOffer();
}

void UIWidgetChallengePanelLose::UpdateOffer() {
    // The helper is null until a record has come, while the language handler is registered in
    // OnEnable whether or not one has.
    if (!_cachedChallengeTypeHelper) return;
    if (Engine::Text* text = _textExtra.Get()) text->SetText(_cachedChallengeTypeHelper->ExtraStringOnLosePanel());
    if (UIWidgetAdsAvailability* availability = _widgetAdsAvailabilityAddExtra.Get())
        availability->SetupAdsPlacement(_cachedChallengeTypeHelper->RewardPlacementOnAddExtra());
}

void UIWidgetChallengePanelLose::Handle(const Localization::MessageLanguageChanged&) { UpdateOffer(); }

Engine::Task<void> UIWidgetChallengePanelLose::AsyncOnClickedContinue() {
    // Ties the flow to the panel's life, since the lines after the video use this. The replay in
    // UIWidgetChallengeItem does the opposite, because it has to outlive its cell.
    co_await Engine::BindTo(*this);
    if (!_cachedChallengeTypeHelper) co_return;
    const RewardAdsAns answer = co_await ServiceLocator::Resolve<IAppFlow>()->AsyncShowRewarded(
        _cachedChallengeTypeHelper->RewardPlacementOnAddExtra());
    // Without a reward nothing is sent, so the offer stands and either button can still be chosen.
    if (answer.IsRewarded)
        MessageExt::DispatchMessage(this, MessageUIChallengeLoseNextActionSelected{
                                              UIChallengeLoseActionToSelectType::ContinueWithBonus});
}

void UIWidgetChallengePanelLose::OnClickedExit() {
    // Needs neither the helper nor a video, so leaving works even if no record came.
    MessageExt::DispatchMessage(this, MessageUIChallengeLoseNextActionSelected{UIChallengeLoseActionToSelectType::Exit});
}

void UIWidgetChallengePanelLose::DumpFields(nlohmann::json& fields) const {
    if (const Engine::Text* text = _textExtra.Get()) fields["TextExtra"] = text->GetText();
    if (const UIWidgetAdsAvailability* availability = _widgetAdsAvailabilityAddExtra.Get())
        fields["Placement"] = availability->AdsPlacement();
}

}  // namespace Woolvane
