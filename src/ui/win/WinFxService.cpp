/*
 * Turns the win effect's completion event into a task that callers can await. The event sets a
 * flag through a subscription, and the task checks that flag against a game-time deadline before
 * it goes on. The effect is held by handle, so without one a play only sounds the confetti and a
 * stop does nothing.
 */
#include "ui/win/WinFxService.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "framework/ServiceLocator.h"
#include "framework/services/ISoundService.h"
#include "meta/sound/SoundKeys.h"

namespace Woolvane {

void WinFxService::Awake() {
    ServiceLocator::Register<WinFxService>(this);
    ServiceLocator::Register<IWinFxService>(this);
}

void WinFxService::OnDestroy() {
    ServiceLocator::UnRegister<IWinFxService>(this);
    ServiceLocator::UnRegister<WinFxService>(this);
}

Engine::Task<void> WinFxService::AsyncPlayFullFx() {
    co_await Engine::BindTo(*this);
    ServiceLocator::Resolve<ISoundService>()->PlayOneShot(SoundKeys::CONFETTI);
    // Cleared before the effect starts, so the end of an earlier play cannot satisfy the wait
    // below.
    _isWinFxCompleted = false;
    WinFX* fx = _winFX.Get();
    if (!fx) {
        Engine::Log::Warning("Win effect: no effect to play");
        co_return;
    }
    Engine::Handle<WinFxService> self(this);
    // Subscribed before the object is switched on, so even an immediate end is caught. The
    // callback captures a handle because the event may outlive this service.
    Engine::Subscription subscription = fx->EventWinFxCompleted.Subscribe([self] {
        if (WinFxService* service = self.Get()) service->_isWinFxCompleted = true;
    });
    Engine::GameObject* object = fx->GetGameObject();
    // A play without StopFx in between leaves the object on: off and on restarts the sequence.
    if (object->ActiveSelf()) object->SetActive(false);
    object->SetActive(true);
    const double deadline = Engine::Time::GameTime() + MaxWaitSeconds;
    co_await Engine::WaitUntil([this, deadline] {
        return _isWinFxCompleted || Engine::Time::GameTime() >= deadline;
    });
    if (!_isWinFxCompleted) Engine::Log::Warning("Win effect: no end reported in time; going on");
    co_await Engine::WaitForSeconds{CompletedDelaySeconds};
    subscription.Reset();
}

void WinFxService::StopFx() {
    WinFX* fx = _winFX.Get();
    if (!fx) return;
    fx->FadeBack();
    fx->GetGameObject()->SetActive(false);
}

}  // namespace Woolvane
