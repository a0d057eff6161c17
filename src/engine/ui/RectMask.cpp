/*
 * Takes a mask's clip from the screen box of the RectLayout on the same object.
 */
#include "engine/ui/RectMask.h"

#include "engine/GameObject.h"
#include "engine/ui/RectLayout.h"

namespace Engine {

std::optional<Rect> RectMask::ClipRect(const Camera* camera) const {
    const RectLayout* rect = _rect.Get(GetGameObject());
    if (!rect) return std::nullopt;
    return rect->ScreenBox(camera);
}

}  // namespace Engine
