#pragma once
// The suit's progress on the knitting screen: a bar that eases towards the knitted share (a
// tenth of a second's worth a frame) and its percentage, "{0}%", by the knitting mode's one
// percentage rule (MetaKnitService::FillPercentAsInt, as the main panel's carousel shows it).
// It starts from the stored fill and follows every knitted loop.
#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/IMessageHandler.h"
#include "framework/MetaKnitMessages.h"

namespace Woolvane {

class UIWidgetMetaKnitProgress : public Engine::Component,
                                 public IMessageHandler<MetaKnit::MetaMessageSuitFillAmountUpdated> {
public:
    void SetParts(Engine::Slider* slider, Engine::Text* textPercent) {
        _slider = slider;
        _textPercent = textPercent;
    }
    float TargetPercent() const { return _targetPercent; }

    void Handle(const MetaKnit::MetaMessageSuitFillAmountUpdated& message) override;
    void OnEnable() override;
    void OnDisable() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    Engine::Routine CoFollow();
    void ShowPercent(int percent);

    Engine::Handle<Engine::Slider> _slider;
    Engine::Handle<Engine::Text> _textPercent;
    float _targetPercent = 0.f;
    Engine::RoutineHandle _routine;
};

}  // namespace Woolvane
