#pragma once
// The suits of the knitting mode on the menu, one at a time, with buttons to browse them. The
// suit at the shown index stands in the next of the suit containers (taken in turn), as:
//   Current    the suit being knitted ("MetaSuit"), filled to "MetaSuitFillAmount", "{0}%"
//   Completed  an earlier suit, whole, "100%"
//   Locked     a later suit: its locked template with a padlock in front of it
//   NoSuit     past the list's end: the no-suit template at the containers' centre (every
//              suit in it shown whole) and the no-suit content
// The knit button takes presses, and the rope value and badge show, only for Current; the fill
// text shows for Current and Completed; next takes presses unless NoSuit, previous while the
// index is above 0. Browsing slides the shown suit 2 units out along x in 0.4 s (out-sine), with
// the swoosh and an easy vibration, while the next one slides in; presses during a slide are
// ignored. A change of "MetaSuit" or "MetaSuitFillAmount" rebuilds the shown suit at "MetaSuit".
//
// Enabled, it puts the main camera at (0, 0, -1) with an orthographic size that fits the suits'
// width to the screen. Disabled, it unsubscribes, stops a slide and destroys what it shows.
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Woolvane {

class UIWidgetButtonWrapper;

enum class SuitState : int32_t { None = 0, Current = 1, Completed = 2, Locked = 3, NoSuit = 4 };
// ToString gives the state's name ("Current"), "?" for a number that names none.
using Engine::ToString;
using Engine::TryParse;

class UIWidgetMetaSuitsCarousel : public Engine::Component {
public:
    static constexpr float TransitionTime = 0.4f;
    static constexpr float SlideDistance = 2.f;
    static constexpr Engine::Vector3 CameraPosition{0.f, 0.f, -1.f};
    static constexpr Engine::Vector3 LockOffset{0.f, -0.1f, -0.2f};

    struct Parts {
        Engine::GameObject::Factory prefabNoSuit;
        Engine::GameObject::Factory prefabLock;
        Engine::GameObject* goContentNoSuit = nullptr;
        std::vector<Engine::GameObject*> trSuitContainers;
        Engine::Button* buttonPrevious = nullptr;
        Engine::Button* buttonNext = nullptr;
        Engine::Text* textFillPercent = nullptr;
        UIWidgetButtonWrapper* buttonKnit = nullptr;
        Engine::GameObject* goKnitNotificationContainer = nullptr;
        Engine::GameObject* goCurrencyRopesContainer = nullptr;
    };
    void SetParts(Parts parts);

    // The state of the suit at an index, with "MetaSuit" at current and the list's length.
    static SuitState StateOf(int index, int current, int suitsCount);
    // The suits' width across the screen: 1.98 units on a screen taller than 1.45 times its width,
    // else 2.48, as the main camera's orthographic size.
    static float CameraOrthoSize(float width, float height);
    // What the camera is given: that size, but never closer than on the 540 x 960 reference screen.
    // The menu's canvas scales by the screen's height, so a wide window (a desktop, a landscape
    // tablet) keeps a phone's layout in its middle; the suits keep to it instead of filling the
    // window's width and running behind the title and the buttons.
    static float MenuCameraOrthoSize(float width, float height);

    void OnClickedPrevious() { Browse(-1); }
    void OnClickedNext() { Browse(+1); }

    int CurrentIndex() const { return _currentIndex; }
    SuitState State() const { return _state; }
    bool IsPerformingTransition() const { return _isPerformingTransition; }
    Engine::GameObject* ShownSuit() const { return _currentSuit.Get(); }

    void OnEnable() override;
    void OnDisable() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    void PlaceCamera();
    void ShowSuit();
    void Rebuild();
    void UpdateControls();
    void Browse(int direction);
    Engine::Routine CoTransition(int direction);
    static void DestroySuit(Engine::Handle<Engine::GameObject>& suit);

    Engine::GameObject::Factory _prefabNoSuit;
    Engine::GameObject::Factory _prefabLock;
    Engine::Handle<Engine::GameObject> _goContentNoSuit;
    std::vector<Engine::Handle<Engine::GameObject>> _trSuitContainers;
    Engine::Handle<Engine::Button> _buttonPrevious;
    Engine::Handle<Engine::Button> _buttonNext;
    Engine::Handle<Engine::Text> _textFillPercent;
    Engine::Handle<UIWidgetButtonWrapper> _buttonKnit;
    Engine::Handle<Engine::GameObject> _goKnitNotificationContainer;
    Engine::Handle<Engine::GameObject> _goCurrencyRopesContainer;

    int _containerCounter = 0;
    Engine::Handle<Engine::GameObject> _currentSuit;
    Engine::Handle<Engine::GameObject> _oldSuit;
    int _currentIndex = 0;
    SuitState _state = SuitState::None;
    bool _isPerformingTransition = false;
    Engine::RoutineHandle _transitionRoutine;
    Engine::Subscription _suitSubscription;
    Engine::Subscription _fillSubscription;
};

}  // namespace Woolvane

template <>
struct Engine::EnumNames<Woolvane::SuitState> {
    using SuitState = Woolvane::SuitState;
    static constexpr const char* unknown = "?";
    static constexpr std::pair<SuitState, const char*> rows[] = {
        {SuitState::None, "None"}, {SuitState::Current, "Current"}, {SuitState::Completed, "Completed"},
        {SuitState::Locked, "Locked"}, {SuitState::NoSuit, "NoSuit"},
    };
};
