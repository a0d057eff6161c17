/*
 * Makes the scene's background objects reachable through the service locator, shows the one wanted
 * for gameplay, and reads the gradient colours from JSON. Loading is static and independent of any
 * instance; its failures are logged and give a smaller or empty map instead of an exception.
 */
#include "meta/colorschemes/BackgroundReferencesService.h"

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "framework/ServiceLocator.h"

namespace Woolvane {
void BackgroundReferencesService::Awake() { ServiceLocator::Register<BackgroundReferencesService>(this); }

void BackgroundReferencesService::OnDestroy() {
    // A different instance may have registered since, and its registration must survive this one's
    // end.
    if (ServiceLocator::TryResolve<BackgroundReferencesService>() == this)
        ServiceLocator::UnRegister<BackgroundReferencesService>();
}

void BackgroundReferencesService::EnableGameplayBackground(GameplayBackgroundType type) {
    // Every entry is visited, since the others have to be switched off. A type with no entry
    // leaves all listed backgrounds inactive.
    for (const GoByGameplayBackgroundType& entry : _gameplayBackgroundList) {
        if (Engine::GameObject* go = entry.GoBackground.Get()) go->SetActive(entry.gameplayBackgroundType == type);
    }
}

std::map<std::string, BackgroundReferencesService::BackgroundLook> BackgroundReferencesService::LoadLooks(
    std::string_view path) {
    std::map<std::string, BackgroundLook> looks;
    nlohmann::json json;
    try {
        json = Engine::Assets::LoadJson(path);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Background looks not loaded: ") + e.what());
        return looks;
    }
    if (!json.is_object()) {
        Engine::Log::Error(std::string(path) + ": expected an object of background looks by name");
        return looks;
    }
    for (const auto& [name, entry] : json.items()) {
        try {
            // The right side is evaluated before looks[name], so a colour that throws leaves no
            // half-made entry under that name.
            looks[name] = BackgroundLook{Engine::Assets::RequireColor(entry, "Top", path),
                                         Engine::Assets::RequireColor(entry, "Bottom", path)};
        } catch (const std::exception& e) {
            Engine::Log::Error("Background look \"" + name + "\" left out: " + e.what());
        }
    }
    return looks;
}

}  // namespace Woolvane
