/*
 * Lowers the top anchor of its rectangle once, at start, to the top of the safe area.
 */
#include "kit/OffsetSafeArea.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/RectLayout.h"

namespace Woolvane {

void OffsetSafeArea::Start() {
    const Engine::Rect safeArea = Engine::Screen::SafeArea();
    const float height = static_cast<float>(Engine::Screen::Height());
    // With height 2000 and a safe area from 60 to 1900, the anchor becomes 0.95.
    if (height > 0 && safeArea.height < height)
        if (auto* rect = GetGameObject()->GetComponent<Engine::RectLayout>())
            rect->SetAnchorMax({1.f, 1.f + ((safeArea.y + safeArea.height) / height - 1.f)});
    _isCalculated = true;
}

}  // namespace Woolvane
