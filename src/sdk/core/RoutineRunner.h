#pragma once
// Runs the SDK's timed routines on the SDK's object (they end with it). A component.
#include <functional>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace Tarvix {

class IRoutineRunner {
public:
    virtual ~IRoutineRunner() = default;
    virtual Engine::RoutineHandle Run(Engine::Routine routine) = 0;
    // The action after that many seconds of game time.
    virtual Engine::RoutineHandle RunDelayed(std::function<void()> action, float seconds) = 0;
    virtual void Stop(Engine::RoutineHandle handle) = 0;
};

class RoutineRunner final : public Engine::Component, public IRoutineRunner {
public:
    Engine::RoutineHandle Run(Engine::Routine routine) override { return StartRoutine(std::move(routine)); }
    Engine::RoutineHandle RunDelayed(std::function<void()> action, float seconds) override;
    void Stop(Engine::RoutineHandle handle) override { StopRoutine(handle); }
};

}  // namespace Tarvix
