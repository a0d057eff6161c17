/*
 * Looks up a template name in the skin's configuration and resolves it through ManikinTemplates,
 * without loading anything. The asynchronous form wraps the direct one, and each way of finding no
 * template is logged and yields an empty factory.
 */
#include "app/ManikinPrefabsServicePrefabs.h"

#include <string>

#include "engine/Log.h"
#include "gameplay/manikin/ManikinTemplates.h"

namespace Woolvane {

Engine::GameObject::Factory ManikinPrefabsServicePrefabs::GetManikinPrefab(ManikinType manikinType,
                                                                           RopeType ropeType) const {
    const std::string names = "(manikin " + std::string(ToString(manikinType)) + ", rope " +
                              std::to_string(static_cast<int>(ropeType)) + ")";
    const ManikinConfig* config = _appConfig ? _appConfig->GetManikinConfig(manikinType) : nullptr;
    if (!config) {
        Engine::Log::Warning("No manikin configuration " + names);
        return {};
    }
    const int index = static_cast<int>(ropeType);
    // Out-of-range rope types are refused, not clamped: a list of 2 templates serves rope types 0
    // and 1, and 2 answers none.
    if (index < 0 || static_cast<size_t>(index) >= config->prefab.size()) {
        Engine::Log::Warning("No manikin template for that rope " + names);
        return {};
    }
    Engine::GameObject::Factory factory = ManikinTemplates::Find(config->prefab[static_cast<size_t>(index)]);
    // A name that resolves to nothing is only logged; the empty factory is still returned, so
    // callers must test it.
    if (!factory) Engine::Log::Warning("Unknown manikin template \"" + config->prefab[static_cast<size_t>(index)] + "\"");
    return factory;
}

// Awaits nothing itself, so the answer needs no extra frame.
Engine::Task<Engine::GameObject::Factory> ManikinPrefabsServicePrefabs::AsyncGetManikinPrefab(ManikinType manikinType,
                                                                                            RopeType ropeType) {
    co_return GetManikinPrefab(manikinType, ropeType);
}

}  // namespace Woolvane
