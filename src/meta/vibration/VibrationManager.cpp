/*
 * Runs single vibrations and repeating ones from a list of configurations. Both Vibrate and
 * PlayLoop go through the same bounds-checked lookup, which the loop's coroutine repeats before
 * each vibration. A loop is tied to StopLoop only by its text tag, so both must build it with the
 * same ToString.
 */
#include "meta/vibration/VibrationManager.h"

#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/ServiceLocator.h"

namespace Woolvane {
namespace {

// Looks the configuration up on every round, so the loop follows a list changed meanwhile and
// ends with the manager.
Engine::Routine CoVibrationLoop(Engine::Handle<VibrationManager> manager, int type) {
    for (;;) {
        VibrationManager* self = manager.Get();
        VibrationConfig* config = nullptr;
        // The config pointer goes into the list itself and is fetched again after each wait,
        // because a list that grew meanwhile may have moved its elements.
        if (!self || !self->TryGetVibrationConfig(type, config)) co_return;
        config->Vibrate();
        co_await Engine::WaitForSeconds{config->Delay()};
    }
}

}  // namespace

void VibrationManager::Load() {
    ServiceLocator::Register<VibrationManager>(this);
    ServiceLocator::Register<IVibrationManager>(this);
}

void VibrationManager::UnLoad() {
    ServiceLocator::UnRegister<VibrationManager>();
    ServiceLocator::UnRegister<IVibrationManager>();
}

void VibrationManager::Vibrate(VibrationConfigType type) {
    VibrationConfig* config = nullptr;
    if (TryGetVibrationConfig(static_cast<int>(type), config)) config->Vibrate();
}

void VibrationManager::PlayLoop(VibrationConfigType type) {
    VibrationConfig* config = nullptr;
    if (!TryGetVibrationConfig(static_cast<int>(type), config)) return;
    Engine::Routines::Start(CoVibrationLoop(Engine::Handle<VibrationManager>(this), static_cast<int>(type)),
                            std::string(ToString(type)));
}

void VibrationManager::StopLoop(VibrationConfigType type) { Engine::Routines::Stop(ToString(type)); }

bool VibrationManager::TryGetVibrationConfig(int targetType, VibrationConfig*& config) {
    // The negative test must come before the cast to size_t, where -1 would turn into a huge
    // index.
    if (targetType < 0 || targetType >= static_cast<int>(vibrationConfigs.size())) return false;
    config = &vibrationConfigs[static_cast<size_t>(targetType)];
    return true;
}

}  // namespace Woolvane
