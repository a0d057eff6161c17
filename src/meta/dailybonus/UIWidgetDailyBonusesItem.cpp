/*
 * Fills one usual day's cell and gives it its look. SetParts stores the scene parts, Setup writes
 * the day, picture and count and keeps a copy of the colours, and SetState paints from that copy,
 * so Setup has to run before SetState. Parts are tested before use, so a cell that lacks one still
 * shows the others.
 */
#include "meta/dailybonus/UIWidgetDailyBonusesItem.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "framework/MessageExt.h"
#include "kit/LocalizationUtility.h"

namespace Woolvane {

void ShowBonusIcon(KnitGlyphGraphic* icon, const DailyBonusSpritesConfig& sprites, DailyBonusesType type) {
    if (!icon) return;
    const DailyBonusIconDescription* description = sprites.IconOf(type);
    // Glyph, ink and accent are set together or not at all, so the pictogram never mixes two bonus
    // types.
    if (!description) return;
    icon->SetGlyph(description->Icon);
    icon->SetColor(description->Ink);
    icon->SetAccent(description->Accent);
}

void UIWidgetDailyBonusesItem::SetParts(const Parts& parts) {
    _dayNumberText = parts.dayNumberText;
    _bonusDescription = parts.bonusDescription;
    _bonusIcon = parts.bonusIcon;
    _bonusValue = parts.bonusValue;
    _checkmark = parts.checkmark;
    _back = parts.back;
}

void UIWidgetDailyBonusesItem::Setup(const UsualDayDescription& day, const DailyBonusSpritesConfig& sprites) {
    _dayNumber = day.DayNumber;
    _sprites = sprites;
    UpdateDayText();
    ShowBonusIcon(_bonusIcon.Get(), _sprites, day.Bonus.BonusType);
    if (Engine::Text* value = _bonusValue.Get())
        value->SetText(LocalizationUtility::Format("+{0}", {std::to_string(day.Bonus.BonusValue)}));
}

// The bonus and the checkmark swap places, so Available and Unavailable differ only in the
// background colour.
void UIWidgetDailyBonusesItem::SetState(DailyBonusCellState state) {
    _state = state;
    const bool claimed = state == DailyBonusCellState::Claimed;
    if (Engine::GameObject* bonus = _bonusDescription.Get()) bonus->SetActive(!claimed);
    if (Engine::GameObject* checkmark = _checkmark.Get()) checkmark->SetActive(claimed);
    if (KnitPatchGraphic* back = _back.Get()) {
        back->SetColor(state == DailyBonusCellState::Available ? _sprites.UsualBonusActiveBackground
                       : claimed                               ? _sprites.UsualBonusClaimedBackground
                                                               : _sprites.UsualBonusInactiveBackground);
    }
    if (Engine::Text* text = _dayNumberText.Get())
        text->SetColor(claimed ? _sprites.ClaimedBonusTextColor : Engine::Color::White());
}

// The member holds the term and not its translation, so each call looks it up again in the current
// language.
void UIWidgetDailyBonusesItem::UpdateDayText() {
    if (Engine::Text* text = _dayNumberText.Get())
        text->SetText(LocalizationUtility::Format(LocalizationUtility::GetLocalizedString(_localizedDay),
                                                  {std::to_string(_dayNumber)}));
}

void UIWidgetDailyBonusesItem::Handle(const Localization::MessageLanguageChanged&) { UpdateDayText(); }

// A language change while the cell is disabled is not received here; the next Setup writes the day
// text again.
void UIWidgetDailyBonusesItem::OnEnable() { MessageExt::RegisterHandler<Localization::MessageLanguageChanged>(this); }

void UIWidgetDailyBonusesItem::OnDisable() {
    MessageExt::UnRegisterHandler<Localization::MessageLanguageChanged>(this);
}

void UIWidgetDailyBonusesItem::DumpFields(nlohmann::json& fields) const {
    fields["DayNumber"] = _dayNumber;
    fields["State"] = ToString(_state);
}

}  // namespace Woolvane
