#pragma once
// The screen interface's input: each frame it reads the primary pointer (Input mouse button 0, which the
// first touch also drives), finds what lies under it and delivers pointer events to the topmost handler:
// - down: IPointerDownHandler on the topmost element under the pointer or its nearest parent with one;
// - up: to the object that got the down;
// - click: when the release is over the same object that got the press (its click handler);
// - drag: once the pointer has moved DragThreshold pixels from the press, IBeginDragHandler, then
//   IDragHandler every frame it moves, IEndDragHandler at the release, on the nearest object with a drag
//   handler. When that is not the pressed object, the press is cancelled (up, no click): a drag over a
//   button in a scroll view scrolls instead of clicking.
// - a press anywhere but on the selected object (a focused input field) deselects it.
//
// Install() hooks it into the frame loop: after the components' Update (FramePhase::Update) it updates
// the canvases' layout and processes the pointer; after the late update it updates the layout again so
// drawing sees the frame's changes. Installing again replaces the earlier hooks (tests that Reset the
// frame loop install it again).
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace Engine {

class Canvas;
class GameObject;
class Graphic;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // root canvas
};

class EventSystem {
public:
    static void Install();
    static void Uninstall();
    static bool Installed();
    // Forgets the pointer state, the selection and the hooks' ids (tests; after FrameLoop::Reset).
    static void Reset();

    // One frame of pointer handling (what the installed hook runs after Canvas::UpdateCanvases).
    static void Process();

    // Every raycast-target graphic under the screen point, topmost first: canvases front to back (see
    // Canvas::RootCanvases), within a canvas later in drawing order first. Skips inactive objects,
    // disabled graphics and canvases, and graphics under a canvas group that does not block raycasts.
    static std::vector<GameObject*> RaycastAll(Vector2 screenPoint);
    // The same into a list the caller keeps (cleared first), so repeated tests allocate nothing new.
    static void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results);
    // Whether a press at the point lands on the interface: any hit whose object does not carry
    // excludedTag (an empty tag excludes nothing).
    static bool IsPointerOverUI(Vector2 screenPoint, std::string_view excludedTag = {});

    static GameObject* CurrentSelected();
    static void SetSelected(GameObject* object);

    static float DragThreshold();
    static void SetDragThreshold(float pixels);
};

}  // namespace Engine
