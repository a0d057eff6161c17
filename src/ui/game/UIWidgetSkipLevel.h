#pragma once
// The skip-level button of the game screen. It stands at its shown spot while the level
// skipping service offers the skip, and is away (its content switched off) otherwise; when the
// offer comes up during a level (MessageSkipLevelIsEnabled, unless it follows a restart) the
// button slides in from its hidden spot over 0.5 s. The rewarded-availability widget on the same
// object (placement "skip_level") polls only while the button shows. A press asks the service to
// skip the level.
#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "framework/FeatureMessages.h"
#include "framework/IMessageHandler.h"

namespace Woolvane {

class UIWidgetAdsAvailability;

class UIWidgetSkipLevel : public Engine::Component, public IMessageHandler<SkipLevel::MessageSkipLevelIsEnabled> {
public:
    static constexpr float SlideDuration = 0.5f;

    void ShowSkipContent(bool status, bool isInstant);
    void OnClickedSkipLevel();
    void Handle(const SkipLevel::MessageSkipLevelIsEnabled& message) override;

    // Scene values; the button's clicks are listened to from here on.
    void SetButton(Engine::Button* button);
    void SetGoContentSkip(Engine::GameObject* content) { _goContentSkip = content; }
    void SetSpots(Engine::GameObject* shown, Engine::GameObject* hidden) {
        _trSpotShown = shown;
        _trSpotHidden = hidden;
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    Engine::Handle<Engine::GameObject> _goContentSkip;
    Engine::Handle<Engine::GameObject> _trSpotShown;
    Engine::Handle<Engine::GameObject> _trSpotHidden;
    Engine::Handle<UIWidgetAdsAvailability> _widgetAdsAvailability;
    Engine::Subscription _clickListener;
};

}  // namespace Woolvane
