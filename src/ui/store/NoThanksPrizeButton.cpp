/*
 * Runs the button's fade as a routine whose handle doubles as the busy flag.
 */
#include "ui/store/NoThanksPrizeButton.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace Woolvane {

void NoThanksPrizeButton::OnEnable() {
    if (auto* group = GetGameObject()->GetComponent<Engine::CanvasGroup>()) group->SetAlpha(1.f);
}

void NoThanksPrizeButton::OnDisable() {
    if (_routine) StopRoutine(*_routine);
    _routine.reset();
}

void NoThanksPrizeButton::OnClick() {
    if (_routine) return;
    _routine = StartRoutine(CoOut());
}

Engine::Routine NoThanksPrizeButton::CoOut() {
    auto* group = GetGameObject()->GetComponent<Engine::CanvasGroup>();
    // Each frame counts for at least 1/60 s, so the fade ends within about 48 frames even when
    // DeltaTime is 0.
    for (float t = 0.f; t < OutSeconds; t += std::max(Engine::Time::DeltaTime(), 1.f / 60.f)) {
        if (group) group->SetAlpha(1.f - t / OutSeconds);
        co_await Engine::NextFrame{};
    }
    // Forgotten before the event, so a listener that switches the button off does not make
    // OnDisable stop this routine.
    _routine.reset();
    _onOut.Invoke();
}

}  // namespace Woolvane
