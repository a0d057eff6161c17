/*
 * Keeps the consent window's two layouts filled and exactly one of them shown and wired to its
 * buttons. Texts and icon go into both layouts up front, so a later switch only has to resize,
 * show and connect the other one. Start and both screen subscriptions go through Refresh, which
 * settles the safe area before the layout is picked from its width. Accepting only stores flags
 * through the privacy service; the window is not closed here but by the service's ShowGdpr, which
 * waits for those flags and then destroys it.
 */
#include "sdk/privacy/PrivacyPolicyController.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScreenScaler.h"
#include "sdk/core/ScreenOrientationService.h"
#include "sdk/core/ScreenUtility.h"
#include "sdk/core/ServiceLocator.h"
#include "sdk/Settings.h"
#include "sdk/core/Tarvix.h"
#include "sdk/privacy/IPrivacyPolicyService.h"
#include "sdk/privacy/PrivacyWindowView.h"

namespace Tarvix {
namespace {

// The game's icon as a sprite over the whole texture (the icon file is square).
constexpr float IconSize = 256.f;

}  // namespace

void PrivacyPolicyController::Awake() {
    ServiceLocator& container = Tarvix::ServiceLocator();
    _privacyPolicyService = container.Resolve<IPrivacyPolicyService>();
    _screenUtility = container.Resolve<ScreenUtility>();
    // The texts are copied into the controller, so a later change to the bound set does not reach
    // an open window; DebugSetupTexts is the way to replace them.
    if (std::shared_ptr<PrivacyPolicyTexts> bound = container.Resolve<PrivacyPolicyTexts>()) {
        _privacyPolicyTexts = *bound;
    } else {
        _privacyPolicyTexts = PrivacyPolicyTexts::Default();
    }
    if (Engine::ScreenScaler* scaler = _canvasScaler.Get()) {
        scaler->SetUiScaleMode(Engine::ScaleMode::ConstantPixelSize);
        // One canvas unit becomes 1/160 inch whatever the density: at 480 dpi the factor is 3, so
        // a 50-unit button is 150 pixels high.
        scaler->SetScaleFactor(Engine::Screen::Dpi() / 160.f);
    }
    // Without a watcher the window is still laid out once, by Start, but does not follow later
    // rotations or resizes.
    if (std::shared_ptr<IScreenOrientationService> watcher = container.Resolve<IScreenOrientationService>()) {
        _orientationSubscription = watcher->OnOrientationChanged().Subscribe([this](ScreenOrientation) { Refresh(); });
        _sizeSubscription = watcher->OnScreenSizeChanged().Subscribe([this](int, int) { Refresh(); });
    }
    FillTexts();

    const std::string& iconPath = Settings::Instance().AppIconTexture();
    Engine::SpritePtr icon =
        iconPath.empty() ? _defaultIcon : Engine::Sprite::Create("AppIcon", iconPath, IconSize, IconSize);
    for (const auto* window : {&_portraitWindow, &_landscapeWindow})
        if (PrivacyWindowView* view = window->Get()) view->SetIcon(icon);
}

void PrivacyPolicyController::Start() { Refresh(); }

// The subscriptions and the button listeners hold lambdas that capture this controller, so they
// must be dropped before it goes.
void PrivacyPolicyController::OnDestroy() {
    _orientationSubscription.Reset();
    _sizeSubscription.Reset();
    if (PrivacyWindowView* active = _currentActiveWindow.Get()) active->RemoveListeners();
}

void PrivacyPolicyController::DebugSetupTexts(const PrivacyPolicyTexts& texts) {
    _privacyPolicyTexts = texts;
    FillTexts();
}

void PrivacyPolicyController::Refresh() {
    // The canvas takes the screen's new size first, so the safe area is measured against it.
    if (auto* canvas = GetGameObject()->GetComponent<Engine::Canvas>()) canvas->UpdateRect();
    UpdateSafeArea();
    UpdatePopup();
}

// Turns the pixel insets into anchor fractions of the screen. On a 1080 x 2400 screen with 120
// pixels inset at the top and 48 at the bottom, the anchors run vertically from 0.02 to 0.95.
// Without a ScreenUtility the insets are zero and the area fills its parent.
void PrivacyPolicyController::UpdateSafeArea() {
    Engine::RectLayout* safeArea = _safeAreaRect.Get();
    if (!safeArea) return;
    const Insets insets = _screenUtility ? _screenUtility->GetScreenInsets() : Insets{};
    // At least 1, so that a screen reporting no size does not cause a division by zero.
    const float width = static_cast<float>(std::max(Engine::Screen::Width(), 1));
    const float height = static_cast<float>(std::max(Engine::Screen::Height(), 1));
    safeArea->SetAnchors({std::abs(insets.Left / width), std::abs(insets.Bottom / height)},
                         {1.f - std::abs(insets.Right / width), 1.f - std::abs(insets.Top / height)});
    // With no extra size and no offset the rectangle is exactly the box between its anchors.
    safeArea->SetSizeDelta({0, 0});
    safeArea->SetAnchoredPosition({0, 0});
}

// Picks the layout by width in canvas units, not pixels. Without insets, 1080 x 2400 at 420 dpi
// has a scale factor of 2.625: upright it is about 411 units wide and gets portrait, sideways
// about 914 and gets landscape. A missing safe area counts as width 0.
void PrivacyPolicyController::UpdatePopup() {
    Engine::RectLayout* safeArea = _safeAreaRect.Get();
    const float width = safeArea ? safeArea->GetRect().width : 0.f;
    PrivacyWindowView* wanted =
        width >= static_cast<float>(_landscapeStartWidth) ? _landscapeWindow.Get() : _portraitWindow.Get();
    if (!wanted) return;
    PrivacyWindowView* active = _currentActiveWindow.Get();
    // The layout stays, only its size may have changed. Returning here also keeps AddListeners
    // from running again, which would make each click fire twice.
    if (wanted == active) {
        wanted->UpdateSize();
        return;
    }
    if (active) {
        active->RemoveListeners();
        active->Hide();
    }
    for (const auto* window : {&_portraitWindow, &_landscapeWindow})
        if (PrivacyWindowView* view = window->Get(); view && view != wanted) view->Hide();
    _currentActiveWindow = wanted;
    // Sized while still hidden, so the popup does not appear with its previous size.
    wanted->UpdateSize();
    wanted->Show();
    wanted->AddListeners([this] { OnAccept(); },
                         [this] {
                             if (_privacyPolicyService) _privacyPolicyService->OpenPrivacyPolicyLink();
                         },
                         [this] {
                             if (_privacyPolicyService) _privacyPolicyService->OpenTermsOfUseLink();
                         });
}

// Picks one of three descriptions. When no consent-framework acceptance is needed, or there is no
// service, it is the default one. When it is needed, a player who accepted the plain terms earlier
// gets DefaultToTcfDescription and a new player TcfDescription. The choice is made when the texts
// are filled and is not repeated by Refresh.
void PrivacyPolicyController::FillTexts() {
    if (!_privacyPolicyTexts) return;
    const PrivacyPolicyTexts& texts = *_privacyPolicyTexts;
    const bool tcfNeeded = _privacyPolicyService && _privacyPolicyService->IsTcfGdprNeeded();
    const bool accepted = _privacyPolicyService && _privacyPolicyService->IsGdprAccepted();
    const std::string& description = !tcfNeeded ? texts.DefaultDescription()
                                     : accepted ? texts.DefaultToTcfDescription()
                                                : texts.TcfDescription();
    for (const auto* window : {&_portraitWindow, &_landscapeWindow})
        if (PrivacyWindowView* view = window->Get())
            view->SetTexts(texts.Header(), description, texts.PrivacyPolicyLinkText(), texts.TermsOfUseLinkText(),
                           texts.AcceptButton());
}

// Both flags are set within one call, so the service's waiting routine does not run between them.
// The second is written only while it is needed; otherwise it stays unset, and a player whose
// consent becomes mutable later is asked again.
void PrivacyPolicyController::OnAccept() {
    if (!_privacyPolicyService) return;
    _privacyPolicyService->AcceptPrivacyPolicy();
    if (_privacyPolicyService->IsTcfGdprNeeded()) _privacyPolicyService->AcceptTcfPrivacyPolicy();
}

void PrivacyPolicyController::DumpFields(nlohmann::json& fields) const {
    PrivacyWindowView* active = _currentActiveWindow.Get();
    fields["activeWindow"] = active ? active->GetGameObject()->Name() : "";
}

}  // namespace Tarvix
