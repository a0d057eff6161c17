#pragma once
// The developer test of the knitting drawing: while A is held the suit's pieces are knitted
// loop by loop, one piece after the other (the scene "knitting", the first suit of the game).
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace Woolvane {

class KnittingDraw2D;

class MetaKnitTest : public Engine::Component {
public:
    std::vector<Engine::Handle<KnittingDraw2D>> _segments;

    void Update() override;
    // One frame with A held or not.
    void Step(bool keyAHeld);
    const std::vector<Engine::Handle<KnittingDraw2D>>& Segments() const { return _segments; }
    int CurrentSegmentIndex() const { return _currentSegmentIndex; }
    // Where the needle is: the current piece's place (the last one's once all are knitted).
    Engine::Vector3 KnitPointerPosition() const;

private:
    int _currentSegmentIndex = 0;
};

void BuildMetaKnitScene();

}  // namespace Woolvane
