#pragma once
// The plain felt shell of the body under one thread layer, drawn in its material's "_Color"
// with a soft recess and a faint purl texture. A "Locked" shader draws a locked slot of the
// extra manikin: a slate band with light hatching and a small padlock. A "Bare" shader (the
// palette's colour 0, an empty slot) draws nothing: the manikin's bare form shows there, so
// that no thread colour can pass for an empty slot.
#include <optional>

#include "engine/RenderComponent.h"
#include "kit/KnitBand.h"

namespace Woolvane {

class KnitShellRenderer : public Engine::RenderComponent {
public:
    const KnitBand& Band() const { return _band; }
    void SetBand(const KnitBand& band) { _band = band; }
    bool IsLockedLook() const;
    bool IsBareLook() const;

    void Draw(const Engine::DrawContext& context) override;
    std::optional<Engine::Rect> WorldBounds() const override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    KnitBand _band;
};

}  // namespace Woolvane
