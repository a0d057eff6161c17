/*
 * Keeps the store's four notices in one shared object that the accessors hand out by reference and
 * Reset empties, with Reset joined to the Stores stage of the process-wide reset.
 */
#include "ui/store/StoreEvents.h"
#include "engine/ProcessState.h"

namespace Woolvane {
namespace {

struct All {
    Engine::Event<> itemUnlocked, changePageIndex, showRewarded, rewardedComplete;
};
// Built on the first call, so an accessor used during static initialisation still finds its event
// constructed.
All& Get() {
    static All all;
    return all;
}

}  // namespace

Engine::Event<>& StoreEvents::OnItemUnlocked() { return Get().itemUnlocked; }
Engine::Event<>& StoreEvents::OnChangePageIndex() { return Get().changePageIndex; }
Engine::Event<>& StoreEvents::OnShowRewarded() { return Get().showRewarded; }
Engine::Event<>& StoreEvents::OnRewardedComplete() { return Get().rewardedComplete; }

void StoreEvents::Reset() {
    OnItemUnlocked().Clear();
    OnChangePageIndex().Clear();
    OnShowRewarded().Clear();
    OnRewardedComplete().Clear();
}

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::Stores, "StoreEvents", &::Woolvane::StoreEvents::Reset};
}  // namespace

}  // namespace Woolvane
