/*
 * Runs a challenge's clock from a per-frame routine and reports the loss once the time is gone.
 * DoBegin starts the routine, which calls Step with each frame's delta; Step reads and writes the
 * time in the session's challenge context, so a change made there from outside counts from the
 * next frame. The flag set by the completion handler silences Step while the routine itself keeps
 * running.
 */
#include "gameplay/modules/challenges/ChallengeTimeModule.h"

#include <nlohmann/json.hpp>

#include "engine/Time.h"
#include "framework/GameplaySession.h"
#include "framework/MessageExt.h"
#include "gameplay/manikin/ManikinsUtility.h"
#include "gameplay/rules/ChallengeLimitRules.h"

namespace Woolvane {

using Gameplay::GpMessageAllManikinsCompleted;

void ChallengeTimeModule::DoBegin() {
    _isLevelCompleted = false;
    MessageExt::RegisterHandler<GpMessageAllManikinsCompleted>(this);
    // A second begin without an end between would otherwise leave two timers, each taking the
    // frame's time.
    StopRoutine(_timerRoutine);
    _timerRoutine = StartRoutine(CoTimer());
}

void ChallengeTimeModule::DoEnd() {
    MessageExt::UnRegisterHandler<GpMessageAllManikinsCompleted>(this);
    StopRoutine(_timerRoutine);
    _timerRoutine = {};
}

void ChallengeTimeModule::Handle(const GpMessageAllManikinsCompleted&) { _isLevelCompleted = true; }

Engine::Routine ChallengeTimeModule::CoTimer() {
    co_await Engine::NextFrame{};
    while (true) {
        Step(Engine::Time::DeltaTime());
        co_await Engine::NextFrame{};
    }
}

void ChallengeTimeModule::Step(float deltaTime) {
    const GameplaySession* session = _gameplaySession.Get();
    const SessionContext* context = session ? session->GetSessionContext() : nullptr;
    GameplayChallengeContext* challenge = context ? context->ChallengeContext.get() : nullptr;
    if (!challenge || session->IsPaused() || _isLevelCompleted) return;

    // With 0.01 left and a frame of 0.016 the time becomes -0.006 and stays there until something
    // raises it above zero.
    if (challenge->TimeInSeconds > 0.f) challenge->TimeInSeconds -= deltaTime;
    const bool isCloseToEnd = challenge->ChallengeTypeHelper && challenge->ChallengeTypeHelper->IsCloseToEnd(*challenge);
    MessageExt::DispatchMessage(this, Gameplay::GpMessageChallengeTimeUpdated{
                                          .CurrentTimeInSec = challenge->TimeInSeconds, .IsCloseEnd = isCloseToEnd});
    const bool inFlight = ManikinsUtility::IsAnyTransferUnderWay();
    // False stands for the completed argument because a completed level has already returned
    // above.
    if (ChallengeLimitRules::IsLost(*challenge, false, inFlight))
        MessageExt::DispatchMessage(this, Gameplay::GpMessageLevelChallengeFailed{});
}

void ChallengeTimeModule::DumpFields(nlohmann::json& fields) const {
    const GameplaySession* session = _gameplaySession.Get();
    const SessionContext* context = session ? session->GetSessionContext() : nullptr;
    if (context && context->ChallengeContext) fields["TimeInSeconds"] = context->ChallengeContext->TimeInSeconds;
    fields["IsLevelCompleted"] = _isLevelCompleted;
}

}  // namespace Woolvane
