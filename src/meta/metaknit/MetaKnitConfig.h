#pragma once
// The knitting mode's suit list: the suits in the order they are knitted (the index is the
// stored "MetaSuit"), each with its template, the template of a suit not reached yet, where it
// stands on the menu and in the mode, and its icon; and the delay before the coil's tutorial
// hand comes back (4 s). Default() is the game's own list.
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace Woolvane {

struct MetaSuitConfig {
    std::string MetaSuitName;
    Engine::GameObject::Factory Prefab;        // builds the suit (a MetaSuit on its root)
    Engine::GameObject::Factory PrefabLocked;  // a suit not reached yet
    Engine::Vector3 OffsetMainScreen;
    Engine::Vector3 OffsetKnitMode;
    std::string IconSprite;
};

class MetaKnitConfig {
public:
    MetaKnitConfig() = default;
    MetaKnitConfig(std::vector<MetaSuitConfig> suits, float tutorialDelay = 4.f)
        : _suits(std::move(suits)), _tutorialDelay(tutorialDelay) {}

    static MetaKnitConfig Default();

    const std::vector<MetaSuitConfig>& Suits() const { return _suits; }
    int SuitsCount() const { return static_cast<int>(_suits.size()); }
    float TutorialDelay() const { return _tutorialDelay; }
    bool HasSuitConfigForIndex(int index) const { return index >= 0 && index < SuitsCount(); }
    const MetaSuitConfig* TryGetSuitConfig(int index) const {
        return HasSuitConfigForIndex(index) ? &_suits[static_cast<size_t>(index)] : nullptr;
    }

private:
    std::vector<MetaSuitConfig> _suits;
    float _tutorialDelay = 4.f;
};

}  // namespace Woolvane
