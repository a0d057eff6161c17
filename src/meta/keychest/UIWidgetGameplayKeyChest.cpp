/*
 * Keeps the key badge in step with the level's key and plays the flight when a key is found.
 * OnEnable draws the module's current state and starts listening; the message then runs through
 * Handle into CoFlyKey, which ends by showing the found key. The flight lives partly in the
 * routine and partly in tweens on the flying key and the sparkle, so StopFlight has to end both,
 * for a new flight as well as for OnDisable. SetParts has to come before OnEnable, which draws on
 * those parts at once.
 */
#include "meta/keychest/UIWidgetGameplayKeyChest.h"

#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Tween.h"
#include "framework/LogStream.h"
#include "framework/MessageExt.h"
#include "framework/ServiceLocator.h"
#include "framework/services/ICameraMainReference.h"
#include "framework/services/ISoundService.h"
#include "gameplay/modules/KeyChestModule.h"
#include "meta/colorschemes/ColorSchemeService.h"
#include "kit/UICameraReference.h"
#include "kit/UIUtility.h"

namespace Woolvane {
namespace {

// The cases are the values of Shown in its declared order, passed as an int because the enum is
// private to the class; reordering the enum would mislabel the dump.
const char* ToString(int shown) {
    switch (shown) {
        case 1: return "Hidden";
        case 2: return "Found";
        default: return "None";
    }
}

}  // namespace

void UIWidgetGameplayKeyChest::SetParts(const Parts& parts) {
    _contentBadge = parts.contentBadge;
    _badgeUnderlay = parts.badgeUnderlay;
    _iconKeyHidden = parts.iconKeyHidden;
    _goIconKeyFound = parts.goIconKeyFound;
    _keyFx = parts.keyFx;
    _rectParent = parts.rectParent;
    _rectKeyToMove = parts.rectKeyToMove;
}

void UIWidgetGameplayKeyChest::OnEnable() {
    if (const ICameraMainReference* main = ServiceLocator::TryResolve<ICameraMainReference>())
        _mainCamera = main->MainCamera();
    if (const UICameraReference* ui = ServiceLocator::TryResolve<UICameraReference>()) _uiCamera = ui->UICamera();
    // None stays when there is no module or its state is neither of the two, and the badge is then
    // hidden. A key already found before the widget was enabled shows at once, without a flight.
    Shown state = Shown::None;
    if (const KeyChestModule* module = ServiceLocator::TryResolve<KeyChestModule>()) {
        if (module->CurrentKeyChestState() == KeyChestState::Hidden) state = Shown::Hidden;
        if (module->CurrentKeyChestState() == KeyChestState::Found) state = Shown::Found;
    }
    ShowState(state);
    if (const ColorSchemeService* schemes = ServiceLocator::TryResolve<ColorSchemeService>()) {
        if (const auto group = schemes->GetCurrentColorPaletteGroup()) {
            const UIColorPalette& palette = group->UIColorPalette();
            if (Engine::Graphic* underlay = _badgeUnderlay.Get())
                underlay->SetColor(palette.KeyBadgeColors.ColorBadgeUnderlay);
            if (Engine::Graphic* icon = _iconKeyHidden.Get()) icon->SetColor(palette.KeyBadgeColors.ColorKeyHiddenIcon);
        }
    }
    MessageExt::RegisterHandler<Gameplay::GpMessageKeyChestFound>(this);
}

void UIWidgetGameplayKeyChest::OnDisable() {
    MessageExt::UnRegisterHandler<Gameplay::GpMessageKeyChestFound>(this);
    StopFlight();
}

void UIWidgetGameplayKeyChest::StopFlight() {
    // The routine goes first so that it cannot wake and start the sparkle again; the tweens run
    // apart from it and need their own Kill.
    StopRoutine(_routine);
    if (Engine::RectLayout* key = _rectKeyToMove.Get()) {
        Engine::Tweens::Kill(&key->GetGameObject()->GetTransform());
        key->GetGameObject()->SetActive(false);
    }
    if (Engine::GameObject* fx = _keyFx.Get()) {
        Engine::Tweens::Kill(&fx->GetTransform());
        fx->SetActive(false);
    }
}

void UIWidgetGameplayKeyChest::ShowState(Shown state) {
    _shown = state;
    if (Engine::GameObject* badge = _contentBadge.Get()) badge->SetActive(state != Shown::None);
    if (Engine::Graphic* icon = _iconKeyHidden.Get()) icon->GetGameObject()->SetActive(state == Shown::Hidden);
    if (Engine::GameObject* icon = _goIconKeyFound.Get()) icon->SetActive(state == Shown::Found);
}

void UIWidgetGameplayKeyChest::Handle(const Gameplay::GpMessageKeyChestFound& message) {
    StopFlight();
    _routine = StartRoutine(CoFlyKey(message.WorldPosition));
}

Engine::Vector3 UIWidgetGameplayKeyChest::IconPositionInParent() const {
    const Engine::RectLayout* parent = _rectParent.Get();
    const Engine::GameObject* icon = _goIconKeyFound.Get();
    if (!parent || !icon) return {};
    if (const auto* rect = icon->GetComponent<Engine::RectLayout>()) rect->ApplyLayout();
    const Engine::Vector3 local = parent->GetGameObject()->GetTransform().InverseTransformPoint(icon->GetTransform().Position());
    return {local.x, local.y, 0};
}

// With the present constants the key leaves at 0 s, the sparkle and the sound start at 0.35 s, and
// the badge changes at 0.35 + 0.05 = 0.4 s.
Engine::Routine UIWidgetGameplayKeyChest::CoFlyKey(Engine::Vector3 worldPosition) {
    Engine::RectLayout* parent = _rectParent.Get();
    Engine::RectLayout* key = _rectKeyToMove.Get();
    if (!parent || !key) co_return;
    Engine::Vector2 start{};
    // If the point cannot be worked out, the flight starts at its own target, so the key just
    // grows in place and the badge still changes on time.
    try {
        start = UIUtility::WorldToUILocalPoint(*parent, _mainCamera.Get(), _uiCamera.Get(), worldPosition);
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string(LogStream::KeyChest) + ": the key flies from the badge itself: " + e.what());
        const Engine::Vector3 icon = IconPositionInParent();
        start = {icon.x, icon.y};
    }
    Engine::Transform& flying = key->GetGameObject()->GetTransform();
    // The badge shows (with the hidden key) while the key flies to it.
    if (Engine::GameObject* badge = _contentBadge.Get()) badge->SetActive(true);
    // Both ends are points in the space of _rectParent but are set as local positions, so the
    // flying key, like the sparkle, has to sit in that same space.
    flying.SetLocalPosition({start.x, start.y, 0});
    flying.SetLocalScale({0, 0, 0});
    key->GetGameObject()->SetActive(true);
    Engine::Tweens::LocalMove(flying, IconPositionInParent(), FlightDurationInSec).SetEase(Engine::Ease::Linear);
    Engine::Tweens::LocalScale(flying, FlightScale, FlightDurationInSec).SetEase(Engine::Ease::OutQuad);

    co_await Engine::WaitForSeconds{KeyFxDelayInSec};
    if (Engine::GameObject* fx = _keyFx.Get()) {
        Engine::Transform& fxTransform = fx->GetTransform();
        fxTransform.SetLocalPosition(IconPositionInParent());
        fxTransform.SetLocalScale({0.4f, 0.4f, 1});
        fx->SetActive(true);
        // The sparkle outlives this routine: started at 0.35 s and lasting 0.6 s, it ends at 0.95
        // s, so it hides itself through a handle of its own.
        Engine::Tweens::LocalScale(fxTransform, 1.4f, KeyFxDurationInSec)
            .SetEase(Engine::Ease::OutQuad)
            .OnComplete([handle = Engine::Handle<Engine::GameObject>(fx)] {
                if (Engine::GameObject* o = handle.Get()) o->SetActive(false);
            });
    }
    if (ISoundService* sound = ServiceLocator::TryResolve<ISoundService>()) sound->PlayOneShot("KEY_FOUND");

    co_await Engine::WaitForSeconds{FlightDurationInSec - KeyFxDelayInSec};
    // The key is looked up again because it may have gone during the wait. Its tweens are ended
    // before the scale is reset, or a last step could overwrite it.
    if (Engine::RectLayout* moved = _rectKeyToMove.Get()) {
        Engine::Tweens::Kill(&moved->GetGameObject()->GetTransform());
        moved->GetGameObject()->GetTransform().SetLocalScale({1, 1, 1});
        moved->GetGameObject()->SetActive(false);
    }
    ShowState(Shown::Found);
}

void UIWidgetGameplayKeyChest::DumpFields(nlohmann::json& fields) const {
    fields["State"] = ToString(static_cast<int>(_shown));
}

}  // namespace Woolvane
