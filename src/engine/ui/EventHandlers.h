#pragma once
// Pointer events of the screen interface and the handler interfaces components implement to receive them.
// The event system delivers an event to every enabled component implementing the interface on the first
// object, from the one under the pointer up through its parents, that has such a component.
#include "engine/Math.h"
#include "engine/Object.h"

namespace Engine {

class GameObject;

struct PointerEventData {
    Vector2 position;        // screen pixels, origin bottom left
    Vector2 delta;           // movement since the previous frame, pixels
    Vector2 pressPosition;   // where the press began
    int button = 0;
    bool dragging = false;
    bool eligibleForClick = false;
    Handle<GameObject> pointerEnter;   // topmost element under the pointer (raycast hit)
    Handle<GameObject> rawPointerPress;  // element under the pointer when pressed
    Handle<GameObject> pointerPress;   // object that received the press
    Handle<GameObject> pointerDrag;    // object that receives drag events
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

// A press and a release on the same object.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

// Also what makes an object a drag target: drags begin only on objects with a drag handler.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

// Sent to the selected object (an input field being edited) when a press lands elsewhere.
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(PointerEventData& eventData) = 0;
};

}  // namespace Engine
