/*
 * Turns the game's suit templates into the suit list, in the order the templates give them.
 */
#include "meta/metaknit/MetaKnitConfig.h"

#include "meta/metaknit/MetaSuitTemplates.h"

namespace Woolvane {

MetaKnitConfig MetaKnitConfig::Default() {
    std::vector<MetaSuitConfig> suits;
    for (MetaSuitTemplates::Suit& suit : MetaSuitTemplates::GameSuits()) {
        MetaSuitConfig config;
        config.MetaSuitName = suit.name;
        config.IconSprite = suit.name;
        // Must come before the next line, which moves the suit into its own factory.
        config.PrefabLocked = MetaSuitTemplates::LockedFactory(suit);
        config.Prefab = MetaSuitTemplates::Factory(std::move(suit));
        suits.push_back(std::move(config));
    }
    return MetaKnitConfig(std::move(suits));
}

}  // namespace Woolvane
