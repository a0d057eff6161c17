#pragma once
// The objects the player knits level by level: manikin skins of the store, unlocked one after the
// other in the order of a store page. The next object is the first one still locked; once all are
// unlocked, the object cycles with the level, changing every ObjectCompletionSteps levels.
//
// A component of the main scene, registered under its own type from creation to destruction.
// An unlock order without items has no object to show or grant: asked for one, it logs and
// answers None (and grants nothing). Every write is committed to the preference store at once.
#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "framework/IService.h"
#include "ui/store/GiftType.h"
#include "ui/store/StorePageSettings.h"

namespace Woolvane {

class ObjectManager : public Engine::Component, public virtual IService {
public:
    // The pacing of the objects (the game settings' FirstObjectCompletionLevel and
    // ObjectCompletionSteps).
    struct Steps {
        int32_t FirstObjectCompletionLevel = 3;
        int32_t ObjectCompletionSteps = 5;
    };

    void SetObjectsUnlockOrder(std::shared_ptr<const StorePageSettings> order) { _objectsUnlockOrder = std::move(order); }
    void SetSteps(Steps steps) { _steps = steps; }

    void Awake() override;
    void OnDestroy() override;

    // The object that level L fills: the first locked one, or the cycled one for L - 1.
    GiftType GetUnlockTarget(int32_t level) const;
    // Grants the object when the bar is full: the first locked one is unlocked, selected and
    // flagged on the store's items tab; with all unlocked the cycled object for level - 1 is only
    // selected. Reported to analytics as a free or rewarded unlock.
    void UnlockTargetObj(int32_t level, bool isForAds);
    // n = (level + F + S - 1) / S, truncated; the result is n mod count, floored. count > 0.
    static int32_t GetItemNumberForLevel(int32_t level, int32_t itemsCount, Steps steps);

private:
    // The item that level L fills (null without any item).
    ItemSettingsPtr Target(int32_t level, bool& isLocked) const;

    std::shared_ptr<const StorePageSettings> _objectsUnlockOrder;
    Steps _steps;
};

}  // namespace Woolvane
