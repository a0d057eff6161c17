#pragma once
// The in-game debug console of a developer build: the floating debug button and, opened by a
// tap on it, a window of tabs: the main debug functions, the test panels, challenges and the ladder, the
// leaderboard, the remote-switch overrides, vibrations and the other feature overrides, the
// log, and the game events (every message and panel opening, newest last). Its read-outs stand
// above the tabs. Every button and field of a tab is one named action; the input script's
// `debug` lines run the same actions by name, so a headless run goes the player's way.
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace Woolvane {

enum class WidgetType { Base = 0, FpsOnly = 1 };

class IPanelWidget {
public:
    virtual ~IPanelWidget() = default;
    virtual WidgetType GetWidgetType() const = 0;
};

class IToggleWidget {
public:
    virtual ~IToggleWidget() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual WidgetType GetWidgetType() const = 0;
};

// A floating widget: the debug button (Base) or the frame rate alone (FpsOnly). Dragged, it follows the pointer and keeps its place; tapped, it
// opens the console on its tab. Its place is stored in "DebugWidgetPositionX/Y" (pixels from
// the bottom left), written when a drag ends without flushing the store.
class PanelWidget : public Engine::Component, public IPanelWidget {
public:
    static constexpr const char* PositionXKey = "DebugWidgetPositionX";
    static constexpr const char* PositionYKey = "DebugWidgetPositionY";

    WidgetType _widgetType = WidgetType::Base;
    Engine::Vector3 _defaultPosition{470.f, 236.f, 0.f};
    int _tab = 7;

    WidgetType GetWidgetType() const override { return _widgetType; }
    void OnEnable() override;
    void ResetPosition();
    void SavePosition();
    void OnPointerDown();
    void OnDrag(Engine::Vector2 screenPosition);
    void OnEndDrag();
    void OnPointerUp();
    Engine::Vector2 Position() const { return _position; }
    void DumpFields(nlohmann::json& fields) const override;

private:
    Engine::Vector2 _position;
    bool _isDrag = false;
};

// Shows or hides one kind of floating widget: made from its template when shown, destroyed
// when hidden; enabled, it takes over a widget of its kind that the scene has already.
class EnableDebugPanelWidget : public Engine::Component, public IToggleWidget {
public:
    WidgetType _widgetType = WidgetType::Base;
    Engine::GameObject::Factory _panel;

    void OnEnable() override;
    void Show() override;
    void Hide() override;
    WidgetType GetWidgetType() const override { return _widgetType; }
    bool HasWidget() const { return _widget.Get() != nullptr; }

private:
    Engine::Handle<Engine::GameObject> _widget;
};

// The console's switches of the floating widgets: on its first frame each switch whose kind
// stands in the scene is on; turning one on shows its widget, off hides it.
class SelectWidgetByToggleGroup : public Engine::Component {
public:
    struct Switch {
        bool isOn = false;
        Engine::Handle<EnableDebugPanelWidget> widget;
    };
    std::vector<Switch> _toggles;

    void Start() override;
    void SetToggle(size_t index, bool isOn);
};

class DebugConsole : public Engine::Component {
public:
    enum Tab { Main = 0, Panels, Challenges, Leaderboard, RemoteConfig, Feedback, Log, GameEvents, TabCount };
    static constexpr const char* ObjectName = "DebugPanel";
    static constexpr size_t KeptEvents = 200;

    // Builds the console's object with its button, read-outs and debug components in the
    // scene being built (the main scene of a developer build).
    static DebugConsole* Build();
    // The console of the loaded scene, if any.
    static DebugConsole* Find();

    void Start() override;
    void OnDestroy() override;

    void Open(int tab);
    void Close();
    bool IsOpen() const { return _open; }
    int CurrentTab() const { return _tab; }

    // Runs one action by its name and arguments ("LoadLevel 25", "open 0"); false (with a
    // console message) for an unknown name or a missing argument.
    bool Run(std::string_view words);
    const std::deque<std::string>& Events() const { return _events; }
    void DumpFields(nlohmann::json& fields) const override;

private:
    struct Action {
        int tab;
        std::string name;
        std::string label;
        std::string* field;  // the action's number field, or none
        std::function<void()> run;
    };
    void BuildActions();
    const Action* FindAction(std::string_view name) const;
    bool BuildFrame();
    void DrawWidget(PanelWidget& widget, int index);
    void DrawConsole();
    void DrawReadOuts();
    void DrawTab(int tab);
    void DrawRemoteConfig();

    std::vector<Action> _actions;
    std::deque<std::string> _events;
    bool _open = false;
    int _tab = GameEvents;
    bool _tabChosen = false;  // the tab bar must select _tab on the next frame
    std::string _pointsField = "10";
    bool _buttonDragged = false;  // the button's press moved past the drag threshold
};

}  // namespace Woolvane
