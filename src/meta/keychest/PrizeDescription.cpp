/*
 * Grants prizes: coins and undo steps add their count to a saved counter, while a rope skin is
 * unlocked through the store.
 */
#include "meta/keychest/PrizeDescription.h"

#include <string>

#include "engine/Log.h"
#include "framework/LogStream.h"
#include "framework/Saves.h"
#include "ui/store/StoreUtility.h"

namespace Woolvane {

void PrizeDescriptionMoney::ApplyPrize() { Saves::HardCurrency().Add(Count()); }

void PrizeDescriptionRollback::ApplyPrize() {
    Saves::RollbacksCount().Add(Count());
}

// Without a store config there is no sprite, so callers must expect null.
Engine::SpritePtr PrizeDescriptionRope::IconSprite() const {
    return _ropesStoreConfig ? StoreUtility::GetRopeSprite(*_ropesStoreConfig, _ropeId) : nullptr;
}

void PrizeDescriptionRope::ApplyPrize() {
    // A missing config and a failed unlock end alike, in a warning only; the caller is not told.
    if (!_ropesStoreConfig || !StoreUtility::TryUnlockAndSelectRope(*_ropesStoreConfig, _ropeId, false))
        Engine::Log::Warning(std::string(LogStream::KeyChest) + ": no rope skin " + std::to_string(_ropeId) +
                             " in the store to unlock");
}

}  // namespace Woolvane
