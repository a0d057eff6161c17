#pragma once
// The ropes in the coil on the menu, "{0}/{1}" with the stored count and the coil's capacity;
// enabled, it shows the count and follows its changes.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

namespace Woolvane {

class UIWidgetCurrencyRopesValue : public Engine::Component {
public:
    void SetText(Engine::Text* text) { _textCurrencyRopes = text; }
    void Show(int count);

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Handle<Engine::Text> _textCurrencyRopes;
    Engine::Subscription _subscription;
};

}  // namespace Woolvane
