#pragma once
// The key chest's screens in the game's knitted look: the key-chest panel (three chests on a
// wool card under the best prize, the choose / get-key / exit rows, the claim effect over it
// all), the chest that the panel makes three of, and the key badge of the game screen with its
// flying key.
#include <functional>
#include <memory>

#include "engine/GameObject.h"
#include "meta/keychest/KeyChestConfig.h"

namespace Woolvane::KeyChestTemplates {

inline constexpr const char* PanelObjectName = "KeyChestPanel";
inline constexpr const char* BadgeObjectName = "KeyChestBadge";

// The panel under the canvas, registered under its panel id. skipAdDelay: the seconds before
// "lose it" shows while a key is offered for a video.
Engine::GameObject* BuildPanel(Engine::GameObject* parent, std::shared_ptr<const KeyChestConfig> config,
                               std::function<float()> skipAdDelay);
Engine::GameObject* BuildChest(Engine::GameObject* parent);
// The badge at the point of the bar; the key flies to it within flightParent (the screen's
// full-size rectangle).
Engine::GameObject* BuildGameplayBadge(Engine::GameObject* bar, Engine::Vector2 anchor, Engine::Vector2 position,
                                       Engine::GameObject* flightParent);

}  // namespace Woolvane::KeyChestTemplates
