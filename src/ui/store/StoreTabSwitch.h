#pragma once
// The twin of the page scroller that the player does not drag: it starts at its configured
// starting index on its own content, has no arrows, and only SnapToNext, SnapToPrev and the
// scroller's other operations move it; limits, clamping, the slide and the events are the
// scroller's.
#include "ui/store/StoreScrollSnap.h"

namespace Woolvane {

class StoreTabSwitch : public StoreScrollSnap {
public:
    void Init() { Setup(_startingIndex); }

    // Drags are not taken.
    void OnBeginDrag(Engine::PointerEventData&) override {}
    void OnDrag(Engine::PointerEventData&) override {}
    void OnEndDrag(Engine::PointerEventData&) override {}

protected:
    bool HasNavigationButtons() const override { return false; }
};

}  // namespace Woolvane
