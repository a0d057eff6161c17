#pragma once
// The store screen as the game builds it: a full-screen scene object over the menus (its own
// canvas, under the popups), switched off until a store button switches it on. It holds the
// close button, the coin counter, the title, the two tabs (manikin skins, rope skins) with their
// new-skin badges, and per tab the paged cells with arrows and page dots, the random-unlock
// button, the coins-for-video button, and the automatic-skin-switching toggle. Its root carries
// the StoreOpenCloseDispatcher, so switching it on and off announces the store.
//
// StoreRoot is the latest store built (a weak reference), which the store buttons open.
#include <memory>

#include "engine/GameObject.h"
#include "framework/StoreType.h"
#include "ui/store/StorePageSettings.h"

namespace Woolvane {

class StoreTemplate {
public:
    static constexpr const char* ObjectName = "Store";
    // Over the menu panels (0), under the popups (100), so the interstitial's loading popup shows.
    static constexpr int SortingOrder = 50;

    static Engine::GameObject* Build(Engine::GameObject* parent, std::shared_ptr<const StorePageSettings> items,
                                     std::shared_ptr<const StorePageSettings> ropes);
    // One cell of that store (the manikin cell or the rope cell) under parent.
    static Engine::GameObject* BuildCell(Engine::GameObject* parent, StoreType type);
    static Engine::GameObject* StoreRoot();
    // The badges of a store button: the news dot while a skin granted outside the store waits
    // on a tab, and a coin while a manikin skin for sale costs no more than the second currency.
    static void AddStoreButtonBadges(Engine::GameObject* button);
};

}  // namespace Woolvane
