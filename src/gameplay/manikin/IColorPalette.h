#pragma once
// The colour materials of the current rope skin, by colour id (0 is the empty shell).
#include <cstdint>
#include <memory>

#include "engine/Material.h"

namespace Woolvane {

class IColorPalette {
public:
    virtual ~IColorPalette() = default;
    virtual std::shared_ptr<Engine::Material> GetMaterial(int32_t colorId) const = 0;
};

}  // namespace Woolvane
