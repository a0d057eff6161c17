#pragma once
// The game panel (PanelId GamePanel) as it stands around a running level, and the level grid's
// measure of its bars:
//
//   GamePanel                 the panel and its container (UIWidgetContainerGameplay); the
//                             panel shows and hides this whole object
//     Content
//       SafeArea              the screen's safe area, its bottom edge above a banner while one
//                             shows (UIWidgetBannerInset)
//         TopBar              the exit button (ExitButton), the level number (LevelNumber) and
//                             the store button (StoreButton)
//         BottomBar           restart (RestartButton), undo (RollbackButton, its stock or video
//                             badge) and skip level (SkipLevel, away unless the skip is offered)
//       Blocker               while input is blocked (a transfer animates, the level is over)
//                             swallows every touch on the interface; tagged
//                             "UIWidgetIgnoreGpInputRaycast", so presses on the manikins pass
//
// The bars' heights are canvas units of the interface canvas. BuildGridBars makes the always-on
// object whose two spots stand where the bars' inner edges do (the bottom one above a banner
// too), so that the level grid frames a level between them even before the panel first opens.
#include "engine/GameObject.h"

namespace Woolvane {

class UIGamePanelTemplate {
public:
    static constexpr const char* ObjectName = "GamePanel";
    static constexpr float TopBarHeight = 120.f;
    static constexpr float BottomBarHeight = 160.f;

    static Engine::GameObject* Build(Engine::GameObject* parent);
    static Engine::GameObject* BuildGridBars(Engine::GameObject* canvas);
};

}  // namespace Woolvane
