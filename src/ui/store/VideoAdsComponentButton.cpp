/*
 * Counts rewarded views towards unlocking the skin of a store cell. A press runs AsyncOnClicked,
 * which shows the video and passes a rewarded result to Success, where StoreUtility adds the view
 * and reports whether that unlocked the skin. The caption is rebuilt from StoreUtility's count on
 * enabling and after each counted view.
 */
#include "ui/store/VideoAdsComponentButton.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "framework/ServiceLocator.h"
#include "framework/services/IAppFlow.h"
#include "ui/store/IStoreItem.h"
#include "ui/store/StoreEvents.h"
#include "ui/store/StoreUtility.h"

namespace Woolvane {

void VideoAdsComponentButton::SetParts(Engine::Component* storeItemComponent, Engine::Text* videoCount) {
    _storeItemComponent = storeItemComponent;
    _videoCount = videoCount;
}

IStoreItem* VideoAdsComponentButton::Cell() const { return dynamic_cast<IStoreItem*>(_storeItemComponent.Get()); }

void VideoAdsComponentButton::OnEnable() { RefreshText(); }

void VideoAdsComponentButton::RefreshText() {
    IStoreItem* cell = Cell();
    Engine::Text* text = _videoCount.Get();
    if (!cell || !cell->Settings() || !text) return;
    const IItemSettings& item = *cell->Settings();
    text->SetText(std::to_string(StoreUtility::GetVideoCount(item)) + "/" + std::to_string(item.VideoAdsCount()));
}

void VideoAdsComponentButton::OnClicked() { AsyncOnClicked(); }

Engine::Task<void> VideoAdsComponentButton::AsyncOnClicked() {
    co_await Engine::BindTo(*this);
    IStoreItem* cell = Cell();
    if (_isShowing || !cell || !cell->Settings() || !cell->IsLocked()) co_return;
    _isShowing = true;
    StoreEvents::OnShowRewarded().Invoke();
    const RewardAdsAns answer = co_await ServiceLocator::Resolve<IAppFlow>()->AsyncShowRewarded(RewardedPlacement);
    // Cleared before the result is looked at, so an unrewarded view leaves the button ready for
    // another press.
    _isShowing = false;
    if (!answer.IsRewarded) co_return;
    Success();
}

void VideoAdsComponentButton::Success() {
    // Looked up again, because the cell may have gone while the video ran.
    IStoreItem* cell = Cell();
    if (!cell || !cell->Settings()) return;
    const bool unlocked = StoreUtility::AddVideoView(*cell->Settings());
    RefreshText();
    if (unlocked) cell->ShowUnlock();
    // Sent for each counted view, not just the unlocking one.
    StoreEvents::OnRewardedComplete().Invoke();
}

void VideoAdsComponentButton::DumpFields(nlohmann::json& fields) const {
    const Engine::Text* text = _videoCount.Get();
    fields["Text"] = text ? text->GetText() : "";
}

}  // namespace Woolvane
