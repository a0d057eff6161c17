/*
 * Shows one suit of the list at a time and slides between neighbours. ShowSuit is the centre: from
 * the browsed index and the saved suit it derives the state, instantiates the matching template in
 * the next container, and sets the text and controls. Enabling and a change of the saves call it
 * directly; the buttons reach it through Browse and CoTransition, which keep the outgoing suit in
 * a second handle until the slide ends. The transition flag blocks a second slide meanwhile.
 */
#include "meta/metaknit/UIWidgetMetaSuitsCarousel.h"

#include <algorithm>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Camera.h"
#include "engine/Ease.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/LogStream.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "framework/services/ICameraMainReference.h"
#include "framework/services/ISoundService.h"
#include "framework/services/IVibrationManager.h"
#include "meta/metaknit/MetaKnitService.h"
#include "meta/metaknit/MetaSuit.h"
#include "meta/sound/SoundKeys.h"
#include "kit/UIWidgetButtonWrapper.h"

namespace Woolvane {

using Engine::GameObject;
using Engine::Vector3;

namespace {

// A button that takes no press shows faded, when its object carries a canvas group.
void SetButtonLook(GameObject* object, bool interactable) {
    if (!object) return;
    if (auto* group = object->GetComponent<Engine::CanvasGroup>()) group->SetAlpha(interactable ? 1.f : 0.4f);
}

void SetInteractable(Engine::Button* button, bool interactable) {
    if (!button) return;
    button->SetInteractable(interactable);
    SetButtonLook(button->GetGameObject(), interactable);
}

void SetActive(const Engine::Handle<GameObject>& object, bool active) {
    if (GameObject* o = object.Get()) o->SetActive(active);
}

// Prefers the camera of the registered reference and falls back on the engine's main camera when
// the service or its camera is absent.
Engine::Camera* MainCamera() {
    if (auto* reference = ServiceLocator::TryResolve<ICameraMainReference>())
        if (Engine::Camera* camera = reference->MainCamera()) return camera;
    return Engine::Camera::Main();
}

}  // namespace

void UIWidgetMetaSuitsCarousel::SetParts(Parts parts) {
    _prefabNoSuit = std::move(parts.prefabNoSuit);
    _prefabLock = std::move(parts.prefabLock);
    _goContentNoSuit = parts.goContentNoSuit;
    _trSuitContainers.clear();
    for (GameObject* container : parts.trSuitContainers) _trSuitContainers.emplace_back(container);
    _buttonPrevious = parts.buttonPrevious;
    _buttonNext = parts.buttonNext;
    _textFillPercent = parts.textFillPercent;
    _buttonKnit = parts.buttonKnit;
    _goKnitNotificationContainer = parts.goKnitNotificationContainer;
    _goCurrencyRopesContainer = parts.goCurrencyRopesContainer;
}

// The range is tested first, so a saved suit equal to the list's length, with all suits knitted,
// gives NoSuit and not Current. With current 2 and 5 suits, index 1 is Completed, 2 Current, 3
// Locked and 5 NoSuit.
SuitState UIWidgetMetaSuitsCarousel::StateOf(int index, int current, int suitsCount) {
    if (index < 0 || index >= suitsCount) return SuitState::NoSuit;
    if (index == current) return SuitState::Current;
    return index < current ? SuitState::Completed : SuitState::Locked;
}

float UIWidgetMetaSuitsCarousel::CameraOrthoSize(float width, float height) {
    // A screen without a size is treated as square, which avoids dividing by zero.
    if (width <= 0.f || height <= 0.f) return 1.98f * 0.5f;
    const float aspect = width / height;
    const float span = height / width > 1.45f ? 1.98f : 2.48f;
    // The orthographic size is half the visible height, so the wanted width is divided by the
    // aspect and halved: 540 x 960 gives 1.98 / 0.5625 * 0.5 = 1.76.
    return span / aspect * 0.5f;
}

float UIWidgetMetaSuitsCarousel::MenuCameraOrthoSize(float width, float height) {
    // At 1920 x 1080 the width alone would ask for about 0.70, and the reference screen's 1.76
    // wins.
    return std::max(CameraOrthoSize(width, height), CameraOrthoSize(540.f, 960.f));
}

void UIWidgetMetaSuitsCarousel::PlaceCamera() {
    Engine::Camera* camera = MainCamera();
    if (!camera) return;
    camera->GetTransform().SetPosition(CameraPosition);
    camera->SetOrthographicSize(
        MenuCameraOrthoSize(static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height())));
}

void UIWidgetMetaSuitsCarousel::OnEnable() {
    PlaceCamera();
    _containerCounter = 0;
    _currentIndex = Saves::MetaSuit().Value();
    ShowSuit();
    _isPerformingTransition = false;
    Engine::Handle<UIWidgetMetaSuitsCarousel> self(this);
    auto rebuild = [self](int32_t) {
        if (UIWidgetMetaSuitsCarousel* carousel = self.Get()) carousel->Rebuild();
    };
    _suitSubscription = Saves::MetaSuit().OnChanged().Subscribe(rebuild);
    _fillSubscription = Saves::MetaSuitFillAmount().OnChanged().Subscribe(rebuild);
}

// Stopping the routine skips its closing steps, so the flag is cleared and the outgoing suit
// destroyed here; otherwise the next enabling would find a slide still pending.
void UIWidgetMetaSuitsCarousel::OnDisable() {
    _suitSubscription.Reset();
    _fillSubscription.Reset();
    Engine::Routines::Stop(_transitionRoutine);
    _isPerformingTransition = false;
    DestroySuit(_currentSuit);
    DestroySuit(_oldSuit);
}

// Returns to the saved suit even if another was being browsed. A running slide is left to finish:
// its routine still removes the outgoing suit and clears the flag.
void UIWidgetMetaSuitsCarousel::Rebuild() {
    DestroySuit(_currentSuit);
    _currentIndex = Saves::MetaSuit().Value();
    ShowSuit();
}

void UIWidgetMetaSuitsCarousel::DestroySuit(Engine::Handle<GameObject>& suit) {
    if (GameObject* object = suit.Get()) {
        // The slide's tween moves this transform, so it is killed before the object goes.
        Engine::Tweens::Kill(&object->GetTransform());
        GameObject::Destroy(object);
    }
    suit = nullptr;
}

void UIWidgetMetaSuitsCarousel::ShowSuit() {
    auto* service = ServiceLocator::TryResolve<MetaKnitService>();
    const MetaKnitConfig* config = service ? &service->MetaKnitConfig() : nullptr;
    const int current = Saves::MetaSuit().Value();
    const MetaSuitConfig* entry = config ? config->TryGetSuitConfig(_currentIndex) : nullptr;
    // With no service or no entry at this index the count passed is 0, which forces NoSuit. Every
    // other state therefore guarantees a non-null entry, and the uses of entry below rely on that.
    _state = StateOf(_currentIndex, current, entry ? config->SuitsCount() : 0);

    GameObject* parent = nullptr;
    if (!_trSuitContainers.empty()) {
        // Taking containers in turn gives the incoming suit another parent than the outgoing one
        // when there are at least two; with two the slots run 0, 1, 0. In a shared container,
        // setting the offset below would also shift the suit sliding out.
        const size_t slot = static_cast<size_t>(_containerCounter) % _trSuitContainers.size();
        parent = _trSuitContainers[slot].Get();
        ++_containerCounter;
    }
    if (parent) {
        const Engine::Handle<GameObject> scope(parent);
        parent->GetTransform().SetLocalPosition(_state == SuitState::NoSuit ? Vector3{} : entry->OffsetMainScreen);
        const GameObject::Factory& prefab = _state == SuitState::NoSuit   ? _prefabNoSuit
                                            : _state == SuitState::Locked ? entry->PrefabLocked
                                                                          : entry->Prefab;
        GameObject* shown = prefab ? GameObject::Instantiate(prefab, parent, {0, 0, 0}) : nullptr;
        if (!shown && _state != SuitState::NoSuit)
            Engine::Log::Warning(std::string(LogStream::MetaKnit) + ": suit " + std::to_string(_currentIndex) +
                                 " has no template for the menu");
        _currentSuit = shown;
        auto* suit = shown ? shown->GetComponent<MetaSuit>() : nullptr;
        if (_state == SuitState::NoSuit && shown) {
            // The no-suit template may hold many suits, so its children are searched, while the
            // other templates are expected to carry MetaSuit on their root.
            for (MetaSuit* finished : shown->GetComponentsInChildren<MetaSuit>()) finished->ForceFillMultiMax();
        } else if (_state == SuitState::Completed && suit) {
            suit->ForceFillMultiMax();
        } else if (_state == SuitState::Current && suit) {
            // A negative saved amount counts as nothing knitted.
            suit->Fill(std::max(0, Saves::MetaSuitFillAmount().Value()));
        } else if (_state == SuitState::Locked && shown && _prefabLock) {
            // The lock is a child of the suit, so it slides and is destroyed with it, but its
            // place is measured from the containers' parent. The suit's own OffsetMainScreen thus
            // does not displace the padlock.
            GameObject* row = parent->Parent() ? parent->Parent() : parent;
            if (GameObject* lock = GameObject::Instantiate(_prefabLock, shown, {0, 0, 0}))
                lock->GetTransform().SetPosition(row->GetTransform().Position() + LockOffset);
        }
    }
    if (Engine::Text* text = _textFillPercent.Get()) {
        // Locked and NoSuit leave the old text in place, since UpdateControls hides it for them.
        if (_state == SuitState::Completed) text->SetText("100%");
        if (_state == SuitState::Current)
            text->SetText(std::to_string(service ? service->GetCurrentSuitFillPercentAsInt() : 0) + "%");
    }
    UpdateControls();
}

void UIWidgetMetaSuitsCarousel::UpdateControls() {
    const bool current = _state == SuitState::Current;
    if (UIWidgetButtonWrapper* knit = _buttonKnit.Get()) {
        knit->SetInteractable(current, true);
        SetButtonLook(knit->GetGameObject(), current);
    }
    SetActive(_goKnitNotificationContainer, current);
    SetActive(_goCurrencyRopesContainer, current);
    if (Engine::Text* text = _textFillPercent.Get())
        text->GetGameObject()->SetActive(current || _state == SuitState::Completed);
    SetActive(_goContentNoSuit, _state == SuitState::NoSuit);
    SetInteractable(_buttonNext.Get(), _state != SuitState::NoSuit);
    // Only the list's start stops going back, so the no-suit page can still be left this way.
    SetInteractable(_buttonPrevious.Get(), _currentIndex > 0);
}

void UIWidgetMetaSuitsCarousel::Browse(int direction) {
    if (_isPerformingTransition || !GetGameObject()->ActiveInHierarchy()) return;
    // The buttons' own flags already keep presses off the ends; a call from elsewhere obeys them too.
    if (direction > 0 && _state == SuitState::NoSuit) return;
    if (direction < 0 && _currentIndex <= 0) return;
    // Set before the routine starts, so a second press is turned away from here on.
    _isPerformingTransition = true;
    _transitionRoutine = StartRoutine(CoTransition(direction));
}

Engine::Routine UIWidgetMetaSuitsCarousel::CoTransition(int direction) {
    _isPerformingTransition = true;
    ServiceLocator::Resolve<ISoundService>()->PlayOneShot(SoundKeys::SWOOSH);
    ServiceLocator::Resolve<IVibrationManager>()->Vibrate(VibrationConfigType::Easy);
    const float shift = SlideDistance * static_cast<float>(direction);
    DestroySuit(_oldSuit);  // a slide cut short left its old suit
    // The handle is moved over before ShowSuit overwrites _currentSuit, or the outgoing suit could
    // no longer be destroyed.
    _oldSuit = _currentSuit;
    _currentSuit = nullptr;
    if (GameObject* old = _oldSuit.Get()) {
        Engine::Transform& t = old->GetTransform();
        Engine::Tweens::LocalMove(t, t.LocalPosition() + Vector3{-shift, 0, 0}, TransitionTime)
            .SetEase(Engine::Ease::OutSine);
    }
    // ShowSuit reads the index, so it has to change first.
    _currentIndex += direction;
    ShowSuit();
    if (GameObject* shown = _currentSuit.Get()) {
        Engine::Transform& t = shown->GetTransform();
        // ShowSuit leaves the suit at its resting place, which is noted as the tween's goal before
        // the suit is moved aside. For next, shift is 2: the old suit goes from x 0 to -2 while
        // the new one starts at 2 and ends at 0.
        const Vector3 rest = t.LocalPosition();
        t.SetLocalPosition(rest + Vector3{shift, 0, 0});
        Engine::Tweens::LocalMove(t, rest, TransitionTime).SetEase(Engine::Ease::OutSine);
    }
    // The wait equals the tweens' duration, so the old suit is removed as its slide ends. It also
    // runs when no suit could be instantiated.
    co_await Engine::WaitForSeconds{TransitionTime};
    DestroySuit(_oldSuit);
    _isPerformingTransition = false;
}

void UIWidgetMetaSuitsCarousel::DumpFields(nlohmann::json& fields) const {
    fields["CurrentIndex"] = _currentIndex;
    fields["State"] = ToString(_state);
    fields["IsPerformingTransition"] = _isPerformingTransition;
    fields["ContainerCounter"] = _containerCounter;
}

}  // namespace Woolvane
