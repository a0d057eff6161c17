/*
 * Shows the knitted share as a bar and a percentage. Messages set the target and rewrite the text
 * at once, while a routine running from enabling to disabling moves the bar after the target frame
 * by frame.
 */
#include "meta/metaknit/UIWidgetMetaKnitProgress.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Time.h"
#include "framework/MessageExt.h"
#include "framework/ServiceLocator.h"
#include "meta/metaknit/MetaKnitService.h"

namespace Woolvane {

void UIWidgetMetaKnitProgress::ShowPercent(int percent) {
    if (Engine::Text* text = _textPercent.Get()) text->SetText(std::to_string(percent) + "%");
}

void UIWidgetMetaKnitProgress::OnEnable() {
    auto* service = ServiceLocator::TryResolve<MetaKnitService>();
    const int percent = service ? service->GetCurrentSuitFillPercentAsInt() : 0;
    // The start comes from the whole percent, so 37 gives 0.37; later messages set the exact
    // share.
    _targetPercent = static_cast<float>(percent) / 100.f;
    if (Engine::Slider* slider = _slider.Get()) slider->SetValueWithoutNotify(_targetPercent);
    ShowPercent(percent);
    MessageExt::RegisterHandler<MetaKnit::MetaMessageSuitFillAmountUpdated>(this);
    _routine = StartRoutine(CoFollow());
}

void UIWidgetMetaKnitProgress::OnDisable() {
    Engine::Routines::Stop(_routine);
    MessageExt::UnRegisterHandler<MetaKnit::MetaMessageSuitFillAmountUpdated>(this);
}

Engine::Routine UIWidgetMetaKnitProgress::CoFollow() {
    while (true) {
        if (Engine::Slider* slider = _slider.Get()) {
            const float value = slider->Value();
            // At 60 frames a second the factor is about 0.167, so a bar at 0.2 with its target at
            // 0.8 moves to 0.3. The clamp makes a frame longer than 0.1 s land on the target
            // instead of passing it.
            slider->SetValueWithoutNotify(value +
                                          (_targetPercent - value) * std::clamp(Engine::Time::DeltaTime() * 10.f, 0.f, 1.f));
        }
        co_await Engine::NextFrame{};
    }
}

void UIWidgetMetaKnitProgress::Handle(const MetaKnit::MetaMessageSuitFillAmountUpdated& message) {
    // A total of zero would divide by zero, so it counts as nothing knitted.
    _targetPercent = message.TotalFillAmount > 0
                         ? static_cast<float>(message.CurrentFillAmount) / static_cast<float>(message.TotalFillAmount)
                         : 0.f;
    ShowPercent(MetaKnitService::FillPercentAsInt(message.CurrentFillAmount, message.TotalFillAmount));
}

void UIWidgetMetaKnitProgress::DumpFields(nlohmann::json& fields) const { fields["TargetPercent"] = _targetPercent; }

}  // namespace Woolvane
