#pragma once
// The in-game debug console of a developer build: the floating debug button and, opened by a
// tap on it, a window of tabs: the main debug functions, the test panels, challenges, the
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
#include "engine/Math.h"

namespace Woolvane {

enum class WidgetType { Base = 0, FpsOnly = 1 };

// The floating debug button: dragged, it follows the pointer and keeps its place; tapped, it
// opens the console on its tab. Its place is stored in "DebugWidgetPositionX/Y" (pixels from
// the bottom left), written when a drag ends without flushing the store.
class PanelWidget : public Engine::Component {
public:
    static constexpr const char* PositionXKey = "DebugWidgetPositionX";
    static constexpr const char* PositionYKey = "DebugWidgetPositionY";

    WidgetType _widgetType = WidgetType::Base;
    Engine::Vector3 _defaultPosition{470.f, 236.f, 0.f};
    int _tab = 7;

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
    // Every action's name with the tab whose button it is.
    std::vector<std::pair<std::string, int>> ActionNames() const;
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
    void DrawButton();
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
