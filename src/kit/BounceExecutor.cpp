/*
 * Lets _scale run down to 0 each frame while the size shown stops at 1.
 */
#include "kit/BounceExecutor.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace Woolvane {

void BounceExecutor::OnEnable() {
    _scale = 1.f;
    Apply();
}

void BounceExecutor::Apply() {
    if (Engine::GameObject* target = _target.Get()) {
        const float scale = _scale >= 1.f ? _scale : 1.f;
        target->GetTransform().SetLocalScale({scale, scale, scale});
    }
    _lastScale = _scale;
}

void BounceExecutor::Update() {
    // _lastScale grants one more Apply after _scale falls below 1; that call writes exactly 1,
    // then the transform is left alone.
    if (_lastScale >= 1.f || _scale >= 1.f) Apply();
    _scale = std::max(0.f, _scale - SCALE_DECREASE_RATE * Engine::Time::UnscaledDeltaTime());
}

}  // namespace Woolvane
