#pragma once
// The win panel (PanelId WinPanel), opened after a won level with the gift block's record: over
// the dimmed level a wool card with a header strip (green for objects, pink for gift boxes),
// the knitted object with its percentage or the gift box, the gift message, and the block's
// buttons (get-it or open, the same with a video, decline, continue).
//
//   WinPanel                   UIPanel, UIWidgetGift
//     Content
//       Backdrop
//       Card
//         Header/{StripGreen, StripPink, Title}
//         Object/{Back, Fill, Percents/Text}        the object view
//         Gift/{Glow, Box/{Body, Ribbon, Lid, Bow}, Picture}   the gift view
//         Message/{Coin, Text}
//         MainButton, AdButton, DeclineButton, ContinueButton
#include "engine/GameObject.h"
#include "ui/win/UIWidgetGiftElementsController.h"

namespace Woolvane {

class WinPanelTemplate {
public:
    static constexpr const char* ObjectName = "WinPanel";
    // blockSettings: the gift block's delays and amounts (the composition root passes the game
    // settings).
    static Engine::GameObject* Build(Engine::GameObject* parent,
                                     const UIWidgetGiftElementsController::Settings& blockSettings);
};

}  // namespace Woolvane
