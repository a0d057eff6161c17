/*
 * Writes the number of the current level into a text, through a format in which {0} stands for the
 * number. The text is refreshed on enable and on each language change heard until disable.
 */
#include "ui/UIWidgetLevelNumber.h"

#include "framework/MessageExt.h"
#include "framework/ServiceLocator.h"
#include "framework/services/IAppFlow.h"

namespace Woolvane {

std::string UIWidgetLevelNumber::Format(const std::string& format, int number) {
    static constexpr std::string_view Placeholder = "{0}";
    const std::string value = std::to_string(number);
    std::string text;
    size_t from = 0;
    // The search goes on behind each placeholder in the format, so the inserted digits are not
    // scanned again. "Level {0}" with 7 gives "Level 7"; a format without {0} comes back
    // unchanged.
    for (size_t at = format.find(Placeholder); at != std::string::npos; at = format.find(Placeholder, from)) {
        text.append(format, from, at - from).append(value);
        from = at + Placeholder.size();
    }
    return text.append(format, from, std::string::npos);
}

void UIWidgetLevelNumber::UpdateView() {
    Engine::Text* text = _textLevelNumber.Get();
    if (!text) return;
    // The index counts from 0: index 0 shows as 1.
    text->SetText(Format(_localizedLevelNumber, ServiceLocator::Resolve<IAppFlow>()->CurrentLevelIndex() + 1));
}

void UIWidgetLevelNumber::Handle(const Localization::MessageLanguageChanged&) { UpdateView(); }

void UIWidgetLevelNumber::OnEnable() {
    UpdateView();
    MessageExt::RegisterHandler<Localization::MessageLanguageChanged>(this);
}

void UIWidgetLevelNumber::OnDisable() { MessageExt::UnRegisterHandler<Localization::MessageLanguageChanged>(this); }

}  // namespace Woolvane
