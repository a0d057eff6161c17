#pragma once
// The scene's background objects: the carousel background of the main panel and the knitting
// mode, and the game backgrounds under one parent, one per GameplayBackgroundType. Registers
// itself under its own type when created and unregisters when destroyed.
//
// The looks of the backgrounds (vertical gradients) are content:
// assets/colorschemes/Backgrounds.json, {"GameplayBack1": {"Top": "#RRGGBB", "Bottom": "#RRGGBB"},
// ..., "Carousel": {...}}; the scene builds its background objects from them.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "framework/IService.h"
#include "meta/colorschemes/GameplayBackgroundType.h"

namespace Woolvane {

class BackgroundReferencesService : public Engine::Component, public virtual IService {
public:
    static constexpr std::string_view LooksAssetPath = "colorschemes/Backgrounds.json";

    struct GoByGameplayBackgroundType {
        GameplayBackgroundType gameplayBackgroundType = GameplayBackgroundType::GameplayBack1;
        Engine::Handle<Engine::GameObject> GoBackground;
    };

    struct BackgroundLook {
        Engine::Color Top;
        Engine::Color Bottom;
    };

    void Awake() override;
    void OnDestroy() override;

    // Destroyed objects read as null.
    Engine::GameObject* GoCarousel() const { return _goCarousel.Get(); }
    void SetGoCarousel(Engine::GameObject* go) { _goCarousel = go; }
    Engine::GameObject* GoGameplayBackgroundsParent() const { return _goGameplayBackgroundsParent.Get(); }
    void SetGoGameplayBackgroundsParent(Engine::GameObject* go) { _goGameplayBackgroundsParent = go; }
    const std::vector<GoByGameplayBackgroundType>& GameplayBackgroundList() const { return _gameplayBackgroundList; }
    void SetGameplayBackgroundList(std::vector<GoByGameplayBackgroundType> list) {
        _gameplayBackgroundList = std::move(list);
    }

    // Each listed background is active exactly when its type is this one.
    void EnableGameplayBackground(GameplayBackgroundType type);

    // The looks by name ("GameplayBack1" .. "GameplayBack3", "Carousel"); a broken entry or
    // file is logged and left out.
    static std::map<std::string, BackgroundLook> LoadLooks(std::string_view path = LooksAssetPath);

private:
    Engine::Handle<Engine::GameObject> _goCarousel;
    Engine::Handle<Engine::GameObject> _goGameplayBackgroundsParent;
    std::vector<GoByGameplayBackgroundType> _gameplayBackgroundList;
};

}  // namespace Woolvane
