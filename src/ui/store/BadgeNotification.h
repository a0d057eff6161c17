#pragma once
// The affordable-skin badge: while enabled it shows exactly when a skin of its store is for sale,
// configured locked, and priced at most the second currency ("SoftCurrency"), and follows every
// change of that balance. Coins ("HardCurrency") do not move it.
#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/store/StorePageSettings.h"

namespace Woolvane {

class BadgeNotification : public Engine::Component {
public:
    void SetParts(Engine::GameObject* badge, std::shared_ptr<const StorePageSettings> storePageSettings);
    // Whether the store has a skin that this balance buys.
    static bool HasAffordable(const StorePageSettings& store, int32_t balance);

    void OnEnable() override;
    void OnDisable() override;
    void UpdateBadge();

private:
    Engine::Handle<Engine::GameObject> _badge;
    std::shared_ptr<const StorePageSettings> _storePageSettings;
    Engine::Subscription _subscription;
};

}  // namespace Woolvane
