#pragma once
// The last day's cell on the daily-bonus panel: "Day 7" and the three bonuses drawn for this
// cycle side by side with plus marks between them. A rope bonus shows a yarn ball and "FREE" in
// the current language (the store's ropes have no pictures of their own); the others their
// picture and count. Its
// looks: Available (today's), Claimed (checkmarks in the bonuses' place), Unavailable. While it
// shows, a language change writes the day and "free" texts again.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "framework/DailyBonusesSaveData.h"
#include "framework/FeatureMessages.h"
#include "framework/IMessageHandler.h"
#include "kit/KnitGlyphGraphic.h"
#include "kit/KnitPatchGraphic.h"
#include "meta/dailybonus/DailyBonusSpritesConfig.h"
#include "meta/dailybonus/UIWidgetDailyBonusesItem.h"

namespace Woolvane {

class UIWidgetLastDayBonus : public Engine::Component, public IMessageHandler<Localization::MessageLanguageChanged> {
public:
    static constexpr const char* LocalizedFreeTerm = "FREE";
    static constexpr int BonusesCount = 3;

    // Scene values: per bonus its picture (whose object is switched off once claimed), its
    // checkmark and its text.
    struct BonusParts {
        KnitGlyphGraphic* bonus = nullptr;
        Engine::GameObject* checkmark = nullptr;
        Engine::Text* text = nullptr;
    };
    struct Parts {
        KnitPatchGraphic* back = nullptr;
        Engine::Text* dayNumberText = nullptr;
        std::array<BonusParts, BonusesCount> bonuses;
        std::vector<KnitGlyphGraphic*> plusImages;
    };
    void SetParts(const Parts& parts);

    void Setup(const LastDayBonuses& bonuses, const DailyBonusSpritesConfig& sprites, int32_t dayNumber);
    void SetState(DailyBonusCellState state);

    int32_t DayNumber() const { return _dayNumber; }
    DailyBonusCellState State() const { return _state; }

    void Handle(const Localization::MessageLanguageChanged& message) override;
    void OnEnable() override;
    void OnDisable() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    void UpdateTexts();

    std::string _localizedFree = LocalizedFreeTerm;
    Engine::Handle<KnitPatchGraphic> _back;
    Engine::Handle<Engine::Text> _dayNumberText;
    struct BonusHandles {
        Engine::Handle<KnitGlyphGraphic> bonus;
        Engine::Handle<Engine::GameObject> checkmark;
        Engine::Handle<Engine::Text> text;
    };
    std::array<BonusHandles, BonusesCount> _bonuses;
    std::vector<Engine::Handle<KnitGlyphGraphic>> _plusImages;
    std::array<bool, BonusesCount> _isBonusFree{};
    std::array<std::string, BonusesCount> _values;
    DailyBonusSpritesConfig _sprites;
    int32_t _dayNumber = 0;
    DailyBonusCellState _state = DailyBonusCellState::Unavailable;
};

}  // namespace Woolvane
