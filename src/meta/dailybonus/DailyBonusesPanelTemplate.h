#pragma once
// The daily-bonus panel (PanelId DailyBonusesPanel): over a dimmed screen, a knitted card with
// the title, the six usual days in a grid of three by two, the last day's wide cell with its
// three bonuses, and the claim button; a close button at the card's corner once today is
// claimed; the claim effect over it all (UIWidgetDailyBonusesPanel).
//
//   DailyBonusesPanel
//     Content
//       Backdrop                 dims what lies behind and swallows touches
//       Card                     Header (Title), Text, Days (Viewport/Content/Page_N/Day cells),
//                                LastDay, ClaimButton, CloseButton
//       Effects                  Background, Single (Icon_0), Triple (Icon_0..2)
#include "engine/GameObject.h"

namespace Woolvane {

class DailyBonusesPanelTemplate {
public:
    static constexpr const char* ObjectName = "DailyBonusesPanel";

    static Engine::GameObject* Build(Engine::GameObject* parent);
};

}  // namespace Woolvane
