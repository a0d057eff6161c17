#pragma once
// The main panel's own widget, the menu between levels. Enabled, it shows the feature buttons
// that the remote switches allow (read then, and again on a developer override):
//
//   new challenges   "new_mode" is new_challenge or together
//   daily bonuses    "daily_bonus_on"
//   challenges       "challenge_on", unless "new_mode" is together
//
// A feature whose screen the panel manager cannot open (not built into this game yet) keeps its
// button hidden, so that a tap never leaves the player on an empty screen. The knitting button
// shows while the knitting service has a suit left to knit. Once the knitting mode is there (its
// service with a suit list), the suit carousel takes the yarn cat's place; with every suit knitted
// it shows that, and the knitting button stays on it, taking no press.
//
// Opened with a UIMainPanelData asking for the tutorial, it dims the screen (0 to 0.85 alpha in
// 0.5 s) and, once the tutorial hand is there, has it point at the knitting button; disabling
// the panel removes the dimming. Enabled and disabled it tells the colour schemes to show and
// hide the menu's carousel background.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UIImage.h"
#include "framework/AppMessages.h"
#include "framework/IDataConsumer.h"
#include "framework/IMessageHandler.h"

namespace Woolvane {

class UIWidgetMainPanel : public Engine::Component,
                          public IDataConsumer,
                          public IMessageHandler<AppMessages::MessageDebugFirebaseConfigUpdated> {
public:
    static constexpr float TutorialOverlayAlpha = 0.85f;
    static constexpr float TutorialOverlayFadeTime = 0.5f;

    struct Parts {
        Engine::GameObject* dailyBonusButton = nullptr;
        Engine::GameObject* challengesButton = nullptr;
        Engine::GameObject* newChallengesButton = nullptr;
        Engine::GameObject* knitButton = nullptr;
        Engine::GameObject* cat = nullptr;
        Engine::GameObject* carousel = nullptr;
        Engine::UIImage* tutorialOverlay = nullptr;
        Engine::RectLayout* buttonKnitTutorialSpot = nullptr;
    };
    void SetParts(const Parts& parts);

    void SetData(const std::shared_ptr<IDataProvider>& data) override;
    void UpdateButtonsAvailability();
    // The knitting mode is there to show on the carousel.
    static bool IsCarouselShown();
    Engine::Task<void> AsyncShowTutorial();

    void Handle(const AppMessages::MessageDebugFirebaseConfigUpdated& message) override;

    void OnEnable() override;
    void OnDisable() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    Engine::Handle<Engine::GameObject> _dailyBonusButton;
    Engine::Handle<Engine::GameObject> _challengesButton;
    Engine::Handle<Engine::GameObject> _newChallengesButton;
    Engine::Handle<Engine::GameObject> _knitButton;
    Engine::Handle<Engine::GameObject> _cat;
    Engine::Handle<Engine::GameObject> _carousel;
    Engine::Handle<Engine::UIImage> _tutorialOverlay;
    Engine::Handle<Engine::RectLayout> _trButtonKnitTutorialSpot;
};

}  // namespace Woolvane
