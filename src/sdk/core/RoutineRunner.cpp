/*
 * Wraps a delayed action in a coroutine that holds it by value through the wait; an empty action
 * is skipped.
 */
#include "sdk/core/RoutineRunner.h"

namespace Tarvix {
namespace {

Engine::Routine CoDelayed(std::function<void()> action, float seconds) {
    co_await Engine::WaitForSeconds{seconds};
    if (action) action();
}

}  // namespace

Engine::RoutineHandle RoutineRunner::RunDelayed(std::function<void()> action, float seconds) {
    return StartRoutine(CoDelayed(std::move(action), seconds));
}

}  // namespace Tarvix
