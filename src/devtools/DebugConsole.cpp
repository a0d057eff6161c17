/*
 * Assembles and runs an ImGui debug console. Build makes one scene object carrying the button,
 * switches, read-outs and debug components; Start then fills the action table and hooks the
 * overlay and the message trace, and OnDestroy unhooks both. On each overlay frame the floating
 * widgets are drawn first, then the window if it is open. A button on a tab and a text command
 * given to Run end in the same Action entries, which share their field text with the debug
 * components. The fields _open, _tab and _tabChosen carry a request from Open to the next drawing
 * of the tab bar.
 */
#include "devtools/DebugConsole.h"

#include <cstdio>
#include <sstream>

#include <imgui.h>
#include <nlohmann/json.hpp>

#include "devtools/CustomFirebaseRemoteConfigDebug.h"
#include "devtools/FPSDisplay.h"
#include "devtools/FeatureDebug.h"
#include "devtools/MainDebugFunctions.h"
#include "devtools/ReadOuts.h"
#include "devtools/UIWidgetDebugWinPanels.h"
#include "devtools/console/ConsoleMessages.h"
#include "devtools/console/ImGuiOverlay.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "framework/MessageTrace.h"

namespace Woolvane {
namespace {

using DevTools::ConsoleMessages;
// Side of the square Base button in pixels; the FpsOnly widget is scaled from it to 134.4 by 50.4.
constexpr float ButtonSize = 84.f;
// Indexed by DebugConsole::Tab, so the order must follow that enum. A tab added there without a
// caption here leaves a null pointer that DrawConsole would pass to ImGui.
constexpr const char* TabNames[DebugConsole::TabCount] = {"Main",   "Panels",   "Challenges", "Leaderboard",
                                                          "Remote", "Feedback", "Log",        "Game events"};

// The height flips y between the two origins, and the same subtraction serves both ways: on a
// screen 1000 pixels high, y 236 becomes 764, and 764 becomes 236 again.
float ScreenHeight() { return static_cast<float>(Engine::Screen::Height()); }

// Engine pixels (bottom-left origin) to the console's (top-left).
ImVec2 ToImGui(Engine::Vector2 p) { return ImVec2(p.x, ScreenHeight() - p.y); }

}  // namespace

// ---- floating button

void PanelWidget::OnEnable() {
    // SavePosition writes both keys together, so the X key alone tells whether a place was stored.
    if (!Engine::PreferenceStore::HasKey(PositionXKey)) {
        ResetPosition();
        return;
    }
    _position = {Engine::PreferenceStore::GetFloat(PositionXKey), Engine::PreferenceStore::GetFloat(PositionYKey)};
}

// Changes only the place in memory, dropping z; the store keeps its old values until SavePosition
// runs.
void PanelWidget::ResetPosition() { _position = {_defaultPosition.x, _defaultPosition.y}; }

void PanelWidget::SavePosition() {
    Engine::PreferenceStore::SetFloat(PositionXKey, _position.x);
    Engine::PreferenceStore::SetFloat(PositionYKey, _position.y);
}

// Each press starts as a tap. Without this reset, one drag would make OnPointerUp ignore every
// later tap.
void PanelWidget::OnPointerDown() { _isDrag = false; }

// The widget's centre jumps to the pointer instead of keeping the offset at which it was gripped,
// because DrawWidget centres the button on _position.
void PanelWidget::OnDrag(Engine::Vector2 screenPosition) {
    _position = screenPosition;
    _isDrag = true;
}

// Storing waits for the end of the drag, so the steps in between touch only memory.
void PanelWidget::OnEndDrag() { SavePosition(); }

// Comes after both taps and drags; _isDrag tells them apart. With no console in the scene a tap
// does nothing.
void PanelWidget::OnPointerUp() {
    if (_isDrag) return;
    if (DebugConsole* console = DebugConsole::Find()) console->Open(_tab);
}

// ---- widget switches

void EnableDebugPanelWidget::OnEnable() {
    // The first widget of the matching kind is taken over. If there is none, _widget is left as it
    // was and a later Show makes one from the template.
    for (PanelWidget* widget : Engine::GameObject::FindObjectsOfType<PanelWidget>())
        if (widget->GetWidgetType() == _widgetType) {
            _widget = widget->GetGameObject();
            return;
        }
}

void EnableDebugPanelWidget::Show() {
    // A widget that already stands is kept, so showing twice never makes a second one, and a
    // switch without a template does nothing.
    if (!_panel || _widget.Get()) return;
    // Beside the switch's own object.
    _widget = Engine::GameObject::Instantiate(_panel, GetGameObject()->Parent(), {});
}

void EnableDebugPanelWidget::Hide() {
    if (Engine::GameObject* widget = _widget.Get()) Engine::GameObject::Destroy(widget);
    // Cleared at once, so a Show that follows directly builds a new widget whenever the destroy
    // takes effect.
    _widget = nullptr;
}

// Sets isOn directly instead of through SetToggle, since the widget is already there and needs no
// Show. With the objects Build makes, switch 0 (Base) comes up on and switch 1 (FpsOnly) stays
// off.
void SelectWidgetByToggleGroup::Start() {
    for (PanelWidget* widget : Engine::GameObject::FindObjectsOfType<PanelWidget>())
        for (Switch& toggle : _toggles)
            if (EnableDebugPanelWidget* w = toggle.widget.Get(); w && w->GetWidgetType() == widget->GetWidgetType())
                toggle.isOn = true;
}

void SelectWidgetByToggleGroup::SetToggle(size_t index, bool isOn) {
    // The unchanged case must stop here, so that Show and Hide run only on a real change of state.
    if (index >= _toggles.size() || _toggles[index].isOn == isOn) return;
    _toggles[index].isOn = isOn;
    if (EnableDebugPanelWidget* widget = _toggles[index].widget.Get()) isOn ? widget->Show() : widget->Hide();
}

void PanelWidget::DumpFields(nlohmann::json& fields) const {
    // Two numbers in braces become a JSON array [x, y]; nlohmann makes an object only when every
    // element is a pair that starts with a string.
    fields["position"] = {_position.x, _position.y};
    fields["tab"] = _tab;
}

// ---- console

namespace {

// The template of a floating widget of that kind.
Engine::GameObject::Factory WidgetTemplate(WidgetType type) {
    // The kind is captured by value because the factory outlives this call: a switch keeps it in
    // _panel and runs it again on each Show that needs a widget.
    return [type](Engine::GameObject* parent) {
        Engine::GameObject* object = Engine::GameObject::Create(type == WidgetType::Base ? "Widget" : "FpsWidget", parent);
        auto* widget = object->AddComponent<PanelWidget>();
        // The kind can be set after the component is added, because PanelWidget::OnEnable reads
        // only the stored place. The switches in Build are different: their OnEnable compares
        // kinds.
        widget->_widgetType = type;
        return object;
    };
}

}  // namespace

// The order matters in two places: the floating button comes before the switches that look for it,
// and the debug components must exist by the time BuildActions takes the addresses of their text
// fields.
DebugConsole* DebugConsole::Build() {
    Engine::GameObject* root = Engine::GameObject::Create(ObjectName);
    // The Base switch finds this widget when it is enabled below and takes it over; the FpsOnly
    // switch finds none and starts empty.
    Engine::GameObject::Instantiate(WidgetTemplate(WidgetType::Base), root, {});
    auto* select = root->AddComponent<SelectWidgetByToggleGroup>();
    for (WidgetType type : {WidgetType::Base, WidgetType::FpsOnly}) {
        Engine::GameObject* toggle =
            Engine::GameObject::Create(type == WidgetType::Base ? "ButtonWidgetSwitch" : "FpsWidgetSwitch", root);
        // Set up before it is enabled: enabling is when it looks for a widget of its kind.
        toggle->SetActive(false);
        auto* enable = toggle->AddComponent<EnableDebugPanelWidget>();
        enable->_widgetType = type;
        enable->_panel = WidgetTemplate(type);
        toggle->SetActive(true);
        // Entered as off; SelectWidgetByToggleGroup::Start corrects it from the scene. The loop
        // order fixes the indices, 0 for Base and 1 for FpsOnly, which Run's "Widget" command and
        // the checkbox captions in DrawTab rely on.
        select->_toggles.push_back({false, enable});
    }
    root->AddComponent<FPSDisplay>();
    root->AddComponent<FPSCounter>();
    root->AddComponent<UsedMemory>();
    root->AddComponent<LogNotification>();
    root->AddComponent<ProjectVersion>();
    root->AddComponent<MainDebugFunctions>();
    root->AddComponent<UIWidgetDebugWinPanels>();
    root->AddComponent<ChallengesDebug>();
    root->AddComponent<NewChallengesDebug>();
    root->AddComponent<LeaderboardDebug>();
    root->AddComponent<CustomFirebaseRemoteConfigDebug>();
    root->AddComponent<VibrationsDebug>();
    root->AddComponent<OdeeoDebug>();
    root->AddComponent<NotificationTest>();
    root->AddComponent<CleanMemoryButton>();
    root->AddComponent<ForceCrashButton>();
    // The two currencies share one component type, so each gets its own child object. BuildActions
    // looks the children up by these names, which must stay the same in both places.
    Engine::GameObject::Create("Coins", root)->AddComponent<CurrencyDebug>()->type = CurrencyDebug::CurrencyType::Gold;
    Engine::GameObject::Create("Ropes", root)->AddComponent<CurrencyDebug>()->type = CurrencyDebug::CurrencyType::Ropes;
    return root->AddComponent<DebugConsole>();
}

// Looks the object up by name on each call and keeps no pointer, so a caller gets null when no
// object of that name is found.
DebugConsole* DebugConsole::Find() {
    Engine::GameObject* root = Engine::GameObject::Find(ObjectName);
    return root ? root->GetComponent<DebugConsole>() : nullptr;
}

void DebugConsole::Start() {
    BuildActions();
    // Both callbacks are held outside this component, so they capture a handle and test it on each
    // call instead of trusting a raw this.
    Engine::Handle<DebugConsole> self = this;
    // A console that is gone or inactive answers false without drawing; otherwise the answer is
    // BuildFrame's.
    DevTools::ImGuiOverlay::Install([self] {
        DebugConsole* console = self.Get();
        return console && console->IsActiveAndEnabled() && console->BuildFrame();
    });
    MessageTrace::SetWatcher([self](std::string_view type, const nlohmann::ordered_json& fields) {
        DebugConsole* console = self.Get();
        if (!console) return;
        char time[32];
        // Padded to seven characters so that the event lines align: 12.5 seconds gives "  12.50 ".
        // snprintf cuts a longer text to the buffer instead of overrunning it.
        std::snprintf(time, sizeof time, "%7.2f ", Engine::Time::GameTime());
        // One line per message: time, type, then the fields as compact JSON. The replace handler
        // swaps invalid UTF-8 for a substitute character; the default handler would throw out of
        // the watcher.
        console->_events.push_back(time + std::string(type) + " " +
                                   fields.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
        // One line enters per message, so removing one is enough to hold the limit: the 201st
        // pushes out the oldest.
        if (console->_events.size() > KeptEvents) console->_events.pop_front();
    });
}

void DebugConsole::OnDestroy() {
    MessageTrace::SetWatcher(nullptr);
    DevTools::ImGuiOverlay::Uninstall();
}

void DebugConsole::Open(int tab) {
    // A number outside the enum falls back to the event list, so Open(12) gives tab 7 and _tab
    // stays a valid index into TabNames.
    _tab = tab >= 0 && tab < TabCount ? tab : GameEvents;
    _open = true;
    // ImGui keeps its own selected tab. Without this flag the tab bar would stay on the old one,
    // and DrawConsole would copy that back into _tab.
    _tabChosen = true;
    // The override page shows the facade's values as they are now.
    if (_tab == RemoteConfig)
        if (auto* remote = GetGameObject()->GetComponent<CustomFirebaseRemoteConfigDebug>()) {
            // Choosing the tab by its header only sets _tab in DrawConsole, so this refresh
            // belongs to Open alone.
            remote->SetEnabled(false);
            remote->SetEnabled(true);
        }
}

void DebugConsole::Close() { _open = false; }

// Fills the table that DrawTab and Run share. The lambdas look their component up when run, but
// the field pointers are taken once, here, so those strings must stay at their addresses as long
// as the table is used.
void DebugConsole::BuildActions() {
    Engine::GameObject* o = GetGameObject();
    auto main = [o] { return o->GetComponent<MainDebugFunctions>(); };
    auto panels = [o] { return o->GetComponent<UIWidgetDebugWinPanels>(); };
    auto challenges = [o] { return o->GetComponent<ChallengesDebug>(); };
    auto ladder = [o] { return o->GetComponent<NewChallengesDebug>(); };
    auto board = [o] { return o->GetComponent<LeaderboardDebug>(); };
    auto notification = [o] { return o->GetComponent<NotificationTest>(); };
    // GetComponent tells components apart by type only, so the child's name has to pick the
    // currency.
    auto currency = [o](const char* name) {
        Engine::GameObject* child = o->FindChild(name);
        return child ? child->GetComponent<CurrencyDebug>() : nullptr;
    };
    // These pointers are used below without a null test: each component and both currency children
    // must exist before the table is built.
    MainDebugFunctions* m = main();
    ChallengesDebug* c = challenges();
    NewChallengesDebug* l = ladder();
    NotificationTest* n = notification();
    CurrencyDebug* coins = currency("Coins");
    CurrencyDebug* ropes = currency("Ropes");
    // Assigned as a whole, so when Start builds the table after an early Run has already done so,
    // the entries are replaced and not doubled. Entry order is button order within a tab, and
    // names must be unique, since FindAction takes the first match and DrawTab uses the name as
    // ImGui id.
    _actions = {
        {Main, "LoadLevel", "Load level", &m->inputField.text, [main] { main()->LoadLevel(); }},
        {Main, "LoadPrevLevel", "Previous level", nullptr, [main] { main()->LoadPrevLevel(); }},
        {Main, "LoadNextLevel", "Next level", nullptr, [main] { main()->LoadNextLevel(); }},
        {Main, "WinLevel", "Win level", nullptr, [main] { main()->WinLevel(); }},
        {Main, "SkipAds", "Switch rewarded", nullptr, [main] { main()->OnClickedChangedSkipAds(); }},
        {Main, "MetaSetSuit", "Set suit", &m->inputFieldMetaSuit.text, [main] { main()->MetaSetSuit(); }},
        {Main, "MetaResetCurrentSuit", "Reset suit", nullptr, [main] { main()->MetaResetCurrentSuit(); }},
        {Main, "MetaAlmostFillCurrentSuit", "Almost full suit", nullptr, [main] { main()->MetaAlmostFillCurrentSuit(); }},
        {Main, "SetCoins", "Set coins", &coins->inputField.text, [currency] { currency("Coins")->SetCurrency(); }},
        {Main, "SetRopes", "Set ropes", &ropes->inputField.text, [currency] { currency("Ropes")->SetCurrency(); }},
        {Main, "LockStoreObj", "Lock skins", nullptr, [main] { main()->LockStoreObj(); }},
        {Main, "UnlockStoreObj", "Unlock skins", nullptr, [main] { main()->UnlockStoreObj(); }},
        {Main, "LockStoreRopes", "Lock ropes", nullptr, [main] { main()->LockStoreRopes(); }},
        {Main, "UnlockStoreRopes", "Unlock ropes", nullptr, [main] { main()->UnlockStoreRopes(); }},
        {Main, "ResetCMP", "Reset consent form", nullptr, [main] { main()->OnClickedPrivacyPolicyResetCMP(); }},
        {Main, "AppIconA", "App icon A", nullptr, [main] { main()->OnClickedChangeToAppIconA(); }},
        {Main, "AppIconB", "App icon B", nullptr, [main] { main()->OnClickedChangeToAppIconB(); }},
        {Main, "CleanMemory", "Clean memory", nullptr, [o] { o->GetComponent<CleanMemoryButton>()->CleanMemory(); }},
        {Main, "DeleteSaves", "Delete saves", nullptr, [main] { main()->OnClickedDeleteSaves(); }},
        {Main, "ForceCrash", "Force crash", nullptr, [o] { o->GetComponent<ForceCrashButton>()->OnClick(); }},
        {Panels, "TestWinObjectFilling", "Win: object", nullptr, [panels] { panels()->OnClickedTestWinObjectFilling(); }},
        {Panels, "TestWinObjectFillingComplete", "Win: object complete", nullptr,
         [panels] { panels()->OnClickedTestWinObjectFillingComplete(); }},
        {Panels, "TestWinObjectFillingCompleteWithAd", "Win: object + ad", nullptr,
         [panels] { panels()->OnClickedTestWinObjectFillingCompleteWithAd(); }},
        {Panels, "TestWinGift", "Win: gift", nullptr, [panels] { panels()->OnClickedTestWinGift(); }},
        {Panels, "TestWinGiftWithAd", "Win: gift + ad", nullptr, [panels] { panels()->OnClickedTestWinGiftWithAd(); }},
        {Panels, "ShowChallengeLose", "Challenge lose", nullptr, [panels] { panels()->OnClickedShowChallengeLose(); }},
        {Panels, "ShowChallengeWin", "Challenge win", nullptr, [panels] { panels()->OnClickedShowChallengeWin(); }},
        {Panels, "ShowKeyChest", "Key chest", nullptr, [panels] { panels()->OnClickedShowKeyChest(); }},
        {Panels, "ShowWinLeaderboard", "Win leaderboard", nullptr, [panels] { panels()->OnClickedShowWinLeaderboard(); }},
        {Panels, "ShowNewChallengeWin", "Ladder win", nullptr, [panels] { panels()->OnClickedShowNewChallengeWin(); }},
        {Panels, "RateUs", "Rate us", nullptr, [panels] { panels()->OnClickedRateUs(); }},
        {Panels, "Loading", "Loading overlay", nullptr, [panels] { panels()->OnClickedLoading(); }},
        {Challenges, "ResetAllChallenges", "Reset all", nullptr, [challenges] { challenges()->ResetAllChallenges(); }},
        {Challenges, "UnlockAllChallenges", "Unlock all", nullptr, [challenges] { challenges()->UnlockAllChallenges(); }},
        {Challenges, "UnlockChallenge", "Unlock challenge", &c->_inputField.text,
         [challenges] { challenges()->UnlockSpecificChallenge(); }},
        {Challenges, "WinChallenge", "Win challenge level", nullptr, [challenges] { challenges()->WinChallengeLevel(); }},
        {Challenges, "LoseChallenge", "Lose challenge level", nullptr, [challenges] { challenges()->LoseChallengeLevel(); }},
        {Challenges, "ResetNewChallenges", "Ladder: reset", nullptr, [ladder] { ladder()->OnClickedResetNewChallenges(); }},
        {Challenges, "UnlockNewChallenge", "Ladder: go to rung", &l->_inputField.text,
         [ladder] { ladder()->OnClickedUnlockSpecificNewChallenge(); }},
        {Challenges, "WinNewChallenge", "Ladder: win level", nullptr, [ladder] { ladder()->OnClickedWinNewChallengeLevel(); }},
        {Challenges, "LoseNewChallenge", "Ladder: lose level", nullptr, [ladder] { ladder()->OnClickedLoseNewChallengeLevel(); }},
        {Leaderboard, "AddPoints", "Add points", &_pointsField,
         [this, board] {
             // Negative points are accepted down to minus one million. Text that Read refuses
             // leaves the leaderboard alone, and Read has already posted the reason.
             if (auto points = DebugNumberField{_pointsField}.Read("Add points", -1'000'000, 1'000'000))
                 board()->OnClickedAddPoints(*points);
         }},
        {Leaderboard, "ResetLeaderboard", "Reset leaderboard", nullptr, [board] { board()->OnClickedResetLeaderboards(); }},
        {Feedback, "VibrateEasy", "Easy", nullptr, [] { VibrationsDebug::Play(VibrationConfigType::Easy); }},
        {Feedback, "VibrateMistake", "Mistake", nullptr, [] { VibrationsDebug::Play(VibrationConfigType::Mistake); }},
        {Feedback, "VibrateSingleLight", "Single light", nullptr,
         [] { VibrationsDebug::Play(VibrationConfigType::LightImpact); }},
        {Feedback, "VibrateComplete", "Complete", nullptr, [] { VibrationsDebug::Play(VibrationConfigType::Complete); }},
        {Feedback, "VibrateShortComplete", "Short complete", nullptr,
         [] { VibrationsDebug::Play(VibrationConfigType::ShortComplete); }},
        {Feedback, "VibrateNormalImpact", "Normal impact", nullptr,
         [] { VibrationsDebug::Play(VibrationConfigType::NormalImpact); }},
        {Feedback, "VibrateFastImpact", "Fast impact", nullptr, [] { VibrationsDebug::Play(VibrationConfigType::FastImpact); }},
        {Feedback, "ShowAudioAd", "Audio ad icon", nullptr, [o] { o->GetComponent<OdeeoDebug>()->OnClickedShowAd(); }},
        {Feedback, "TestNotification", "Test notification", &n->inputField.text,
         [notification] { notification()->TestNotification(); }},
        {Log, "ResetLogCount", "Reset counts", nullptr, [o] { o->GetComponent<LogNotification>()->ResetLogCount(); }},
        {Log, "ResetFps", "Reset FPS median", nullptr, [o] { o->GetComponent<FPSDisplay>()->ResetMedianAndAverage(); }},
    };
}

// Matches the exact name, case included. The pointer leads into _actions, so it holds only until
// the table is built again.
const DebugConsole::Action* DebugConsole::FindAction(std::string_view name) const {
    for (const Action& a : _actions)
        if (a.name == name) return &a;
    return nullptr;
}

// The words "open", "close", "Widget" and "Toggle" are handled before the table is searched, so an
// action given one of those names could not be reached from here. For a table action, true means
// that it was found and run, not that it accepted its argument.
bool DebugConsole::Run(std::string_view words) {
    // Covers a command that arrives before Start has built the table.
    if (_actions.empty()) BuildActions();
    std::istringstream in{std::string(words)};
    std::string name, argument, rest;
    in >> name >> argument;
    // Takes what is left of the line, leading space included: "Widget fps off" gives "Widget",
    // "fps" and " off". That is why the tests below search for "off" instead of comparing.
    std::getline(in, rest);
    if (name == "open") {
        // No argument means the event list. atoi turns a word into 0, the Main tab, and Open deals
        // with numbers out of range.
        Open(argument.empty() ? GameEvents : std::atoi(argument.c_str()));
        return true;
    }
    if (name == "close") {
        Close();
        return true;
    }
    if (name == "Widget") {
        auto* select = GetGameObject()->GetComponent<SelectWidgetByToggleGroup>();
        // SIZE_MAX fails the bounds test below, so an unknown word and a missing switch share one
        // refusal.
        const size_t index = argument == "fps" ? 1 : argument == "button" ? 0 : SIZE_MAX;
        if (!select || index >= select->_toggles.size()) {
            ConsoleMessages::Add("Widget: \"button\" or \"fps\"");
            return false;
        }
        // Anything without "off" switches on, so "Widget fps" alone shows the frame rate.
        select->SetToggle(index, rest.find("off") == std::string::npos);
        return true;
    }
    if (name == "Toggle") {
        auto* remote = GetGameObject()->GetComponent<CustomFirebaseRemoteConfigDebug>();
        for (size_t i = 0; i < CustomFirebaseRemoteConfigDebug::ToggleCount; ++i) {
            auto id = static_cast<CustomFirebaseRemoteConfigDebug::ToggleId>(i);
            // An argument ends at the first space, so labels are compared with underscores in
            // place of spaces: a label "A b" is reached as "A_b".
            std::string label(CustomFirebaseRemoteConfigDebug::Label(id));
            for (char& ch : label)
                if (ch == ' ') ch = '_';
            if (label == argument) {
                remote->SetToggle(id, rest.find("off") == std::string::npos);
                return true;
            }
        }
        ConsoleMessages::Add("Toggle: no toggle \"" + argument + "\"");
        return false;
    }
    const Action* action = FindAction(name);
    if (!action) {
        ConsoleMessages::Add("No console action \"" + name + "\"");
        return false;
    }
    // Written even when empty, so a value left from an earlier command is never reused:
    // "AddPoints" without a number clears the field, and Read then refuses it.
    if (action->field) *action->field = argument;
    action->run();
    return true;
}

// ---- drawing

bool DebugConsole::BuildFrame() {
    // Numbers the widgets within this frame to give each its own window name. They are drawn
    // before the console, so a tap that opens it shows the window in the same frame.
    int index = 0;
    for (PanelWidget* widget : Engine::GameObject::FindObjectsOfType<PanelWidget>()) DrawWidget(*widget, index++);
    if (_open) DrawConsole();
    return true;
}

void DebugConsole::DrawWidget(PanelWidget& widgetRef, int index) {
    PanelWidget* widget = &widgetRef;
    const bool fpsOnly = widget->GetWidgetType() == WidgetType::FpsOnly;
    const ImVec2 size = fpsOnly ? ImVec2(ButtonSize * 1.6f, ButtonSize * 0.6f) : ImVec2(ButtonSize, ButtonSize);
    const ImVec2 centre = ToImGui(widget->Position());
    // Position is the widget's centre while ImGui wants the top left corner. On a screen 1000
    // pixels high the default place (470, 236) becomes centre (470, 764), and the 84 pixel
    // button's window starts at (428, 722).
    ImGui::SetNextWindowPos(ImVec2(centre.x - size.x / 2, centre.y - size.y / 2), ImGuiCond_Always);
    ImGui::SetNextWindowBgAlpha(0.f);
    // Text after ## serves as id and is not shown. NoMove keeps ImGui from dragging the window
    // itself, since its place is set from the widget on every frame.
    ImGui::Begin(("##DebugWidget" + std::to_string(index)).c_str(), nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground);
    ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, size.y / 2);
    ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.23f, 0.20f, 0.30f, 0.9f));
    const FPSCounter* counter = GetGameObject()->GetComponent<FPSCounter>();
    // The temporary string lives until the end of this statement, so its c_str() is valid for the
    // call.
    ImGui::Button(fpsOnly ? (counter ? counter->Counter() : std::string("FPS")).c_str() : "DBG", size);
    ImGui::PopStyleColor();
    ImGui::PopStyleVar();
    // The item queries from here on refer to the last item submitted, so no other item may come
    // between the button and them.
    if (ImGui::IsItemActivated()) {
        _buttonDragged = false;
        widget->OnPointerDown();
    }
    // A press that strays less than 8 pixels stays a tap. Once past that distance it counts as a
    // drag until release, even if the pointer comes back.
    if (ImGui::IsItemActive() && ImGui::IsMouseDragging(ImGuiMouseButton_Left, 8.f)) {
        const ImVec2 p = ImGui::GetIO().MousePos;
        // Back to a bottom-left origin, the reverse of ToImGui.
        widget->OnDrag({p.x, ScreenHeight() - p.y});
        _buttonDragged = true;
    }
    if (ImGui::IsItemDeactivated()) {
        // Only a real drag is stored, so a tap leaves the store untouched. OnPointerUp follows in
        // both cases and relies on the flag OnDrag set to avoid opening the console.
        if (_buttonDragged) widget->OnEndDrag();
        widget->OnPointerUp();
    }
    ImGui::End();
}

// Each read-out component may be absent; its place then shows an empty text or a zero.
void DebugConsole::DrawReadOuts() {
    Engine::GameObject* o = GetGameObject();
    auto* fps = o->GetComponent<FPSDisplay>();
    auto* counter = o->GetComponent<FPSCounter>();
    auto* memory = o->GetComponent<UsedMemory>();
    auto* log = o->GetComponent<LogNotification>();
    auto* version = o->GetComponent<ProjectVersion>();
    std::string memoryText = memory ? memory->Text() : "";
    // The console shows the text without the colour tags the game's labels read.
    for (const char* tag : {"<color=#FFFFFF>", "</color>"})
        if (auto at = memoryText.find(tag); at != std::string::npos) memoryText.erase(at, std::string_view(tag).size());
    // The texts go in as arguments, never as the format, so a percent sign in them is printed as
    // it is.
    ImGui::Text("%s  |  %s  |  %s", fps ? fps->Text().c_str() : "", counter ? counter->Counter().c_str() : "",
                memoryText.c_str());
    std::string build = version ? version->Text() : "";
    // The first line break becomes a space, to keep the build text on the row of the counts.
    if (auto at = build.find('\n'); at != std::string::npos) build[at] = ' ';
    // An empty count text is shown as 0.
    ImGui::Text("warnings %s  errors %s  |  %s", log && !log->Warning().empty() ? log->Warning().c_str() : "0",
                log && !log->Error().empty() ? log->Error().c_str() : "0", build.c_str());
    const std::string last = ConsoleMessages::Last();
    if (!last.empty()) ImGui::TextColored(ImVec4(1.f, 0.8f, 0.3f, 1.f), "%s", last.c_str());
}

void DebugConsole::DrawConsole() {
    const float width = static_cast<float>(Engine::Screen::Width());
    // Appearing applies the place and size each time the window comes up, and leaves it where the
    // user moves it while it stays open. At 1080 by 1920 the size is 1064 by 1190.4.
    ImGui::SetNextWindowPos(ImVec2(8.f, 8.f), ImGuiCond_Appearing);
    ImGui::SetNextWindowSize(ImVec2(width - 16.f, ScreenHeight() * 0.62f), ImGuiCond_Appearing);
    // ImGui clears this through the pointer when the close cross is pressed; it is acted on after
    // End, once the window is complete.
    bool open = true;
    if (ImGui::Begin("Debug console", &open, ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoCollapse)) {
        DrawReadOuts();
        ImGui::Separator();
        if (ImGui::BeginTabBar("tabs", ImGuiTabBarFlags_FittingPolicyScroll)) {
            for (int tab = 0; tab < TabCount; ++tab) {
                // Selection is requested only on the frame after Open; requested on every frame,
                // it would hold the user on that tab.
                const ImGuiTabItemFlags flags = _tabChosen && tab == _tab ? ImGuiTabItemFlags_SetSelected : 0;
                if (ImGui::BeginTabItem(TabNames[tab], nullptr, flags)) {
                    // The bar may still show the old tab on the frame of a request. If Open asked
                    // for 3 while 0 is showing, copying 0 into _tab here would lose the request
                    // before the loop reached 3.
                    if (!_tabChosen) _tab = tab;
                    DrawTab(tab);
                    ImGui::EndTabItem();
                }
            }
            // Cleared only once the bar has been drawn, so a request survives frames in which the
            // window's contents are skipped.
            _tabChosen = false;
            ImGui::EndTabBar();
        }
    }
    // End must follow Begin even when Begin returned false, unlike the tab bar and tab item calls,
    // which are closed only when they opened.
    ImGui::End();
    if (!open) Close();
}

void DebugConsole::DrawTab(int tab) {
    if (tab == RemoteConfig) {
        DrawRemoteConfig();
        return;
    }
    // These two pages have one row of buttons above a scrolling list. Only buttons are drawn here,
    // so an action with a field would have no input box on them.
    if (tab == GameEvents || tab == Log) {
        for (const Action& a : _actions)
            if (a.tab == tab) {
                if (ImGui::Button(a.label.c_str())) a.run();
                ImGui::SameLine();
            }
        // Ends the row that the last SameLine left open, so the list starts below the buttons.
        ImGui::NewLine();
        ImGui::BeginChild("lines", ImVec2(0, 0), true, ImGuiWindowFlags_HorizontalScrollbar);
        // Event lines hold message data that may contain percent signs, so they are drawn
        // unformatted.
        if (tab == GameEvents)
            for (const std::string& line : _events) ImGui::TextUnformatted(line.c_str());
        else
            for (const Engine::LogEntry& entry : Engine::Log::Recent())
                ImGui::Text("%s %s", Engine::ToString(entry.level), entry.text.c_str());
        // Follows new lines only while the view is already at the bottom; someone who has scrolled
        // up to read stays there.
        if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.f);
        ImGui::EndChild();
        return;
    }
    if (tab == Main) {
        if (auto* m = GetGameObject()->GetComponent<MainDebugFunctions>()) ImGui::TextUnformatted(m->SkipAdsCaption().c_str());
        if (auto* select = GetGameObject()->GetComponent<SelectWidgetByToggleGroup>())
            for (size_t i = 0; i < select->_toggles.size(); ++i) {
                // The checkbox edits a copy. Were it to write isOn itself, SetToggle would see no
                // change and leave the widget as it is.
                bool on = select->_toggles[i].isOn;
                if (i) ImGui::SameLine();
                if (ImGui::Checkbox(i == 0 ? "button widget" : "FPS widget", &on)) select->SetToggle(i, on);
            }
    }
    if (tab == Leaderboard)
        if (auto* b = GetGameObject()->GetComponent<LeaderboardDebug>()) ImGui::TextUnformatted(b->PlayerPointsText().c_str());
    // Counts the buttons since the last field: even ones stand left in a pair, odd ones right.
    int inRow = 0;
    for (const Action& a : _actions) {
        if (a.tab != tab) continue;
        // The input boxes all carry the label "##field", so the action's name is needed to keep
        // their ids apart.
        ImGui::PushID(a.name.c_str());
        if (a.field) {
            if (inRow) ImGui::NewLine();
            // A field takes a row of its own and restarts the pairing, so the next button stands
            // left again.
            inRow = 0;
            char buffer[32];
            // Shows at most 31 characters. The string itself is written back only after an edit,
            // so a longer text set by Run stays whole until someone types.
            std::snprintf(buffer, sizeof buffer, "%s", a.field->c_str());
            ImGui::SetNextItemWidth(160.f);
            if (ImGui::InputText("##field", buffer, sizeof buffer, ImGuiInputTextFlags_CharsDecimal)) *a.field = buffer;
            ImGui::SameLine();
            if (ImGui::Button(a.label.c_str())) a.run();
        } else {
            if (inRow % 2 != 0) ImGui::SameLine();
            // With 400 pixels free, a left button is 400 / 2 - 4 = 196 wide; the right one divides
            // by 1 and takes what remains, less 4.
            if (ImGui::Button(a.label.c_str(),
                              ImVec2(ImGui::GetContentRegionAvail().x / static_cast<float>(2 - inRow % 2) - 4.f, 0)))
                a.run();
            ++inRow;
        }
        ImGui::PopID();
    }
}

void DebugConsole::DrawRemoteConfig() {
    auto* remote = GetGameObject()->GetComponent<CustomFirebaseRemoteConfigDebug>();
    if (!remote) return;
    using Id = CustomFirebaseRemoteConfigDebug::ToggleId;
    for (size_t i = 0; i < CustomFirebaseRemoteConfigDebug::ToggleCount; ++i) {
        const auto id = static_cast<Id>(i);
        const auto& toggle = remote->GetToggle(id);
        // A copy again, so that the change goes through SetToggle and not straight into the
        // component's state.
        bool on = toggle.isOn;
        // BeginDisabled is called for interactable toggles too, with false, so that EndDisabled
        // always has its partner.
        ImGui::BeginDisabled(!toggle.interactable);
        const std::string label(CustomFirebaseRemoteConfigDebug::Label(id));
        if (ImGui::Checkbox(label.c_str(), &on)) remote->SetToggle(id, on);
        ImGui::EndDisabled();
    }
}

void DebugConsole::DumpFields(nlohmann::json& fields) const {
    fields["open"] = _open;
    fields["tab"] = _tab;
    fields["message"] = ConsoleMessages::Last();
}

}  // namespace Woolvane
