#pragma once
// The hand pointer of the game screen that the tutorials drive (IUIWidgetTutorialPointer, under
// which it registers itself while enabled).
//
// A hand (TutorialHandGraphic) and three hint bubbles stand under a parent rectangle; Show puts
// the hand at a level point and has it tap there (animator trigger "Tutorial_1"), CoMoveTo glides
// it to another point ("Tutorial_1_Stop", a 0.5 s ease-out-sine glide, "Tutorial_1" 0.5 s later),
// Hide hides it and the hints. The drag ("Tutorial_2") loops: the hand presses at the start,
// carries the parent to the end as the animation's blend runs from 0 to 1, lets go, and starts
// again; a thread line (TutorialDragLine) follows it from the start. Level points are taken to
// the screen by the main camera and to the interface through its canvas's camera (none for an
// overlay canvas). Nothing here is a raycast target, so presses reach the manikins under it.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Object.h"
#include "framework/services/IUIWidgetTutorialPointer.h"

namespace Engine {
class Animator;
class Camera;
class GameObject;
class RectLayout;
}  // namespace Engine

namespace Woolvane {

class TutorialDragLine;
class TutorialHandGraphic;

class UIWidgetTutorialPointer : public Engine::Component, public IUIWidgetTutorialPointer {
public:
    static constexpr const char* TriggerTap = "Tutorial_1";
    static constexpr const char* TriggerTapStop = "Tutorial_1_Stop";
    static constexpr const char* TriggerDrag = "Tutorial_2";
    static constexpr float MoveDuration = 0.5f;
    // Seconds of one tap and of one drag loop.
    static constexpr float TapLoopDuration = 1.2f;
    static constexpr float DragLoopDuration = 2.4f;
    inline static constexpr Engine::Vector3 Hint3Offset{200.f, 125.f, 0.f};

    // The pointer under an interface object: the widget with its parent rectangle, hand, hints,
    // thread line and animator, all hidden.
    static UIWidgetTutorialPointer* Build(Engine::GameObject* parent);

    void Show(Engine::Vector3 worldPosition) override;
    void Show(const Engine::RectLayout& target) override;
    void Hide() override;
    void EnableHint1(bool status, Engine::Vector3 worldPosition) override;
    void EnableHint2(bool status, Engine::Vector3 worldPosition) override;
    void EnableHint3(bool status) override;
    Engine::Routine CoMoveTo(Engine::Vector3 worldPosition) override;
    void StartAnimationVariantA() override {}
    void DragAnimationStart(Engine::Vector3 start, Engine::Vector3 end) override;
    void DragAnimationStop() override;
    bool IsTutorialDrag() const override { return _isTutorialDrag; }
    void SetIsTutorialDrag(bool value) override { _isTutorialDrag = value; }

    // Driven by the drag animation: 0 at the start point, 1 at the end point.
    float Blend() const { return blend; }
    void SetBlend(float value) { blend = value; }
    void SetIsIgnoreDragUpdate(bool value) { _isIgnoreDragUpdate = value; }
    bool IsHandShown() const;
    bool IsHintShown(int number) const;
    // The drag's two ends in the interface's world space.
    Engine::Vector3 StartPos() const { return startPos; }
    Engine::Vector3 EndPos() const { return endPos; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    Engine::Vector2 ToParentLocal(Engine::Vector3 worldPosition) const;
    Engine::Vector3 ToInterfaceWorld(Engine::Vector3 worldPosition) const;
    void EnableHint(const Engine::Handle<Engine::GameObject>& hint, bool status, Engine::Vector3 worldPosition);
    void SetTrigger(const char* trigger) const;
    void KillHandTweens() const;
    void ShowLine(bool visible) const;
    void SampleTap(float normalizedTime) const;
    void SampleStill() const;
    void SampleDrag(float normalizedTime);

    // Scene values.
    Engine::Handle<Engine::RectLayout> _rectParent;
    Engine::Handle<Engine::RectLayout> _rectPointer;
    Engine::Handle<TutorialHandGraphic> _hand;
    Engine::Handle<Engine::GameObject> _goHint1;
    Engine::Handle<Engine::GameObject> _goHint2;
    Engine::Handle<Engine::GameObject> _goHint3;
    Engine::Handle<Engine::Animator> _animator;
    Engine::Handle<TutorialDragLine> lineRenderer;
    float blend = 0.f;
    bool _isIgnoreDragUpdate = false;

    // Run-time.
    Engine::Handle<Engine::Camera> _cachedCamera;
    Engine::Vector3 startPos{};
    Engine::Vector3 endPos{};
    bool _isTutorialDrag = false;
    bool _dragLoop = false;
};

}  // namespace Woolvane
