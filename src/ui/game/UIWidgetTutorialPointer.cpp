/*
 * Builds and drives the tutorial's hand, its three hints and the drag line. Callers give world
 * positions, which are converted through the main camera into the interface's space. Animator
 * states call the Sample methods: tap and still only pose the hand, while drag also writes blend,
 * which Update turns into the pointer's place and the line's length. Hand and hints hang under one
 * pointer parent, so moving that parent carries them together. The widget is registered as
 * IUIWidgetTutorialPointer while enabled, and both stopping a drag and disabling hide everything.
 */
#include "ui/game/UIWidgetTutorialPointer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "framework/ServiceLocator.h"
#include "framework/UIStyle.h"
#include "framework/services/ICameraMainReference.h"
#include "ui/game/TutorialDragLine.h"
#include "ui/game/TutorialHandGraphic.h"
#include "ui/game/TutorialHintBubble.h"
#include "ui/game/TutorialPalette.h"
#include "kit/UIUtility.h"

namespace Woolvane {
namespace {

using Engine::GameObject;
using Engine::RectLayout;
using Engine::Vector2;
using Engine::Vector3;

constexpr const char* StateHidden = "Hidden";
constexpr const char* StateTap = "Tap";
constexpr const char* StateStill = "Still";
constexpr const char* StateDrag = "Drag";
// DragAnimationStop stops routines by this tag, so a routine has to be started under it to end
// there.
constexpr const char* RoutineTag = "tutorial";
constexpr Vector2 HintSize{200.f, 52.f};
constexpr int HintFontSize = 22;
// The hand's size against its drawing.
constexpr float HandScale = 0.7f;

RectLayout* AddRect(GameObject* parent, const std::string& name, Vector2 size, Vector2 pivot) {
    auto* object = GameObject::Create(name, parent);
    RectLayout* rect = RectLayout::Ensure(*object);
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    return rect;
}

// Builds a hint switched off; EnableHint1 to EnableHint3 switch it on. The pivot's y is above 1:
// TailHeight divided by the box height, added to the top edge, puts the pivot TailHeight units
// above the box, where the tail ends.
GameObject* BuildHint(GameObject* parent, const std::string& name, const std::string& text) {
    // The tail's tip is the spot the hint stands on; the bubble reaches out to the left of it,
    // clear of the hand, which reaches out to the right.
    RectLayout* rect = AddRect(parent, name, HintSize,
                               {TutorialHintBubble::TailX, 1.f + TutorialHintBubble::TailHeight / HintSize.y});
    rect->GetGameObject()->AddComponent<TutorialHintBubble>();
    RectLayout* label = AddRect(rect->GetGameObject(), "Text", {0, 0}, {0.5f, 0.5f});
    label->StretchToParent();
    auto* textComponent = label->GetGameObject()->AddComponent<Engine::Text>();
    textComponent->SetText(text);
    textComponent->SetFontName(UIStyle::FontTitle);
    textComponent->SetFontSize(HintFontSize);
    textComponent->SetColor(TutorialPalette::Ink);
    textComponent->SetAlignment(Engine::TextAnchor::MiddleCenter);
    // The label takes no raycasts, so its text doesn't catch presses meant for what lies beneath.
    textComponent->SetRaycastTarget(false);
    rect->GetGameObject()->SetActive(false);
    return rect->GetGameObject();
}

// 0 -> 1 -> 0 over [from, to], peaking in the middle.
float Bump(float t, float from, float to) {
    // Both ends give 0, and the early return also keeps an empty range from dividing by zero. Over
    // [0.05, 0.45], t = 0.15 gives x = 0.25 and a result of 0.5.
    if (t <= from || t >= to) return 0.f;
    const float x = (t - from) / (to - from);
    return 1.f - std::abs(2.f * x - 1.f);
}

float SmoothStep(float x) {
    x = std::clamp(x, 0.f, 1.f);
    // Eases in and out: 0.25 gives about 0.16, 0.5 gives 0.5 and 0.75 about 0.84.
    return x * x * (3.f - 2.f * x);
}

}  // namespace

// The order of creation is the drawing order: the line comes first, then the pointer with the
// hand, then the hints. The line and the hand start switched off, to be shown by Show, Update or
// DragAnimationStart.
UIWidgetTutorialPointer* UIWidgetTutorialPointer::Build(GameObject* parent) {
    auto* object = GameObject::Create("TutorialPointer", parent);
    RectLayout::Ensure(*object)->StretchToParent();
    auto* widget = object->AddComponent<UIWidgetTutorialPointer>();

    RectLayout* line = AddRect(object, "DragLine", {0, 0}, {0.5f, 0.5f});
    line->StretchToParent();
    widget->lineRenderer = line->GetGameObject()->AddComponent<TutorialDragLine>();
    line->GetGameObject()->SetActive(false);

    RectLayout* pointerParent = AddRect(object, "Pointer", {0, 0}, {0.5f, 0.5f});
    widget->_rectParent = pointerParent;
    // With a pivot y of 1, a position given to the hand places a point on its top edge, and the
    // drawing hangs down from there.
    RectLayout* hand = AddRect(pointerParent->GetGameObject(), "Hand",
                               Vector2{TutorialHandGraphic::Width, TutorialHandGraphic::Height} * HandScale,
                               {TutorialHandGraphic::PivotX, 1.f});
    widget->_rectPointer = hand;
    widget->_hand = hand->GetGameObject()->AddComponent<TutorialHandGraphic>();
    hand->GetGameObject()->SetActive(false);
    // The hints over the hand, so that their words stay readable.
    widget->_goHint1 = BuildHint(pointerParent->GetGameObject(), "Hint1", "Tap to pick");
    widget->_goHint2 = BuildHint(pointerParent->GetGameObject(), "Hint2", "Now tap here");
    widget->_goHint3 = BuildHint(pointerParent->GetGameObject(), "Hint3", "Drag the thread");

    auto* animator = object->AddComponent<Engine::Animator>();
    // The animator keeps these callbacks, so they hold a handle and test it on each call instead
    // of capturing the raw pointer.
    Engine::Handle<UIWidgetTutorialPointer> self = widget;
    animator->AddState(StateHidden, 1.f, true);
    animator->AddState(StateTap, TapLoopDuration, true, {}, [self](float t) {
        if (const UIWidgetTutorialPointer* w = self.Get()) w->SampleTap(t);
    });
    animator->AddState(StateStill, 1.f, true, {}, [self](float) {
        if (const UIWidgetTutorialPointer* w = self.Get()) w->SampleStill();
    });
    animator->AddState(StateDrag, DragLoopDuration, true, {}, [self](float t) {
        if (UIWidgetTutorialPointer* w = self.Get()) w->SampleDrag(t);
    });
    // The transitions start from any state, so tap, still and drag can follow each other in any
    // order.
    animator->AddAnyStateTransition(TriggerTap, StateTap);
    animator->AddAnyStateTransition(TriggerTapStop, StateStill);
    animator->AddAnyStateTransition(TriggerDrag, StateDrag);
    widget->_animator = animator;
    return widget;
}

// ---- lifecycle ----------------------------------------------------------------------------------

void UIWidgetTutorialPointer::OnEnable() {
    // The camera is cached before the widget is registered, so a caller that finds the service
    // finds its conversions ready. A main camera that changes later is picked up only at the next
    // enabling.
    _cachedCamera = ServiceLocator::Resolve<ICameraMainReference>()->MainCamera();
    ServiceLocator::Register<IUIWidgetTutorialPointer>(this);
    ShowLine(false);
}

void UIWidgetTutorialPointer::OnDisable() {
    Hide();
    ShowLine(false);
    ServiceLocator::UnRegister<IUIWidgetTutorialPointer>(this);
}

void UIWidgetTutorialPointer::Update() {
    // The pointer follows blend only while _isTutorialDrag is set and _isIgnoreDragUpdate is not.
    if (_isIgnoreDragUpdate || !_isTutorialDrag) return;
    const Vector3 span = endPos - startPos;
    // With start x 100, end x 300 and blend 0.25 the pointer stands at x 150, and the line runs
    // from 100 to 150. The parent is moved, not the hand, so the hints come along.
    if (RectLayout* parent = _rectParent.Get()) parent->GetTransform().SetPosition(startPos + span * blend);
    if (TutorialDragLine* line = lineRenderer.Get()) {
        ShowLine(true);
        line->SetPositions(startPos, startPos + span * std::clamp(blend, 0.f, 1.f));
    }
}

// ---- the pointer --------------------------------------------------------------------------------

void UIWidgetTutorialPointer::Show(Vector3 worldPosition) {
    // A slide left over from CoMoveTo would go on writing the hand's position and pull it away
    // from the new spot.
    KillHandTweens();
    RectLayout* hand = _rectPointer.Get();
    if (!hand) return;
    hand->GetGameObject()->SetActive(true);
    const Vector2 local = ToParentLocal(worldPosition);
    hand->GetTransform().SetLocalPosition({local.x, local.y, 0});
    SetTrigger(TriggerTap);
    // EnableHint3 takes no position, so the third hint gets its place here, whether or not it is
    // showing yet.
    if (GameObject* hint = _goHint3.Get()) hint->GetTransform().SetLocalPosition(Vector3{local.x, local.y, 0} + Hint3Offset);
}

// Points at the centre of an interface element instead of a world position. The target's box is
// measured in screen space and converted back into the pointer parent's space with the same
// camera, null for an overlay canvas. If the conversion fails the hand stands at the parent's
// origin. The third hint is not moved here.
void UIWidgetTutorialPointer::Show(const RectLayout& target) {
    KillHandTweens();
    RectLayout* hand = _rectPointer.Get();
    const RectLayout* parent = _rectParent.Get();
    if (!hand || !parent) return;
    // Drawn after the panels, so that the hand stands over the screen it points at.
    GetGameObject()->SetAsLastSibling();
    hand->GetGameObject()->SetActive(true);
    const Engine::Canvas* canvas = parent->RootCanvas();
    const Engine::Camera* uiCamera = canvas && !canvas->IsOverlay() ? canvas->EventCamera() : nullptr;
    const Engine::Rect box = target.ScreenBox(uiCamera);
    Vector2 local;
    if (!parent->ScreenPointToLocalPoint({box.x + box.width * 0.5f, box.y + box.height * 0.5f}, uiCamera, local))
        local = {};
    hand->GetTransform().SetLocalPosition({local.x, local.y, 0});
    SetTrigger(TriggerTap);
}

// Leaves the drag line alone; callers that end a drag also call ShowLine(false).
void UIWidgetTutorialPointer::Hide() {
    KillHandTweens();
    for (const auto& hint : {_goHint1, _goHint2, _goHint3})
        if (GameObject* object = hint.Get()) object->SetActive(false);
    if (RectLayout* hand = _rectPointer.Get()) hand->GetGameObject()->SetActive(false);
}

void UIWidgetTutorialPointer::EnableHint1(bool status, Vector3 worldPosition) { EnableHint(_goHint1, status, worldPosition); }

void UIWidgetTutorialPointer::EnableHint2(bool status, Vector3 worldPosition) { EnableHint(_goHint2, status, worldPosition); }

void UIWidgetTutorialPointer::EnableHint3(bool status) {
    if (GameObject* hint = _goHint3.Get()) hint->SetActive(status);
}

void UIWidgetTutorialPointer::EnableHint(const Engine::Handle<GameObject>& hint, bool status, Vector3 worldPosition) {
    GameObject* object = hint.Get();
    if (!object) return;
    if (status) {
        // A hint is placed only when it is switched on; when switched off, the position passed in
        // is ignored.
        const Vector2 local = ToParentLocal(worldPosition);
        object->GetTransform().SetLocalPosition({local.x, local.y, 0});
    }
    object->SetActive(status);
}

// Slides the hand to a new spot: the still pose while it moves, tapping again once it arrives. The
// wait lasts as long as the tween, so changing MoveDuration keeps both together.
Engine::Routine UIWidgetTutorialPointer::CoMoveTo(Vector3 worldPosition) {
    Engine::Handle<UIWidgetTutorialPointer> self = this;
    SetTrigger(TriggerTapStop);
    if (RectLayout* hand = _rectPointer.Get()) {
        const Vector2 local = ToParentLocal(worldPosition);
        Engine::Tweens::LocalMove(hand->GetTransform(), {local.x, local.y, 0}, MoveDuration).SetEase(Engine::Ease::OutSine);
    }
    co_await Engine::WaitForSeconds{MoveDuration};
    // The widget may be gone after the wait, so from here on it is reached through the handle, not
    // through this.
    if (const UIWidgetTutorialPointer* pointer = self.Get()) pointer->SetTrigger(TriggerTap);
}

// Stores both ends in the interface's world space, which is what Update works in, and sets blend
// to 0 so that the pointer begins at the start. Throws std::invalid_argument when there is no main
// camera.
void UIWidgetTutorialPointer::DragAnimationStart(Vector3 start, Vector3 end) {
    if (RectLayout* hand = _rectPointer.Get()) hand->GetGameObject()->SetActive(true);
    startPos = ToInterfaceWorld(start);
    endPos = ToInterfaceWorld(end);
    blend = 0.f;
    _dragLoop = true;
    SetTrigger(TriggerDrag);
}

void UIWidgetTutorialPointer::DragAnimationStop() {
    _dragLoop = false;
    // The line is hidden and the drag flag cleared together: with the flag still set, the next
    // Update would show the line again.
    ShowLine(false);
    _isTutorialDrag = false;
    if (RectLayout* hand = _rectPointer.Get()) hand->GetGameObject()->SetActive(false);
    Engine::Log::Info("DragAnimationStop");
    Engine::Routines::Stop(RoutineTag);
    Hide();
}

// ---- animation ----------------------------------------------------------------------------------

// A tap: the hand presses in and lets go, a ring spreading from the fingertip.
void UIWidgetTutorialPointer::SampleTap(float t) const {
    if (TutorialHandGraphic* hand = _hand.Get()) {
        // The press peaks at t = 0.25, exactly when the ring starts. The ring then grows from 0 to
        // 1 at t = 0.9; -1 stands for no ring.
        hand->SetPress(Bump(t, 0.05f, 0.45f));
        hand->SetRipple(t >= 0.25f && t <= 0.9f ? (t - 0.25f) / 0.65f : -1.f);
    }
}

void UIWidgetTutorialPointer::SampleStill() const {
    if (TutorialHandGraphic* hand = _hand.Get()) {
        hand->SetPress(0.f);
        hand->SetRipple(-1.f);
    }
}

// A drag: press at the start, carry the thread to the end, let go, and again.
void UIWidgetTutorialPointer::SampleDrag(float t) {
    constexpr float pressEnd = 0.15f, carryEnd = 0.7f, releaseEnd = 0.85f;
    float press = 0.f;
    if (t < pressEnd) press = t / pressEnd;
    else if (t < carryEnd) press = 1.f;
    else if (t < releaseEnd) press = 1.f - (t - carryEnd) / (releaseEnd - carryEnd);
    // Halfway through the carry, at t = 0.425, (0.425 - 0.15) / 0.55 = 0.5 gives a blend of 0.5.
    // After 0.7 SmoothStep clamps, so the pointer waits at the end until the loop starts over and
    // takes it back.
    blend = t < pressEnd ? 0.f : SmoothStep((t - pressEnd) / (carryEnd - pressEnd));
    if (TutorialHandGraphic* hand = _hand.Get()) {
        hand->SetPress(press);
        hand->SetRipple(t < pressEnd ? t / pressEnd * 0.5f : -1.f);
    }
}

// ---- helpers ------------------------------------------------------------------------------------

Vector2 UIWidgetTutorialPointer::ToParentLocal(Vector3 worldPosition) const {
    const RectLayout* parent = _rectParent.Get();
    if (!parent) return {};
    const Engine::Canvas* canvas = parent->RootCanvas();
    const Engine::Camera* uiCamera = canvas && !canvas->IsOverlay() ? canvas->EventCamera() : nullptr;
    return UIUtility::WorldToUILocalPoint(*parent, _cachedCamera.Get(), uiCamera, worldPosition);
}

Vector3 UIWidgetTutorialPointer::ToInterfaceWorld(Vector3 worldPosition) const {
    const Engine::Camera* camera = _cachedCamera.Get();
    if (!camera) throw std::invalid_argument("UIWidgetTutorialPointer: no main camera");
    const Vector3 screen = camera->WorldToScreenPoint(worldPosition);
    const RectLayout* parent = _rectParent.Get();
    const Engine::Canvas* canvas = parent ? parent->RootCanvas() : nullptr;
    // On an overlay canvas the screen pixels serve as world coordinates. Otherwise the point is
    // projected back through the canvas camera at the plane's distance, so that it lies on the
    // canvas.
    if (!canvas || canvas->IsOverlay()) return {screen.x, screen.y, 0.f};
    return canvas->EventCamera()->ScreenToWorldPoint({screen.x, screen.y, canvas->PlaneDistance()});
}

void UIWidgetTutorialPointer::SetTrigger(const char* trigger) const {
    if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger(trigger);
}

void UIWidgetTutorialPointer::KillHandTweens() const {
    if (const RectLayout* hand = _rectPointer.Get()) Engine::Tweens::Kill(&hand->GetTransform());
}

void UIWidgetTutorialPointer::ShowLine(bool visible) const {
    if (TutorialDragLine* line = lineRenderer.Get())
        if (line->GetGameObject()->ActiveSelf() != visible) line->GetGameObject()->SetActive(visible);
}

bool UIWidgetTutorialPointer::IsHandShown() const {
    const RectLayout* hand = _rectPointer.Get();
    return hand && hand->GetGameObject()->ActiveSelf();
}

// Hints are numbered from 1, as in the EnableHint methods; 0 or 4 gives false instead of reading
// outside the array.
bool UIWidgetTutorialPointer::IsHintShown(int number) const {
    const Engine::Handle<GameObject>* hints[] = {&_goHint1, &_goHint2, &_goHint3};
    if (number < 1 || number > 3) return false;
    const GameObject* hint = hints[number - 1]->Get();
    return hint && hint->ActiveSelf();
}

void UIWidgetTutorialPointer::DumpFields(nlohmann::json& fields) const {
    fields["handShown"] = IsHandShown();
    fields["hintsShown"] = {IsHintShown(1), IsHintShown(2), IsHintShown(3)};
    fields["IsTutorialDrag"] = _isTutorialDrag;
    fields["blend"] = blend;
    // The state is left out, not written empty, when there is no animator.
    if (const Engine::Animator* animator = _animator.Get()) fields["state"] = animator->CurrentState();
}

}  // namespace Woolvane
