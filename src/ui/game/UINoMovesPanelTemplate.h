#pragma once
// The no-moves panel (PanelId NoMovesPanel), opened when the level has no move left and the undo
// stock is empty: over a dimmed level, a knitted card says so and offers undo (for a video) and
// restart (UIWidgetNoMoves).
//
//   NoMovesPanel
//     Content
//       Backdrop             dims the level and swallows touches
//       Card                 Title, Text, RollbackButton (its video mark or spinner), RestartButton
#include "engine/GameObject.h"

namespace Woolvane {

class UINoMovesPanelTemplate {
public:
    static constexpr const char* ObjectName = "NoMovesPanel";

    static Engine::GameObject* Build(Engine::GameObject* parent);
};

}  // namespace Woolvane
