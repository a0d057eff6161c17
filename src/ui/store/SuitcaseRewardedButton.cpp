/*
 * Turns a press on a suitcase's button into a request to open it. AsyncOnClickAds raises
 * _onClicked only after a rewarded view, while OnClickOpen and OnClickNoAds raise it at once.
 * OnEnable puts the waiting look back and SetDeactiveState swaps it for the checker; the parts are
 * held as handles, and a missing one is skipped.
 */
#include "ui/store/SuitcaseRewardedButton.h"

#include <nlohmann/json.hpp>

#include "framework/ServiceLocator.h"
#include "framework/services/IAppFlow.h"
#include "ui/store/BasePrizeItem.h"
#include "ui/store/ScreenPrizeManager.h"

namespace Woolvane {

void SuitcaseRewardedButton::SetParts(const Parts& parts) {
    suitcaseItem = parts.suitcaseItem;
    _screen = parts.screen;
    _checker = parts.checker;
    _buttonAds = parts.buttonAds;
    _buttonNoAds = parts.buttonNoAds;
}

void SuitcaseRewardedButton::OnEnable() {
    if (Engine::GameObject* o = _checker.Get()) o->SetActive(false);
    if (Engine::GameObject* o = _buttonAds.Get()) o->SetActive(true);
    if (Engine::GameObject* o = _buttonNoAds.Get()) o->SetActive(false);
    GetGameObject()->SetActive(true);
}

void SuitcaseRewardedButton::OnClickAds() { AsyncOnClickAds(); }

Engine::Task<void> SuitcaseRewardedButton::AsyncOnClickAds() {
    co_await Engine::BindTo(*this);
    if (_isShowing) co_return;
    // Taken before the video, so iterationOpen is updated by an unrewarded view too.
    if (const ScreenPrizeManager* screen = _screen.Get()) iterationOpen = screen->IterationOpen();
    _isShowing = true;
    const RewardAdsAns answer = co_await ServiceLocator::Resolve<IAppFlow>()->AsyncShowRewarded(RewardedPlacement);
    _isShowing = false;
    if (!answer.IsRewarded) co_return;
    if (BasePrizeItem* item = suitcaseItem.Get()) _onClicked.Invoke(item);
}

void SuitcaseRewardedButton::OnClickOpen() {
    if (BasePrizeItem* item = suitcaseItem.Get()) _onClicked.Invoke(item);
}

void SuitcaseRewardedButton::OnClickNoAds() { OnClickOpen(); }

void SuitcaseRewardedButton::SetDeactiveState() {
    // The checker has to sit outside this object, as switching this object off would hide a child
    // along with it.
    if (Engine::GameObject* o = _checker.Get()) o->SetActive(true);
    GetGameObject()->SetActive(false);
}

void SuitcaseRewardedButton::DumpFields(nlohmann::json& fields) const { fields["iterationOpen"] = iterationOpen; }

}  // namespace Woolvane
