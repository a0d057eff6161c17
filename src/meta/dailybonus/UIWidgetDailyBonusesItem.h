#pragma once
// A usual day's cell on the daily-bonus panel: "Day N" in the current language, the bonus's
// picture and its count ("+50"), and, once claimed, a checkmark in the bonus's place. Its three
// looks: Available (today's, to claim), Claimed, Unavailable (a later day). While it shows, a
// language change writes the day text again.
#include <cstdint>
#include <string>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "framework/DailyBonusesSaveData.h"
#include "framework/FeatureMessages.h"
#include "framework/IMessageHandler.h"
#include "kit/KnitGlyphGraphic.h"
#include "kit/KnitPatchGraphic.h"
#include "meta/dailybonus/DailyBonusSpritesConfig.h"
#include "ui/store/IUIWidgetGridItem.h"

namespace Woolvane {

enum class DailyBonusCellState { Available, Claimed, Unavailable };
// ToString gives the state's name ("Claimed"), "" for a number that names none.
using Engine::ToString;
using Engine::TryParse;

class UIWidgetDailyBonusesItem : public Engine::Component,
                                 public IUIWidgetGridItem,
                                 public IMessageHandler<Localization::MessageLanguageChanged> {
public:
    static constexpr const char* LocalizedDayTerm = "DAY";

    // Scene values.
    struct Parts {
        Engine::Text* dayNumberText = nullptr;
        Engine::GameObject* bonusDescription = nullptr;
        KnitGlyphGraphic* bonusIcon = nullptr;
        Engine::Text* bonusValue = nullptr;
        Engine::GameObject* checkmark = nullptr;
        KnitPatchGraphic* back = nullptr;
    };
    void SetParts(const Parts& parts);

    void Setup(const UsualDayDescription& day, const DailyBonusSpritesConfig& sprites);
    void SetState(DailyBonusCellState state);

    int32_t DayNumber() const { return _dayNumber; }
    DailyBonusCellState State() const { return _state; }

    void Handle(const Localization::MessageLanguageChanged& message) override;
    void OnEnable() override;
    void OnDisable() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    void UpdateDayText();

    std::string _localizedDay = LocalizedDayTerm;
    Engine::Handle<Engine::Text> _dayNumberText;
    Engine::Handle<Engine::GameObject> _bonusDescription;
    Engine::Handle<KnitGlyphGraphic> _bonusIcon;
    Engine::Handle<Engine::Text> _bonusValue;
    Engine::Handle<Engine::GameObject> _checkmark;
    Engine::Handle<KnitPatchGraphic> _back;
    int32_t _dayNumber = 0;
    DailyBonusCellState _state = DailyBonusCellState::Unavailable;
    DailyBonusSpritesConfig _sprites;
};

// Puts the bonus type's picture on the pictogram (left as it is when the type has none).
void ShowBonusIcon(KnitGlyphGraphic* icon, const DailyBonusSpritesConfig& sprites, DailyBonusesType type);

}  // namespace Woolvane

template <>
struct Engine::EnumNames<Woolvane::DailyBonusCellState> {
    using DailyBonusCellState = Woolvane::DailyBonusCellState;
    static constexpr const char* unknown = "";
    static constexpr std::pair<DailyBonusCellState, const char*> rows[] = {
        {DailyBonusCellState::Available, "Available"}, {DailyBonusCellState::Claimed, "Claimed"},
        {DailyBonusCellState::Unavailable, "Unavailable"},
    };
};
