/*
 * Supplies the built-in look of the daily bonus from constants and finds the picture of a bonus
 * type by searching the list in order.
 */
#include "meta/dailybonus/DailyBonusSpritesConfig.h"

#include "framework/UIStyle.h"

namespace Woolvane {

// The pointer leads into BonusIcons, so it holds only while this config lives and the list is
// unchanged.
const DailyBonusIconDescription* DailyBonusSpritesConfig::IconOf(DailyBonusesType type) const {
    for (const DailyBonusIconDescription& icon : BonusIcons)
        if (icon.Type == type) return &icon;
    return nullptr;
}

DailyBonusSpritesConfig DailyBonusSpritesConfig::Default() {
    DailyBonusSpritesConfig config;
    // Each row is type, glyph, ink, accent; ink and accent share a type, so swapping them still
    // compiles.
    config.BonusIcons = {
        {DailyBonusesType::Money, KnitGlyph::Coin, {0.86f, 0.56f, 0.16f, 1.f}, {1.f, 0.8f, 0.3f, 1.f}},
        {DailyBonusesType::AdditionalCancellation, KnitGlyph::Undo, {0.36f, 0.6f, 0.86f, 1.f}, UIStyle::Wool},
        {DailyBonusesType::FreeObjectUnlock, KnitGlyph::Manikin, {0.55f, 0.47f, 0.78f, 1.f}, UIStyle::Wool},
        {DailyBonusesType::RandomRopeSkinUnlock, KnitGlyph::Yarn, UIStyle::Accent, {1.f, 0.78f, 0.78f, 1.f}},
    };
    // Day texts are white on these yarns; the bonus stands on a wool plate of its own.
    config.UsualBonusActiveBackground = {0.96f, 0.58f, 0.26f, 1.f};
    config.UsualBonusInactiveBackground = {0.66f, 0.6f, 0.76f, 1.f};
    config.UsualBonusClaimedBackground = {0.72f, 0.86f, 0.7f, 1.f};
    config.SpecialBonusActiveBackground = {0.93f, 0.42f, 0.45f, 1.f};
    config.SpecialBonusInactiveBackground = {0.58f, 0.5f, 0.72f, 1.f};
    config.SpecialBonusClaimedBackground = {0.72f, 0.86f, 0.7f, 1.f};
    // The active and inactive plus marks repeat the last-day cell's backgrounds for those states;
    // the claimed mark is a darker green than its cell.
    config.ActivePlusIconColor = {0.93f, 0.42f, 0.45f, 1.f};
    config.InactivePlusIconColor = {0.58f, 0.5f, 0.72f, 1.f};
    config.ClaimedPlusIconColor = {0.4f, 0.62f, 0.42f, 1.f};
    // White would be faint on the pale claimed yarn, so this text is dark green.
    config.ClaimedBonusTextColor = {0.22f, 0.42f, 0.25f, 1.f};
    return config;
}

}  // namespace Woolvane
