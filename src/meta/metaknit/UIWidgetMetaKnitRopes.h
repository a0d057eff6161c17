#pragma once
// The rope counter of the knitting screen, "{0}/{1}" with the ropes in the coil and its
// capacity. It shows the stored count and follows its changes; while knitting, each loop counts
// down from the ropes before it to the ropes after it over the loop's time.
#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "engine/ui/Text.h"
#include "framework/IMessageHandler.h"
#include "framework/MetaKnitMessages.h"

namespace Woolvane {

class UIWidgetMetaKnitRopes : public Engine::Component,
                              public IMessageHandler<MetaKnit::MetaMessageCachedRopesCountUpdated> {
public:
    void SetTextCounter(Engine::Text* text) { _textCounter = text; }
    void Show(int count);

    void Handle(const MetaKnit::MetaMessageCachedRopesCountUpdated& message) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Handle<Engine::Text> _textCounter;
    Engine::Tween _countTween;
    Engine::Subscription _subscription;
};

}  // namespace Woolvane
