#pragma once
// On a full-screen rectangle: on its first frame its top edge moves down to the top of the
// screen's safe area (under a notch or a status bar) when the safe area is shorter than the
// screen; then IsCalculated turns true for good. Widgets that place content in screen space wait
// for it.
#include "engine/Component.h"

namespace Woolvane {

class OffsetSafeArea : public Engine::Component {
public:
    bool IsCalculated() const { return _isCalculated; }
    void Start() override;

private:
    bool _isCalculated = false;
};

}  // namespace Woolvane
