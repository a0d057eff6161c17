/*
 * Turns clock readings into durations and appends them to the lists, so repeated records add up
 * rather than replace each other.
 */
#include "sdk/core/InitObserver.h"

#include "engine/Time.h"

namespace Tarvix {

double InitObserver::CurrentTime() const { return Engine::Time::RealtimeSinceStartup(); }

void InitObserver::RecordModule(ModuleType module, double from, double to) {
    // From 2.0 to 3.5 is stored as 1.5 seconds, marked as not depending on the player.
    _modules.push_back({ToString(module), module, to - from, false});
}

void InitObserver::RecordUnit(const std::string& name, ModuleType module, double from, bool isUserDependent) {
    _units.push_back({name, module, CurrentTime() - from, isUserDependent});
}

}  // namespace Tarvix
