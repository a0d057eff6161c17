/*
 * Paints the colour stack onto the segments: empty slots are hidden, and coloured ones take their
 * palette material.
 */
#include "gameplay/manikin/ManikinCubes.h"

#include "engine/GameObject.h"
#include "gameplay/manikin/IColorPalette.h"
#include "gameplay/manikin/ManikinDump.h"
#include "gameplay/rules/Rules.h"

namespace Woolvane {

namespace {
using Rules::EmptyColorId;
using Rules::LockedColorId;
}  // namespace

void ManikinCubes::DoSetupView() {
    const auto& colors = CurrentColors();
    // Stops at the shorter list, so with four colours and three segments the fourth colour is not
    // drawn.
    for (size_t i = 0; i < colors.size() && i < _segments.size(); ++i) {
        Engine::RenderComponent* segment = _segments[i].Get();
        if (!segment) continue;
        const int32_t c = colors[i];
        // Set both ways, so running again also shows a segment hidden earlier.
        segment->GetGameObject()->SetActive(c != EmptyColorId);
        // A locked slot (-1) has no palette material: it shows with the template's own.
        if (Palette() && c != LockedColorId) segment->SetSharedMaterial(Palette()->GetMaterial(c));
    }
}

void ManikinCubes::DumpFields(nlohmann::json& fields) const {
    Manikin::DumpFields(fields);
    DumpManikinIndexAndColors(*this, fields);
}

}  // namespace Woolvane
