#pragma once
// The loading panel (PanelId LoadingPanel) that shows while the game starts: the game's title
// over warm wool, the loading cat batting its ball of yarn, and "Loading…". The cat is held by
// the panel's LoadingCatService and shown by the panel's UIWidgetLoadingCat while the panel
// stands.
//
//   LoadingPanel (UIPanel, LoadingCatService)/Content (UIWidgetLoadingCat)/{Background, SafeArea/
//     {Title, Cat, Text}}
#include "engine/GameObject.h"

namespace Woolvane {

class LoadingPanelTemplate {
public:
    static constexpr const char* ObjectName = "LoadingPanel";
    static Engine::GameObject* Build(Engine::GameObject* parent);
};

}  // namespace Woolvane
