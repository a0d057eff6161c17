#pragma once
// The palette a level's manikins are set up with: the colour palette of one rope skin in a
// colour-scheme group, held together with its group so that it lives as long as the level.
#include <memory>

#include "gameplay/IColorPalette.h"
#include "meta/colorschemes/ColorPaletteGroup.h"

namespace Woolvane {

class ManikinPalette : public IColorPalette {
public:
    ManikinPalette(std::shared_ptr<const ColorPaletteGroup> group, int ropeSkin);

    // The palette's material of the colour id (ColorPalette::GetMaterial; throws for an id it
    // has no material for).
    std::shared_ptr<Engine::Material> GetMaterial(int32_t colorId) const override;
    const ColorPalette& Palette() const { return *_palette; }
    int RopeSkin() const { return _ropeSkin; }

private:
    std::shared_ptr<const ColorPaletteGroup> _group;
    const ColorPalette* _palette;
    int _ropeSkin;
};

}  // namespace Woolvane
