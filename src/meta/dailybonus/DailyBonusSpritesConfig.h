#pragma once
// The daily-bonus screens' look, part of the daily bonus's configuration: the picture of each
// bonus type (a knitted pictogram in its ink and accent yarns), the yarns of the day cells and
// of the last-day cell in their three states, the colours of the plus marks between the last
// day's bonuses, and the day text of a claimed day.
#include <vector>

#include "engine/Math.h"
#include "framework/DailyBonusesType.h"
#include "kit/KnitGlyphGraphic.h"

namespace Woolvane {

struct DailyBonusIconDescription {
    DailyBonusesType Type = DailyBonusesType::Money;
    KnitGlyph Icon = KnitGlyph::Star;
    Engine::Color Ink;
    Engine::Color Accent;
};

struct DailyBonusSpritesConfig {
    std::vector<DailyBonusIconDescription> BonusIcons;
    Engine::Color UsualBonusActiveBackground;
    Engine::Color UsualBonusInactiveBackground;
    Engine::Color UsualBonusClaimedBackground;
    Engine::Color SpecialBonusActiveBackground;
    Engine::Color SpecialBonusInactiveBackground;
    Engine::Color SpecialBonusClaimedBackground;
    Engine::Color ActivePlusIconColor;
    Engine::Color InactivePlusIconColor;
    Engine::Color ClaimedPlusIconColor;
    Engine::Color ClaimedBonusTextColor;

    // The first picture of that type; null when there is none.
    const DailyBonusIconDescription* IconOf(DailyBonusesType type) const;

    // The game's look.
    static DailyBonusSpritesConfig Default();
};

}  // namespace Woolvane
