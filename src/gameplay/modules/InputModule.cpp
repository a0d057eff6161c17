/*
 * A routine started at begin polls the primary pointer once a frame and sends what it finds as
 * messages. Step tests down, held and up in that order, so one poll sends at most one of them. The
 * press and each held frame store the position from which the next drag delta is measured.
 */
#include "gameplay/modules/InputModule.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "framework/GameplayMessages.h"
#include "framework/GameplaySession.h"
#include "framework/MessageExt.h"
#include "framework/ServiceLocator.h"

namespace Woolvane {

namespace {
constexpr int PrimaryPointer = 0;
}

void InputModule::DoBegin() {
    _uiRaycastResultList = {};
    _uiRaycastResultList.reserve(16);
    EnableInputAll(true);
    _routine = StartRoutine(CoUpdate());
    ServiceLocator::Register<InputModule>(this);
}

void InputModule::DoEnd() {
    ServiceLocator::UnRegister<InputModule>(this);
    StopRoutine(_routine);
    _routine = {};
    // A press in progress always ends.
    DispatchMessageInputUp();
}

void InputModule::EnableInputAll(bool status) {
    _isEnabledInputDown = status;
    _isEnabledInputUp = status;
    _isEnabledInputDrag = status;
}

void InputModule::DispatchMessageInputUp() {
    if (!_isEnabledInputUp) return;
    MessageExt::DispatchMessage(this, Gameplay::GpMessageInputUp{.inputPosition = Engine::Input::MousePosition()});
}

bool InputModule::IsInputOverUI(Engine::Vector2 inputPosition) {
    Engine::EventSystem::RaycastAll(inputPosition, _uiRaycastResultList);
    // Going from the back, an erase shifts only entries that were already looked at.
    for (size_t i = _uiRaycastResultList.size(); i-- > 0;) {
        const Engine::GameObject* object = _uiRaycastResultList[i].gameObject;
        if (object && object->CompareTag(IgnoreGpInputRaycastTag))
            _uiRaycastResultList.erase(_uiRaycastResultList.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return !_uiRaycastResultList.empty();
}

bool InputModule::IsSessionPaused() const {
    const GameplaySession* session = _gameplaySession.Get();
    return session && session->IsPaused();
}

Engine::Routine InputModule::CoUpdate() {
    // The first Step comes a frame after the start, when DoBegin has finished.
    co_await Engine::NextFrame{};
    while (true) {
        Step();
        co_await Engine::NextFrame{};
    }
}

void InputModule::Step() {
    if (IsSessionPaused()) return;
    if (Engine::Input::GetMouseButtonDown(PrimaryPointer)) {
        Engine::Vector2 p = Engine::Input::MousePosition();
        // Only the press is dropped. Held frames and the release are still sent, and
        // ManikinsInteractionModule's HandleDrag and HandleClickUp return early because no press
        // set its _flagInputInProgress.
        if (IsInputOverUI(p)) return;
        _inputPositionPrevious = p;
        if (_isEnabledInputDown) MessageExt::DispatchMessage(this, Gameplay::GpMessageInputDown{.inputPosition = p});
    } else if (Engine::Input::GetMouseButton(PrimaryPointer)) {
        Engine::Vector2 p = Engine::Input::MousePosition();
        if (_isEnabledInputDrag) {
            // The lower limit of 1 prevents a division by zero. On a screen 1000 wide, a move of
            // 50 gives a delta of 0.05.
            float width = static_cast<float>(std::max(1, Engine::Screen::Width()));
            float height = static_cast<float>(std::max(1, Engine::Screen::Height()));
            Engine::Vector2 delta{(p.x - _inputPositionPrevious.x) / width, (p.y - _inputPositionPrevious.y) / height};
            Gameplay::GpMessageInputDrag drag{.inputPosition = p, .normalizedDeltaInput = delta};
            MessageExt::DispatchMessage(this, drag);
        }
        // Stored even while drags are disabled, so enabling them again does not send one big jump.
        _inputPositionPrevious = p;
    } else if (Engine::Input::GetMouseButtonUp(PrimaryPointer)) {
        DispatchMessageInputUp();
    }
}

}  // namespace Woolvane
