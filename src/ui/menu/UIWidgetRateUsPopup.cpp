/*
 * Takes one rating per showing and passes it on as a star count. Show(true) clears the answered
 * flag that both OnStarClicked and OnClickedClose check, and Report sets it. Neither answer hides
 * the popup here; that takes a Show(false).
 */
#include "ui/menu/UIWidgetRateUsPopup.h"

#include <nlohmann/json.hpp>

namespace Woolvane {

void UIWidgetRateUsPopup::Show(bool status) {
    if (status) {
        _isAnswered = false;
        for (const auto& handle : _stars) {
            if (UIWidgetRateUsStar* star = handle.Get()) {
                star->EnableStar(false);
                star->SetInteractable(true);
            }
        }
        if (UIWidgetButtonWrapper* rate = _buttonRateUs.Get()) rate->SetInteractable(false, false);
    }
    if (Engine::GameObject* content = _content.Get()) content->SetActive(status);
}

void UIWidgetRateUsPopup::OnStarClicked(int32_t index) {
    if (_isAnswered) return;
    for (const auto& handle : _stars) {
        if (UIWidgetRateUsStar* star = handle.Get()) {
            star->SetInteractable(false);
            star->EnableStar(star->Index() <= index);
        }
    }
    // The index counts from 0: a tap on the fourth star (index 3) enables the button and reports
    // 4, while the third (index 2) leaves it disabled and reports 3.
    if (UIWidgetButtonWrapper* rate = _buttonRateUs.Get()) rate->SetInteractable(index > 2, false);
    Report(index + 1);
}

void UIWidgetRateUsPopup::OnClickedClose() {
    if (!_isAnswered) Report(0);
}

void UIWidgetRateUsPopup::Report(int32_t count) {
    // Set before the event, so that a listener calling OnClickedClose in response does not cause a
    // second report of 0.
    _isAnswered = true;
    EventStarsCountSelected.Invoke(count);
}

void UIWidgetRateUsPopup::OnEnable() {
    _subscriptions.clear();
    Engine::Handle<UIWidgetRateUsPopup> self(this);
    for (size_t i = 0; i < _stars.size(); ++i) {
        UIWidgetRateUsStar* star = _stars[i].Get();
        if (!star) continue;
        // The place in _stars becomes the star's index, so the list must run from the lowest star
        // to the highest.
        star->Setup(static_cast<int32_t>(i));
        _subscriptions.push_back(star->EventClicked.Subscribe([self](int32_t index) {
            if (UIWidgetRateUsPopup* popup = self.Get()) popup->OnStarClicked(index);
        }));
    }
}

void UIWidgetRateUsPopup::OnDisable() { _subscriptions.clear(); }

void UIWidgetRateUsPopup::DumpFields(nlohmann::json& fields) const {
    fields["shown"] = IsShown();
    fields["answered"] = _isAnswered;
}

}  // namespace Woolvane
