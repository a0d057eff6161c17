/*
 * Keeps a target share that the slider chases frame by frame, while the text jumps to it at once.
 * Enabling seeds target, slider and text from the service's stored percentage, then registers for
 * fill messages and starts the follow routine. Each message changes the target and the text and
 * leaves the slider to the routine.
 */
#include "meta/metaknit/UIWidgetMetaKnitProgress.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Time.h"
#include "framework/MessageExt.h"
#include "framework/ServiceLocator.h"
#include "meta/metaknit/MetaKnitService.h"

namespace Woolvane {

std::string UIWidgetMetaKnitProgress::PercentText(float percent) {
    int n = static_cast<int>(std::floor(percent * 100.f));
    // A share of 0.004 floors to 0 and is raised to 1, while 0.999 stays at 99, so 100% waits for
    // the full share.
    if (n == 0 && percent > 0.f) n = 1;
    return std::to_string(n) + "%";
}

void UIWidgetMetaKnitProgress::ShowPercent(float percent) {
    if (Engine::Text* text = _textPercent.Get()) text->SetText(PercentText(percent));
}

void UIWidgetMetaKnitProgress::OnEnable() {
    auto* service = ServiceLocator::TryResolve<MetaKnitService>();
    const float p = service ? static_cast<float>(service->GetCurrentSuitFillPercentAsInt()) / 100.f : 0.f;
    _targetPercent = p;
    if (Engine::Slider* slider = _slider.Get()) slider->SetValueWithoutNotify(p);
    ShowPercent(p);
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
            // Each frame closes DeltaTime * 10 of the remaining gap: at 0.02 s that is a fifth, so
            // 0.5 heading for 1 moves to 0.6. The clamp keeps a frame longer than 0.1 s from
            // overshooting.
            slider->SetValueWithoutNotify(value +
                                          (_targetPercent - value) * std::clamp(Engine::Time::DeltaTime() * 10.f, 0.f, 1.f));
        }
        co_await Engine::NextFrame{};
    }
}

void UIWidgetMetaKnitProgress::Handle(const MetaKnit::MetaMessageSuitFillAmountUpdated& message) {
    // A total of 0 or less counts as an empty bar, which also avoids dividing by zero.
    _targetPercent = message.TotalFillAmount > 0
                         ? static_cast<float>(message.CurrentFillAmount) / static_cast<float>(message.TotalFillAmount)
                         : 0.f;
    ShowPercent(_targetPercent);
}

void UIWidgetMetaKnitProgress::DumpFields(nlohmann::json& fields) const { fields["TargetPercent"] = _targetPercent; }

}  // namespace Woolvane
