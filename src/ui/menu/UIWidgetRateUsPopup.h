#pragma once
// The rate-us popup: five stars and a rate button. Shown, every star is unlit and can be tapped
// and the rate button cannot be pressed. The first answer of a showing is the only one: a star
// with index i lights stars 0..i, locks every star, lets the rate button be pressed exactly when
// i > 2 (four or five stars), and raises EventStarsCountSelected with i + 1; a close without a
// star raises it with 0. Later taps and closes of the same showing raise nothing.
#include <cstdint>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "kit/UIWidgetButtonWrapper.h"
#include "ui/menu/UIWidgetRateUsStar.h"

namespace Woolvane {

class UIWidgetRateUsPopup : public Engine::Component {
public:
    Engine::Event<int32_t> EventStarsCountSelected;

    void SetContent(Engine::GameObject* content) { _content = content; }
    void SetStars(const std::vector<UIWidgetRateUsStar*>& stars) { _stars.assign(stars.begin(), stars.end()); }
    void SetButtonRateUs(UIWidgetButtonWrapper* button) { _buttonRateUs = button; }
    bool IsShown() const { return _content && _content->ActiveSelf(); }

    void Show(bool status);
    void OnClickedClose();
    void OnStarClicked(int32_t index);

    void OnEnable() override;
    void OnDisable() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    void Report(int32_t count);

    Engine::Handle<Engine::GameObject> _content;
    std::vector<Engine::Handle<UIWidgetRateUsStar>> _stars;
    Engine::Handle<UIWidgetButtonWrapper> _buttonRateUs;
    std::vector<Engine::Subscription> _subscriptions;
    bool _isAnswered = false;
};

}  // namespace Woolvane
