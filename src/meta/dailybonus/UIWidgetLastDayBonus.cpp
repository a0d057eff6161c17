/*
 * Shows the last day's bonuses in one cell. Setup decides what each slot says and stores it;
 * UpdateTexts writes the stored values, both at the end of Setup and after a language change.
 * SetState switches objects and colours from the copy of the config that Setup keeps, so it has to
 * follow Setup. The handles, the free flags and the count texts share one index per slot and must
 * stay in step.
 */
#include "meta/dailybonus/UIWidgetLastDayBonus.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "framework/MessageExt.h"
#include "kit/LocalizationUtility.h"

namespace Woolvane {

void UIWidgetLastDayBonus::SetParts(const Parts& parts) {
    _back = parts.back;
    _dayNumberText = parts.dayNumberText;
    for (int i = 0; i < BonusesCount; ++i) {
        _bonuses[i].bonus = parts.bonuses[i].bonus;
        _bonuses[i].checkmark = parts.bonuses[i].checkmark;
        _bonuses[i].text = parts.bonuses[i].text;
    }
    // Emptied first so that a second call replaces the plus marks instead of adding to them.
    _plusImages.clear();
    for (KnitGlyphGraphic* plus : parts.plusImages) _plusImages.emplace_back(plus);
}

void UIWidgetLastDayBonus::Setup(const LastDayBonuses& bonuses, const DailyBonusSpritesConfig& sprites,
                                 int32_t dayNumber) {
    _sprites = sprites;
    _dayNumber = dayNumber;
    for (int i = 0; i < BonusesCount; ++i) {
        // Both values are reset before the size check, so with only two bonuses the third slot
        // gets an empty text and not one left from an earlier Setup.
        _isBonusFree[i] = false;
        _values[i].clear();
        if (static_cast<size_t>(i) >= bonuses.Bonuses.size()) continue;
        const BonusDescription& bonus = bonuses.Bonuses[static_cast<size_t>(i)];
        // The store's ropes have no pictures of their own: a rope shows the yarn ball.
        ShowBonusIcon(_bonuses[i].bonus.Get(), _sprites, bonus.BonusType);
        // A rope has no count, so only a flag is kept and the word is looked up when the texts are
        // written. Other types keep a finished text with no word to translate: 20 becomes "+20".
        if (bonus.BonusType == DailyBonusesType::RandomRopeSkinUnlock) {
            _isBonusFree[i] = true;
        } else {
            _values[i] = LocalizationUtility::Format("+{0}", {std::to_string(bonus.BonusValue)});
        }
    }
    // Has to come after the loop, since it reads the flags and values filled there.
    UpdateTexts();
}

void UIWidgetLastDayBonus::SetState(DailyBonusCellState state) {
    _state = state;
    const bool claimed = state == DailyBonusCellState::Claimed;
    if (KnitPatchGraphic* back = _back.Get()) {
        back->SetColor(state == DailyBonusCellState::Available ? _sprites.SpecialBonusActiveBackground
                       : claimed                               ? _sprites.SpecialBonusClaimedBackground
                                                               : _sprites.SpecialBonusInactiveBackground);
    }
    // The plus marks have their own three colours and stay visible in the Claimed state, unlike
    // the pictures.
    const Engine::Color plus = state == DailyBonusCellState::Available ? _sprites.ActivePlusIconColor
                               : claimed                               ? _sprites.ClaimedPlusIconColor
                                                                       : _sprites.InactivePlusIconColor;
    for (const auto& image : _plusImages)
        if (KnitGlyphGraphic* graphic = image.Get()) graphic->SetColor(plus);
    for (const BonusHandles& bonus : _bonuses) {
        if (KnitGlyphGraphic* icon = bonus.bonus.Get()) icon->GetGameObject()->SetActive(!claimed);
        if (Engine::GameObject* checkmark = bonus.checkmark.Get()) checkmark->SetActive(claimed);
    }
    if (Engine::Text* text = _dayNumberText.Get())
        text->SetColor(claimed ? _sprites.ClaimedBonusTextColor : Engine::Color::White());
}

void UIWidgetLastDayBonus::UpdateTexts() {
    if (Engine::Text* text = _dayNumberText.Get())
        text->SetText(LocalizationUtility::Format(
            LocalizationUtility::GetLocalizedString(UIWidgetDailyBonusesItem::LocalizedDayTerm), {std::to_string(_dayNumber)}));
    // Looked up on each call so that it follows the current language, and once for all slots.
    const std::string free = LocalizationUtility::GetLocalizedString(_localizedFree);
    for (int i = 0; i < BonusesCount; ++i)
        if (Engine::Text* text = _bonuses[i].text.Get()) text->SetText(_isBonusFree[i] ? free : _values[i]);
}

void UIWidgetLastDayBonus::Handle(const Localization::MessageLanguageChanged&) { UpdateTexts(); }

void UIWidgetLastDayBonus::OnEnable() { MessageExt::RegisterHandler<Localization::MessageLanguageChanged>(this); }

void UIWidgetLastDayBonus::OnDisable() { MessageExt::UnRegisterHandler<Localization::MessageLanguageChanged>(this); }

void UIWidgetLastDayBonus::DumpFields(nlohmann::json& fields) const {
    fields["DayNumber"] = _dayNumber;
    fields["State"] = ToString(_state);
}

}  // namespace Woolvane
