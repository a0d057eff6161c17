#pragma once
// The store's parameterless notices: a cell shows its unlock, a page scroller changed page, a
// video button is about to count a view and has counted it.
#include "engine/Event.h"

namespace Woolvane {

class StoreEvents {
public:
    static Engine::Event<>& OnItemUnlocked();
    static Engine::Event<>& OnChangePageIndex();
    static Engine::Event<>& OnShowRewarded();
    static Engine::Event<>& OnRewardedComplete();
    // Tests: drops every subscriber.
    static void Reset();
};

}  // namespace Woolvane
