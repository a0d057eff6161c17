/*
 * Writes the saved rope count over the coil's capacity into a text, at once on enabling and then
 * on each change until disabled.
 */
#include "meta/metaknit/UIWidgetCurrencyRopesValue.h"

#include <string>
#include <utility>

#include "framework/Saves.h"
#include "meta/metaknit/CurrencyRopesConfig.h"

namespace Woolvane {

void UIWidgetCurrencyRopesValue::Show(int count) {
    if (Engine::Text* text = _textCurrencyRopes.Get())
        text->SetText(std::to_string(count) + "/" + std::to_string(CurrencyRopesConfig::GetMaxRopesInCoil()));
}

void UIWidgetCurrencyRopesValue::OnEnable() {
    Show(Saves::CurrencyRopes().Value());
    // The callback keeps a handle instead of a raw pointer and does nothing when the handle no
    // longer yields the widget.
    Engine::Handle<UIWidgetCurrencyRopesValue> self(this);
    _subscription = Saves::CurrencyRopes().OnChanged().Subscribe([self](int32_t value) {
        if (UIWidgetCurrencyRopesValue* widget = self.Get()) widget->Show(value);
    });
}

void UIWidgetCurrencyRopesValue::OnDisable() { _subscription.Reset(); }

}  // namespace Woolvane
