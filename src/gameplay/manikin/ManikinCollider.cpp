/*
 * Picks rope offsets from the template lists by the manikin's top layer, read afresh on each call
 * through the handle taken in Awake; while that handle is null the fallback offsets are returned.
 */
#include "gameplay/manikin/ManikinCollider.h"

#include "engine/GameObject.h"
#include "gameplay/manikin/Manikin.h"

namespace Woolvane {

void ManikinCollider::Awake() { _manikin = GetGameObject()->GetComponent<Woolvane::Manikin>(); }

Engine::Vector3 ManikinCollider::GetRopeStartOffset(int layerIndex) const {
    if (layerIndex < 0 || static_cast<size_t>(layerIndex) >= _ropeStartOffset.size()) return {};
    return _ropeStartOffset[static_cast<size_t>(layerIndex)];
}

int ManikinCollider::TopOffsetIndex(size_t listSize) const {
    const Woolvane::Manikin* manikin = _manikin.Get();
    if (!manikin) return -1;
    int top = manikin->TopNotEmptyLayer();
    // Example: with four offsets and top layer 3, entry 2 is used; a list of two entries gives -1
    // whatever the top is.
    if (top == 0 || listSize <= 2) return -1;
    int index = top - 1;
    return static_cast<size_t>(index) < listSize ? index : -1;
}

Engine::Vector3 ManikinCollider::RopeStartOffset() const {
    int index = TopOffsetIndex(_ropeStartOffset.size());
    return index < 0 ? Engine::Vector3{} : _ropeStartOffset[static_cast<size_t>(index)];
}

Engine::Vector3 ManikinCollider::RopeEndOffset() const {
    int index = TopOffsetIndex(_ropeEndOffset.size());
    return index < 0 ? _defaultRopeEndOffset : _ropeEndOffset[static_cast<size_t>(index)];
}

}  // namespace Woolvane
