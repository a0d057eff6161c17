#pragma once
// The shader pipeline of a move between shader views: the source empties knot by knot from its
// top while the target fills knot by knot, a rope running between the two current knots, the
// source view turning one full turn meanwhile.
#include "engine/Routine.h"
#include "gameplay/modules/ManikinsTransitionData.h"

namespace Woolvane {

class ManikinsTransitionShaderV3 {
public:
    explicit ManikinsTransitionShaderV3(ManikinsTransitionData data) : _data(std::move(data)) {}

    const ManikinsTransitionData& Data() const { return _data; }

    // The transfer, to be started on the routine scheduler. It holds its own copy of the data,
    // so this object need not outlive it. It ends early (without sending the end message) when
    // a manikin or the rope is destroyed under it.
    Engine::Routine CoTransitionAnimation() const;

    // Switches the colliders of both manikins to the opposite of value.
    static void ManikinsLock(const ManikinsTransitionData& data, bool value);
    void ManikinsLock(bool value) const { ManikinsLock(_data, value); }

private:
    static Engine::Routine Run(ManikinsTransitionData data);

    ManikinsTransitionData _data;
};

}  // namespace Woolvane
