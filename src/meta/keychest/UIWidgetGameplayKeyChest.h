#pragma once
// The key badge of the game screen. While enabled it shows the key module's state: nothing
// when the level hides no key, the key's outline while it is hidden (in the colour scheme's
// badge colours), the brass key once found. When a move finds the key (GpMessageKeyChestFound),
// a key flies from the found layer's place on the screen to the badge: 0.4 s, linear, growing
// from 0 to twice its size (out-quad) and then back to its size; at the end the badge shows the
// found key, the flying key hides and a sparkle bursts round the badge, which starts 0.35 s
// into the flight together with the sound "KEY_FOUND". The flight starts as the message
// arrives: it is on its way while the rope reaches the key's layer.
// Switched off, it stops the flight and hides the flying key and the sparkle.
#include <nlohmann/json_fwd.hpp>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectLayout.h"
#include "framework/GameplayMessages.h"
#include "framework/IMessageHandler.h"

namespace Woolvane {

class UIWidgetGameplayKeyChest : public Engine::Component,
                                 public IMessageHandler<Gameplay::GpMessageKeyChestFound> {
public:
    static constexpr float FlightDurationInSec = 0.4f;
    static constexpr float FlightScale = 2.f;
    static constexpr float KeyFxDelayInSec = 0.35f;
    static constexpr float KeyFxDurationInSec = 0.6f;

    struct Parts {
        Engine::GameObject* contentBadge = nullptr;
        Engine::Graphic* badgeUnderlay = nullptr;
        Engine::Graphic* iconKeyHidden = nullptr;
        Engine::GameObject* goIconKeyFound = nullptr;
        Engine::GameObject* keyFx = nullptr;
        Engine::RectLayout* rectParent = nullptr;
        Engine::RectLayout* rectKeyToMove = nullptr;
    };
    void SetParts(const Parts& parts);

    void OnEnable() override;
    void OnDisable() override;
    void Handle(const Gameplay::GpMessageKeyChestFound& message) override;

    void DumpFields(nlohmann::json& fields) const override;

private:
    enum class Shown { None, Hidden, Found };

    void ShowState(Shown state);
    Engine::Routine CoFlyKey(Engine::Vector3 worldPosition);
    Engine::Vector3 IconPositionInParent() const;
    void StopFlight();

    Engine::Handle<Engine::GameObject> _contentBadge;
    Engine::Handle<Engine::Graphic> _badgeUnderlay;
    Engine::Handle<Engine::Graphic> _iconKeyHidden;
    Engine::Handle<Engine::GameObject> _goIconKeyFound;
    Engine::Handle<Engine::GameObject> _keyFx;
    Engine::Handle<Engine::RectLayout> _rectParent;
    Engine::Handle<Engine::RectLayout> _rectKeyToMove;
    Engine::Handle<Engine::Camera> _mainCamera;
    Engine::Handle<Engine::Camera> _uiCamera;
    Engine::RoutineHandle _routine;
    Shown _shown = Shown::None;
};

}  // namespace Woolvane
