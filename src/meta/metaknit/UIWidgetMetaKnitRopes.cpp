/*
 * Drives one counter text from two sources: changes of the saved rope count write it directly, and
 * knitting messages run a tween that writes each step. Both end in Show, so the latest write
 * stands. Disabling ends both sources and the running tween.
 */
#include "meta/metaknit/UIWidgetMetaKnitRopes.h"

#include <string>
#include <utility>

#include "framework/MessageExt.h"
#include "framework/Saves.h"
#include "meta/metaknit/CurrencyRopesConfig.h"

namespace Woolvane {

void UIWidgetMetaKnitRopes::Show(int count) {
    if (Engine::Text* text = _textCounter.Get())
        text->SetText(std::to_string(count) + "/" + std::to_string(CurrencyRopesConfig::GetMaxRopesInCoil()));
}

void UIWidgetMetaKnitRopes::OnEnable() {
    Show(Saves::CurrencyRopes().Value());
    MessageExt::RegisterHandler<MetaKnit::MetaMessageCachedRopesCountUpdated>(this);
    Engine::Handle<UIWidgetMetaKnitRopes> self(this);
    _subscription = Saves::CurrencyRopes().OnChanged().Subscribe([self](int32_t value) {
        if (UIWidgetMetaKnitRopes* widget = self.Get()) widget->Show(value);
    });
}

void UIWidgetMetaKnitRopes::OnDisable() {
    MessageExt::UnRegisterHandler<MetaKnit::MetaMessageCachedRopesCountUpdated>(this);
    _subscription.Reset();
    _countTween.Kill();
}

void UIWidgetMetaKnitRopes::Handle(const MetaKnit::MetaMessageCachedRopesCountUpdated& message) {
    // The previous count is stopped first, or two tweens would write different numbers into the
    // same text.
    _countTween.Kill();
    Engine::Handle<UIWidgetMetaKnitRopes> self(this);
    // The ease is linear, so the ropes of a loop tick off evenly over LoopTime.
    _countTween = Engine::Tweens::ToInt(message.RopesCountOld, message.RopesCountNew, message.LoopTime, [self](int value) {
                      if (UIWidgetMetaKnitRopes* widget = self.Get()) widget->Show(value);
                  }).SetEase(Engine::Ease::Linear);
}

}  // namespace Woolvane
