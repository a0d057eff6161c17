#pragma once
// The suitcase prize screen as the game builds it: a full-screen object on its own canvas (over
// the menus, under the popups), switched off; switching it on deals a round. The wool card holds
// the title, the best prize, the three suitcases (each with its video button) and the no-thanks
// and next buttons, both of which close the screen.
#include <memory>

#include "engine/GameObject.h"
#include "ui/store/StorePageSettings.h"

namespace Woolvane {

class SuitcaseTemplate {
public:
    static constexpr const char* ObjectName = "SuitcasePrizeScreen";
    static constexpr int SortingOrder = 60;

    static Engine::GameObject* Build(Engine::GameObject* parent, std::shared_ptr<const StorePageSettings> manikins);
};

}  // namespace Woolvane
