#pragma once
// The materials of the extra manikin's locked slots and of their edge lines.
#include <memory>

#include "engine/Material.h"

namespace Woolvane {

struct ExtraManikinLockedMaterial {
    std::shared_ptr<Engine::Material> MaterialLayerLocked;
    std::shared_ptr<Engine::Material> MaterialLineFilled;
    std::shared_ptr<Engine::Material> MaterialLineDotted;
    bool IsApplyDottedLayer = false;
};

}  // namespace Woolvane
