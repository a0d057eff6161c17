/*
 * Writes the current level's number into a text through a localized format, at enabling and again
 * on each language message. UpdateView does all the work and can be called at any time, doing
 * nothing without a text.
 */
#include "ui/game/UIWidgetLevelNumber.h"

#include <string>

#include "framework/MessageExt.h"
#include "framework/ServiceLocator.h"
#include "framework/services/IAppFlow.h"
#include "kit/LocalizationUtility.h"

namespace Woolvane {

void UIWidgetLevelNumber::UpdateView() {
    Engine::Text* text = _textLevelNumber.Get();
    if (!text) return;
    // The flow's index counts from 0, so index 0 is shown as level 1.
    const int number = ServiceLocator::Resolve<IAppFlow>()->CurrentLevelIndex() + 1;
    text->SetText(LocalizationUtility::Format(LocalizationUtility::GetLocalizedString(_localizedLevelNumber),
                                              {std::to_string(number)}));
}

void UIWidgetLevelNumber::Handle(const Localization::MessageLanguageChanged&) { UpdateView(); }

void UIWidgetLevelNumber::OnEnable() {
    UpdateView();
    MessageExt::RegisterHandler<Localization::MessageLanguageChanged>(this);
}

void UIWidgetLevelNumber::OnDisable() { MessageExt::UnRegisterHandler<Localization::MessageLanguageChanged>(this); }

}  // namespace Woolvane
