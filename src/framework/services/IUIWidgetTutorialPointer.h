#pragma once
// The hand pointer of the game screen, as the tutorials drive it: the hand tapping at a point of
// the level, moving to another, two hint bubbles, and a drag shown from one point to another with
// a thread line behind the hand. Points are world points of the level (the main camera's world).
// The pointer widget registers itself under this type while it is enabled.
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/ui/RectLayout.h"
#include "framework/IService.h"

namespace Woolvane {

class IUIWidgetTutorialPointer : public virtual IService {
public:
    // The hand shows at the point and taps there.
    virtual void Show(Engine::Vector3 worldPosition) = 0;
    // The hand shows at the centre of an interface rectangle (a button) and taps there, over
    // every screen.
    virtual void Show(const Engine::RectLayout& target) = 0;
    // Hides the hand and the hints.
    virtual void Hide() = 0;
    // Shows a hint bubble at the point, or hides it.
    virtual void EnableHint1(bool status, Engine::Vector3 worldPosition) = 0;
    virtual void EnableHint2(bool status, Engine::Vector3 worldPosition) = 0;
    virtual void EnableHint3(bool status) = 0;
    // The hand stops tapping, glides to the point (0.5 s), and taps there after another 0.5 s.
    virtual Engine::Routine CoMoveTo(Engine::Vector3 worldPosition) = 0;
    virtual void StartAnimationVariantA() = 0;
    // The drag shown in a loop from start to end; stopping it hides the hand and the line and
    // stops every routine tagged "tutorial".
    virtual void DragAnimationStart(Engine::Vector3 start, Engine::Vector3 end) = 0;
    virtual void DragAnimationStop() = 0;
    virtual bool IsTutorialDrag() const = 0;
    virtual void SetIsTutorialDrag(bool value) = 0;
};

}  // namespace Woolvane
