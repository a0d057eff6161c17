/*
 * Drives one suitcase's scene objects through handles that are looked up again at every use, so a
 * part that yields null is skipped and the rest of the step still runs. The derived prize calls
 * Open as its payout is made, while StateSecond changes only the first look's button and leaves
 * the lock alone.
 */
#include "ui/store/BasePrizeItem.h"

#include <nlohmann/json.hpp>

#include "engine/Transform.h"
#include "engine/Tween.h"
#include "ui/store/SuitcaseGraphic.h"
#include "ui/store/SuitcaseRewardedButton.h"

namespace Woolvane {

namespace {
constexpr float PopSeconds = 0.25f;
constexpr float OpenSeconds = 0.35f;
}  // namespace

void BasePrizeItem::SetParts(const Parts& parts) {
    _rootObject = parts.rootObject;
    _suitcaseRewarded = parts.suitcaseRewarded;
    _firstStateButton = parts.firstStateButton;
    _buttonPostOpen = parts.buttonPostOpen;
    _suitcase = parts.suitcase;
    _content = parts.content;
}

SuitcaseRewardedButton* BasePrizeItem::ButtonRewarded() const { return _suitcaseRewarded.Get(); }

void BasePrizeItem::SetButtonRewarded(SuitcaseRewardedButton* button) { _suitcaseRewarded = button; }

void BasePrizeItem::Hide() {
    if (Engine::GameObject* root = _rootObject.Get()) root->SetActive(false);
}

void BasePrizeItem::Show() {
    Engine::GameObject* root = _rootObject.Get();
    if (!root) return;
    root->SetActive(true);
    Engine::Transform& transform = root->GetTransform();
    // Each Show restarts from 0.6, so the pop plays again on an object already at full size;
    // OutBack runs a little past 1 before settling there.
    transform.SetLocalScale({0.6f, 0.6f, 1.f});
    Engine::Tweens::LocalScale(transform, 1.f, PopSeconds).SetEase(Engine::Ease::OutBack);
}

void BasePrizeItem::Open() {
    // The lock goes first and depends on no part, so IsLocked turns false even without a graphic.
    _locked = false;
    if (Engine::GameObject* content = _content.Get()) content->SetActive(true);
    if (SuitcaseGraphic* suitcase = _suitcase.Get()) {
        // The tween outlives this call, so both lambdas hold a handle. If the graphic goes midway,
        // the getter gives the end value 1 and the setter does nothing.
        const Engine::Handle<SuitcaseGraphic> handle(suitcase);
        Engine::Tweens::To([handle] { return handle ? handle->Opened() : 1.f; },
                           [handle](float v) {
                               if (handle) handle->SetOpened(v);
                           },
                           1.f, OpenSeconds)
            .SetEase(Engine::Ease::OutCubic);
    }
    if (Engine::GameObject* post = _buttonPostOpen.Get()) post->SetActive(true);
}

void BasePrizeItem::StateSecond() {
    // One way: nothing in this class clears the flag, so repeated calls do nothing.
    if (_isStateSecond) return;
    _isStateSecond = true;
    if (Engine::GameObject* button = _firstStateButton.Get()) button->SetActive(false);
}

void BasePrizeItem::OnClick() {
    if (SuitcaseRewardedButton* button = _suitcaseRewarded.Get()) button->OnClickAds();
}

void BasePrizeItem::DumpFields(nlohmann::json& fields) const {
    fields["Id"] = Id();
    fields["IsLocked"] = _locked;
    fields["Cost"] = Cost();
    fields["IsBestReward"] = _isBestReward;
}

}  // namespace Woolvane
