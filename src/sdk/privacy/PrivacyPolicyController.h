#pragma once
// The consent window's controller, on the window's root object.
//
// When created it takes the privacy service, the texts (those bound in the SDK's container, else
// the defaults), the screen-orientation watcher and the screen utility from the SDK's container;
// sets the window's scaler to a constant pixel size of dots per inch / 160; fills the texts of
// both layouts and gives them the game's icon (the settings' AppIconTexture, else the window's
// own). On its first frame, and on every change of orientation or screen size, it fits the safe
// area to the screen's insets and shows the layout for the safe area's width: landscape from
// _landscapeStartWidth (481) canvas units, portrait below; the active layout's buttons accept
// the terms (and, when the consent framework asks, its variant too) and open the two policies.
// Destroyed, it lets go of its subscriptions and the buttons. Main thread only.
#include <memory>
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScreenScaler.h"
#include "engine/ui/Sprite.h"
#include "sdk/privacy/PrivacyPolicyTexts.h"
#include "sdk/privacy/PrivacyWindowView.h"

namespace Tarvix {

class IPrivacyPolicyService;
class ScreenUtility;

class PrivacyPolicyController final : public Engine::Component {
public:
    static constexpr int DefaultLandscapeStartWidth = 481;

    // Set by the window's template, before the window is created.
    void SetSafeAreaRect(Engine::RectLayout* rect) { _safeAreaRect = rect; }
    void SetCanvasScaler(Engine::ScreenScaler* scaler) { _canvasScaler = scaler; }
    void SetWindows(PrivacyWindowView* portrait, PrivacyWindowView* landscape) {
        _portraitWindow = portrait;
        _landscapeWindow = landscape;
    }
    void SetDefaultIcon(Engine::SpritePtr icon) { _defaultIcon = std::move(icon); }
    void SetLandscapeStartWidth(int width) { _landscapeStartWidth = width; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void DumpFields(nlohmann::json& fields) const override;

    // The texts again (after a change of language), into both layouts.
    void DebugSetupTexts(const PrivacyPolicyTexts& texts);
    PrivacyWindowView* ActiveWindow() const { return _currentActiveWindow.Get(); }

private:
    void Refresh();
    void UpdateSafeArea();
    void UpdatePopup();
    void FillTexts();
    void OnAccept();

    Engine::Handle<Engine::RectLayout> _safeAreaRect;
    Engine::Handle<Engine::ScreenScaler> _canvasScaler;
    int _landscapeStartWidth = DefaultLandscapeStartWidth;
    Engine::Handle<PrivacyWindowView> _portraitWindow;
    Engine::Handle<PrivacyWindowView> _landscapeWindow;
    Engine::SpritePtr _defaultIcon;

    std::shared_ptr<IPrivacyPolicyService> _privacyPolicyService;
    std::shared_ptr<ScreenUtility> _screenUtility;
    std::optional<PrivacyPolicyTexts> _privacyPolicyTexts;
    Engine::Handle<PrivacyWindowView> _currentActiveWindow;
    Engine::Subscription _orientationSubscription;
    Engine::Subscription _sizeSubscription;
};

}  // namespace Tarvix
