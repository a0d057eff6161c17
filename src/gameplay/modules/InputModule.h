#pragma once
// Turns the primary pointer into the three gameplay input messages: a press (GpMessageInputDown),
// a drag step every frame the pointer is held (GpMessageInputDrag) and a release
// (GpMessageInputUp). Presses that land on the screen interface are dropped, except on elements
// tagged "UIWidgetIgnoreGpInputRaycast" (decorations over the play field). Nothing is sent while
// the session is paused. Registered as the service InputModule between begin and end.
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/ui/EventSystem.h"
#include "framework/GameplayModule.h"
#include "framework/IService.h"

namespace Woolvane {

class InputModule : public GameplayModule, public virtual IService {
public:
    static constexpr std::string_view IgnoreGpInputRaycastTag = "UIWidgetIgnoreGpInputRaycast";

    void EnableInputAll(bool status);
    void EnableInputDown(bool status) { _isEnabledInputDown = status; }
    void EnableInputUp(bool status) { _isEnabledInputUp = status; }
    void EnableInputDrag(bool status) { _isEnabledInputDrag = status; }

    bool IsEnabledInputDown() const { return _isEnabledInputDown; }
    bool IsEnabledInputUp() const { return _isEnabledInputUp; }
    bool IsEnabledInputDrag() const { return _isEnabledInputDrag; }

    // Sends GpMessageInputUp at the pointer's current position when releases are enabled.
    void DispatchMessageInputUp();
    // Whether a press at the point lands on an interface element that is not tagged to let
    // gameplay presses through.
    bool IsInputOverUI(Engine::Vector2 inputPosition);

protected:
    void DoBegin() override;
    void DoEnd() override;

private:
    Engine::Routine CoUpdate();
    void Step();
    bool IsSessionPaused() const;

    Engine::RoutineHandle _routine;
    Engine::Vector2 _inputPositionPrevious;
    bool _isEnabledInputDown = true;
    bool _isEnabledInputUp = true;
    bool _isEnabledInputDrag = true;
    // Reused by every over-interface test (cleared, never replaced, within a session).
    std::vector<Engine::RaycastResult> _uiRaycastResultList;
};

}  // namespace Woolvane
