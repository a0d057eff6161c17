#pragma once
// Plays the win effect (WinFX) to its end: the "CONFETTI" sound, the effect's object switched on,
// and 500 ms after the effect reports its end the task completes. An effect object left on by an
// earlier play is switched off and on again, so the sequence always starts afresh; an effect that
// never reports its end is given up after MaxWaitSeconds (logged). StopFx fades the background
// back and switches the effect's object off.
//
// Registered under its own type and IWinFxService from creation to destruction.
#include "engine/Component.h"
#include "engine/Object.h"
#include "framework/services/IWinFxService.h"
#include "ui/win/WinFX.h"

namespace Woolvane {

class WinFxService : public Engine::Component, public IWinFxService {
public:
    static constexpr float CompletedDelaySeconds = 0.5f;
    // Far beyond the longest sequence (fade 0.2 s, 1.6 s, WinFxTime).
    static constexpr float MaxWaitSeconds = 6.f;

    void SetWinFX(WinFX* winFx) { _winFX = Engine::Handle<WinFX>(winFx); }
    bool IsWinFxCompleted() const { return _isWinFxCompleted; }

    Engine::Task<void> AsyncPlayFullFx() override;
    void StopFx() override;

    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Handle<WinFX> _winFX;
    bool _isWinFxCompleted = false;
};

}  // namespace Woolvane
