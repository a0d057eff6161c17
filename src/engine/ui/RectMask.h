#pragma once
// Clips what is drawn under its object to the object's rectangle on screen (a scrolling list's
// viewport). Masks nest: an inner one clips inside the outer one. Presses are not affected.
#include <optional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace Engine {

class Camera;
class RectLayout;

class RectMask : public Cloneable<RectMask> {
public:
    // The clip in screen pixels, or none when the object has no rectangle.
    std::optional<Rect> ClipRect(const Camera* camera) const;

private:
    mutable CachedComponent<RectLayout> _rect;
};

}  // namespace Engine
