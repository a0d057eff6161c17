#pragma once
// The knitting screen (MetaKnitPanel), over the mode's suit and coil:
//   MetaKnitPanel
//     SafeArea
//       ExitButton         back to the main panel
//       Ropes              the rope counter pill
//       Progress           the suit's bar and percentage
//       CoilButton         over the coil: hold to knit
//       Hint               "Hold the yarn to knit"
//       PlayOffer          while no ropes are left: play a level to win more
//       AllKnitted         once every suit is knitted
#include "engine/GameObject.h"

namespace Woolvane {

class MetaKnitPanelTemplate {
public:
    static constexpr const char* ObjectName = "MetaKnitPanel";

    static Engine::GameObject* Build(Engine::GameObject* parent);
};

}  // namespace Woolvane
