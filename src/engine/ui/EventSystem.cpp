/*
 * Turns the primary pointer's button and position into presses, moves and releases, and calls the
 * matching handler interfaces on interface objects. Process, run once a frame, picks among Press,
 * Move and Release; these find their targets with TopHit and FindHandler and deliver through
 * Execute. What must last between frames, from the press in progress to the selection, sits in one
 * static EventState, together with scratch lists that the raycasts refill. Canvas layout has to be
 * updated before Process, since hits are tested against the current rectangles.
 */
#include "engine/ui/EventSystem.h"
#include "engine/ProcessState.h"

#include <string>

#include "engine/Camera.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/TypeName.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

// Objects are kept here as handles, because a handler or the game may destroy them between two
// frames of a press; each use calls Get and checks for null. The two vectors hold raw pointers and
// are meant for use right after they are filled.
struct EventState {
    int updateHook = 0;
    int lateHook = 0;
    bool pressed = false;  // a press of ours is in progress
    PointerEventData pointer;
    Vector2 lastPosition;
    Handle<GameObject> selected;
    float dragThreshold = 10.f;
    std::vector<RaycastResult> results;
    std::vector<Graphic*> graphics;
};

EventState& S() {
    static EventState s;
    return s;
}

// A disabled handler does not count, so the search in FindHandler goes past its object to the
// parents.
template <class Handler>
bool HasHandler(const GameObject& o) {
    for (auto& c : o.Components())
        if (c->IsActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return true;
    return false;
}

// The object, from start up through its parents, that handles the event.
template <class Handler>
GameObject* FindHandler(GameObject* start) {
    for (GameObject* o = start; o; o = o->Parent())
        if (HasHandler<Handler>(*o)) return o;
    return nullptr;
}

// Calls the event on every handler of the object; a handler that throws is logged and the rest still run.
template <class Handler>
bool Execute(GameObject* target, void (Handler::*event)(PointerEventData&), PointerEventData& data) {
    if (!target) return false;
    // The components are copied into handles first: a handler may add, remove or destroy
    // components, which would upset a loop over the live list. Each one is looked up again just
    // before its call, so one that an earlier handler destroyed or disabled is skipped.
    std::vector<Handle<Component>> components;
    for (auto& c : target->Components()) components.emplace_back(c.get());
    bool any = false;
    for (auto& h : components) {
        Component* c = h.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        auto* handler = dynamic_cast<Handler*>(c);
        if (!handler) continue;
        // Set before the call, so a handler that throws still counts as having received the event.
        any = true;
        try {
            (handler->*event)(data);
        } catch (...) {
            Log::CurrentException("UI event handler of " + c->TypeName() + " on '" + target->Path() + "'");
        }
    }
    return any;
}

// The object that would handle the event, searched from start; the event is sent to it.
template <class Handler>
GameObject* ExecuteHierarchy(GameObject* start, void (Handler::*event)(PointerEventData&), PointerEventData& data) {
    GameObject* target = FindHandler<Handler>(start);
    if (target) Execute<Handler>(target, event, data);
    return target;
}

// Overwrites the shared results list, as IsPointerOverUI does, so no caller may hold on to that
// list across event calls.
GameObject* TopHit(Vector2 position) {
    EventSystem::RaycastAll(position, S().results);
    return S().results.empty() ? nullptr : S().results.front().gameObject;
}

void Press(Vector2 position) {
    EventState& s = S();
    PointerEventData& p = s.pointer;
    p = PointerEventData{};
    p.position = position;
    p.pressPosition = position;
    p.eligibleForClick = true;
    GameObject* hit = TopHit(position);
    p.pointerEnter = hit;
    p.rawPointerPress = hit;

    // A press elsewhere ends the selection (the input field being edited).
    GameObject* clickTarget = FindHandler<IPointerClickHandler>(hit);
    // The selection ends before the down event goes out, so a field that selects itself in
    // OnPointerDown keeps its new selection. The handle is cleared before OnDeselect, so the
    // handler already sees nothing selected.
    if (GameObject* selected = s.selected.Get(); selected && selected != clickTarget) {
        s.selected.Reset();
        Execute<IDeselectHandler>(selected, &IDeselectHandler::OnDeselect, p);
    }

    GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(hit, &IPointerDownHandler::OnPointerDown, p);
    // An object with a click handler but no down handler still counts as pressed; without this,
    // Release would find no pressed object and send no click.
    if (!pressed) pressed = clickTarget;
    p.pointerPress = pressed;
    // Only remembers the drag target; no drag event is sent until Move sees the threshold reached.
    p.pointerDrag = FindHandler<IDragHandler>(hit);
    s.pressed = true;
    s.lastPosition = position;
}

// Starts a drag once the straight distance from the press reaches the threshold, then reports
// movement. With a threshold of 10, a press at (100, 100) moved to (106, 108) has gone exactly 10
// pixels and begins the drag.
void Move(Vector2 position) {
    EventState& s = S();
    PointerEventData& p = s.pointer;
    p.delta = position - s.lastPosition;
    p.position = position;
    s.lastPosition = position;
    GameObject* drag = p.pointerDrag.Get();
    if (!drag) return;
    if (!p.dragging && Vector2::Distance(position, p.pressPosition) >= s.dragThreshold) {
        Execute<IBeginDragHandler>(drag, &IBeginDragHandler::OnBeginDrag, p);
        // Set after the call, so OnBeginDrag still sees dragging as false.
        p.dragging = true;
        // Dragging something else than what was pressed cancels the press.
        if (GameObject* pressed = p.pointerPress.Get(); pressed && pressed != drag) {
            Execute<IPointerUpHandler>(pressed, &IPointerUpHandler::OnPointerUp, p);
            p.pointerPress.Reset();
        }
        // After a cancelled press the handle is null and so differs from drag, which rules out the
        // click. When the pressed object is itself the drag target, the press stays eligible and
        // can still end in a click.
        if (p.pointerPress.Get() != drag) p.eligibleForClick = false;
    }
    // The frame that begins a drag also sends its first OnDrag. The target is read from the handle
    // again, since the handlers called above may have destroyed it.
    if (p.dragging && (p.delta.x != 0.f || p.delta.y != 0.f) && p.pointerDrag.Get())
        Execute<IDragHandler>(p.pointerDrag.Get(), &IDragHandler::OnDrag, p);
}

// Ends the press in a fixed order: last movement, up, click, end of drag.
void Release(Vector2 position) {
    EventState& s = S();
    PointerEventData& p = s.pointer;
    // Delivers movement that arrived together with the release; it may itself begin a drag and
    // cancel the press before the click is decided.
    if (position != s.lastPosition) Move(position);
    p.delta = {};
    GameObject* hit = TopHit(position);
    p.pointerEnter = hit;
    GameObject* pressed = p.pointerPress.Get();
    if (pressed) Execute<IPointerUpHandler>(pressed, &IPointerUpHandler::OnPointerUp, p);
    GameObject* clickTarget = FindHandler<IPointerClickHandler>(hit);
    // The click needs the release to lie over the same click handler, so sliding off a button
    // before letting go gives it an up but no click.
    if (pressed && pressed == clickTarget && p.eligibleForClick)
        Execute<IPointerClickHandler>(pressed, &IPointerClickHandler::OnPointerClick, p);
    // True only after Move has sent OnBeginDrag, so an end is not sent for a drag that never
    // began.
    if (p.dragging)
        if (GameObject* drag = p.pointerDrag.Get())
            Execute<IEndDragHandler>(drag, &IEndDragHandler::OnEndDrag, p);
    p.dragging = false;
    p.pointerPress.Reset();
    p.pointerDrag.Reset();
    p.rawPointerPress.Reset();
    s.pressed = false;
}

}  // namespace

void EventSystem::Install() {
    Uninstall();
    EventState& s = S();
    s.updateHook = FrameLoop::AddHook(FramePhase::Update, [] {
        Canvas::UpdateCanvases();
        Process();
    });
    s.lateHook = FrameLoop::AddHook(FramePhase::LateUpdate, [] { Canvas::UpdateCanvases(); });
}

// An id of 0 means no hook, so calling this when nothing is installed does nothing.
void EventSystem::Uninstall() {
    EventState& s = S();
    if (s.updateHook) FrameLoop::RemoveHook(s.updateHook);
    if (s.lateHook) FrameLoop::RemoveHook(s.lateHook);
    s.updateHook = s.lateHook = 0;
}

bool EventSystem::Installed() { return S().updateHook != 0; }

// Drops the hook ids without removing the hooks. While the frame loop still holds them, Uninstall
// could no longer find them, hence the need to reset the loop first. The drag threshold is a
// setting and survives.
void EventSystem::Reset() {
    float threshold = S().dragThreshold;
    S() = EventState{};
    S().dragThreshold = threshold;
}

void EventSystem::Process() {
    EventState& s = S();
    Vector2 position = Input::MousePosition();
    if (Input::GetMouseButtonDown(0)) {
        // Ends at the last known position, so the jump to the new press is not taken for a drag of
        // the old one.
        if (s.pressed) Release(s.lastPosition);  // a release we never saw
        Press(position);
    } else if (s.pressed && Input::GetMouseButton(0) && position != s.lastPosition) {
        Move(position);
    }
    // Not an else branch: a tap that goes down and up within one frame gets its Press above and
    // its Release here. The check for a button that is no longer held ends the press even when the
    // up signal was missed.
    if (s.pressed && (Input::GetMouseButtonUp(0) || !Input::GetMouseButton(0))) Release(position);
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) {
    results.clear();
    std::vector<Graphic*>& graphics = S().graphics;
    std::vector<Canvas*> canvases = Canvas::RootCanvases();
    // Front to back: the last canvas drawn first, and within it the last graphic drawn first.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        Camera* camera = (*canvas)->IsOverlay() ? nullptr : (*canvas)->EventCamera();
        // A canvas seen through a camera can only be hit inside that camera's part of the screen.
        if (camera && !camera->PixelRect().Contains(screenPoint)) continue;
        graphics.clear();
        (*canvas)->CollectGraphics(graphics);
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
            Graphic* graphic = *g;
            if (!graphic->RaycastTarget()) continue;
            GameObject* o = graphic->GetGameObject();
            if (!CanvasGroup::AllowsRaycasts(*o)) continue;
            if (!graphic->Raycast(screenPoint, camera)) continue;
            results.push_back({o, graphic, *canvas});
        }
    }
}

// Collects into a list of its own, so it leaves the shared results alone.
std::vector<GameObject*> EventSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<RaycastResult> results;
    RaycastAll(screenPoint, results);
    std::vector<GameObject*> out;
    out.reserve(results.size());
    for (auto& r : results) out.push_back(r.gameObject);
    return out;
}

// A tagged hit is passed over but does not hide what lies beneath: with a tagged element on top of
// an untagged one, the answer is true.
bool EventSystem::IsPointerOverUI(Vector2 screenPoint, std::string_view excludedTag) {
    std::vector<RaycastResult>& results = S().results;
    RaycastAll(screenPoint, results);
    for (const RaycastResult& r : results)
        if (excludedTag.empty() || !r.gameObject->CompareTag(excludedTag)) return true;
    return false;
}

GameObject* EventSystem::CurrentSelected() { return S().selected.Get(); }

void EventSystem::SetSelected(GameObject* object) {
    EventState& s = S();
    GameObject* old = s.selected.Get();
    if (old == object) return;
    // Stored before the old object is told, so its handler already sees the new selection. It gets
    // a copy of the pointer data, so its changes do not reach the press in progress.
    s.selected = object;
    if (old) {
        PointerEventData data = s.pointer;
        Execute<IDeselectHandler>(old, &IDeselectHandler::OnDeselect, data);
    }
}

float EventSystem::DragThreshold() { return S().dragThreshold; }
// At 0 the first movement after a press begins a drag.
void EventSystem::SetDragThreshold(float pixels) { S().dragThreshold = pixels < 0 ? 0 : pixels; }

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::Engine, "EventSystem", &::Engine::EventSystem::Reset};
}  // namespace

}  // namespace Engine
