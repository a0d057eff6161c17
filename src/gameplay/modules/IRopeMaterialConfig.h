#pragma once
// The rope materials of a level as gameplay uses them: Begin makes the level's copies, End drops
// them; a transfer rope takes a rope material coloured like the thread it carries, the preview
// rope the overlay material. The colour-scheme side implements it (see app/RopeMaterials.h).
#include <memory>

#include "engine/Material.h"
#include "engine/Math.h"

namespace Woolvane {

class IRopeMaterialConfig {
public:
    virtual ~IRopeMaterialConfig() = default;
    virtual void Begin() = 0;
    virtual void End() = 0;
    virtual std::shared_ptr<Engine::Material> GetRopeMaterial(Engine::Color color) = 0;
    virtual std::shared_ptr<Engine::Material> GetOverlayRopeMaterial(Engine::Color color) = 0;
};

}  // namespace Woolvane
