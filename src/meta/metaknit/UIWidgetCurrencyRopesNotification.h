#pragma once
// The menu's rope badge: shown exactly while the coil is at least half full (stored ropes over
// the capacity of 120 reach 0.5); enabled, it follows every change of the ropes.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Woolvane {

class UIWidgetCurrencyRopesNotification : public Engine::Component {
public:
    static constexpr float PercentToShowBadge = 0.5f;

    void SetBadge(Engine::GameObject* badge) { _goBadge = badge; }
    static bool IsBadgeShown(int ropes);
    void Show(int ropes);

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Handle<Engine::GameObject> _goBadge;
    Engine::Subscription _subscription;
};

}  // namespace Woolvane
