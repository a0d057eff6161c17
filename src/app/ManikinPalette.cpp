/*
 * Resolves one rope skin's palette within a colour group and forwards material lookups to it.
 */
#include "app/ManikinPalette.h"

namespace Woolvane {

// A null group is replaced by the default one. _palette is taken from _group, so _group must stay
// declared first.
ManikinPalette::ManikinPalette(std::shared_ptr<const ColorPaletteGroup> group, int ropeSkin)
    : _group(group ? std::move(group) : ColorPaletteGroup::CreateDefault()),
      _palette(&_group->GetColorPaletteByRopeSkin(ropeSkin)),
      _ropeSkin(ropeSkin) {}

std::shared_ptr<Engine::Material> ManikinPalette::GetMaterial(int32_t colorId) const {
    return _palette->GetMaterial(colorId);
}

}  // namespace Woolvane
