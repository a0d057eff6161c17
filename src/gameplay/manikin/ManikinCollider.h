#pragma once
// The pick collider's companion: where a transfer rope leaves the manikin and where its free end
// hangs, by the height of the manikin's top colour.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace Woolvane {

class Manikin;

class ManikinCollider : public Engine::Component {
public:
    void Awake() override;

    Woolvane::Manikin* Manikin() const { return _manikin.Get(); }
    Engine::Vector3 GetRopeStartOffset(int layerIndex) const;
    // Entry TopNotEmptyLayer - 1 of the start offsets when the top is not 0 and the list holds
    // more than two entries, else (0, 0, 0).
    Engine::Vector3 RopeStartOffset() const;
    // The same entry of the end offsets (the same test on that list), else the default end offset.
    Engine::Vector3 RopeEndOffset() const;

    // Template values.
    void SetDefaultRopeEndOffset(Engine::Vector3 offset) { _defaultRopeEndOffset = offset; }
    void SetRopeStartOffset(std::vector<Engine::Vector3> offsets) { _ropeStartOffset = std::move(offsets); }
    void SetRopeEndOffset(std::vector<Engine::Vector3> offsets) { _ropeEndOffset = std::move(offsets); }

private:
    // Entry TopNotEmptyLayer - 1 of a list of that size when the top is not 0 and the list holds
    // more than two entries, else -1.
    int TopOffsetIndex(size_t listSize) const;

    Engine::Vector3 _defaultRopeEndOffset{};
    std::vector<Engine::Vector3> _ropeStartOffset;
    std::vector<Engine::Vector3> _ropeEndOffset;
    Engine::Handle<Woolvane::Manikin> _manikin;
};

}  // namespace Woolvane
