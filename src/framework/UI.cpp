/*
 * Opens panels by number: the top of the stack is hidden, then the wanted panel is looked up on
 * the stack, among the known panels and last in the templates, and put on top. A panel reference
 * pairs a raw pointer with a handle, so it is read through Get(), which gives null once the
 * component is gone. Showing and hiding run as routines that Open does not wait for. Awake comes
 * before the first opening, because it collects the scene's panels and clears the stack and the
 * history.
 */
#include "framework/UI.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "framework/IDataConsumer.h"
#include "framework/IDestroyable.h"
#include "framework/MessageTrace.h"

namespace Woolvane {

namespace {

// Being a handle, the slot reads as null once the manager is destroyed, so the next one to wake
// can take its place.
Engine::Handle<UI>& InstanceSlot() {
    static Engine::Handle<UI> instance;
    return instance;
}

std::string PanelText(int32_t id) { return "panel " + std::to_string(id); }

}  // namespace

UI* UI::Instance() { return InstanceSlot().Get(); }

// ---- scene values ------------------------------------------------------------------------------

void UI::SetCanvasPanels(const std::vector<Engine::GameObject*>& objects) {
    // Awake alone reads this list; objects set after it do not become known panels.
    _canvasPanels.assign(objects.begin(), objects.end());
}

void UI::AddPanelTemplate(PanelId id, Engine::GameObject::Factory factory) {
    AddPanelTemplate(ToNumber(id), std::move(factory));
}

void UI::AddPanelTemplate(int32_t id, Engine::GameObject::Factory factory) {
    if (!factory) {
        Engine::Log::Error("UI: empty template for " + PanelText(id) + " ignored");
        return;
    }
    _prefabPanels.push_back({id, ObjectTemplate(PanelText(id), std::move(factory))});
}

void UI::AddPanelTemplate(PanelId id, std::shared_ptr<const Engine::GameObject> original) {
    const IPanel* panel = original ? original->GetComponent<IPanel>() : nullptr;
    // A finished object can be checked for its number here; a factory's result is checked only
    // when CreateFromTemplate runs it.
    if (!panel || panel->Id() != ToNumber(id)) {
        Engine::Log::Error("UI: template object for " + PanelText(ToNumber(id)) +
                           " ignored: it holds no panel of that number");
        return;
    }
    _prefabPanels.push_back({ToNumber(id), ObjectTemplate(std::move(original))});
}

void UI::RemovePanelTemplates(PanelId id) {
    std::erase_if(_prefabPanels, [number = ToNumber(id)](const PanelTemplate& entry) { return entry.id == number; });
}

// ---- start -------------------------------------------------------------------------------------

void UI::Awake() {
    // A second manager leaves before touching the slot or opening anything, so the first one's
    // panels stay as they are.
    if (UI* existing = Instance(); existing && existing != this) {
        Engine::GameObject::Destroy(GetGameObject());
        return;
    }
    InstanceSlot() = this;
    Engine::GameObject::DontDestroyOnLoad(GetGameObject());

    _canvas = GetGameObject()->GetComponent<Engine::Canvas>();
    _stack.clear();
    _panels.clear();
    _history.clear();
    for (const auto& handle : _canvasPanels)
        if (Engine::GameObject* object = handle.Get())
            if (IPanel* panel = object->GetComponent<IPanel>()) _panels.push_back(RefOf(panel));

    // Comes last because Open needs the canvas as parent for new panels and the list of known
    // ones.
    Open(_initPanelId);
}

// ---- opening -----------------------------------------------------------------------------------

bool UI::Open(int32_t id, Data data) {
    _history.push_back(id);
    // With a limit of 2 and a history of 1, 4, opening 7 gives 1, 4, 7 and then drops 1;
    // GetPreviousPanelId now returns 4.
    if (static_cast<int>(_history.size()) > _maxCountHistory) _history.pop_front();

    if (!_stack.empty()) {
        const PanelRef& top = _stack.back();
        // CoHide takes its own copy of the reference, since the stack entry may be erased below
        // while the routine is still waiting.
        if (top.id != id && top.Get()) StartRoutine(CoHide(top));
    }

    // The panel on the stack (popping what lies above it), else the first known one still alive.
    PanelRef found;
    // The match uses the stored number, so an entry whose panel has been destroyed is found too.
    auto onStack = std::find_if(_stack.begin(), _stack.end(), [id](const PanelRef& p) { return p.id == id; });
    if (onStack != _stack.end()) {
        found = *onStack;
        // The found entry goes as well and is pushed again further down: with 1, 4, 7 on the
        // stack, opening 4 leaves 1 and then 1, 4.
        _stack.erase(onStack, _stack.end());
    } else {
        found = FindKnown(id);
    }

    IPanel* panel = found.Get();
    // Also reached when the stack entry's panel was destroyed after hiding; it is then built anew
    // from its template.
    if (!panel) {
        if (const PanelTemplate* entry = FindTemplate(id)) {
            panel = CreateFromTemplate(*entry);
            if (panel) _panels.push_back(RefOf(panel));
        }
    }

    if (panel) {
        _stack.push_back(RefOf(panel));
        Present(panel, data);
    } else {
        Engine::Log::Warning("UI: cannot open " + PanelText(id) +
                             ": no living panel has that number and none could be built from a template");
    }

    if (MessageTrace::IsOpen()) [[unlikely]] {
        // The name is null for a number outside PanelId, and the trace line then carries a JSON
        // null.
        const char* name = ToString(static_cast<PanelId>(id));
        MessageTrace::Write("PanelOpened", {{"PanelId", id},
                                            {"Name", name ? nlohmann::ordered_json(name) : nullptr},
                                            {"Shown", panel != nullptr}});
    }
    // Raised after the stack is updated, so a subscriber that asks for the current panel gets the
    // new state. An exception from a subscriber leaves Open here.
    _onPanelChanged.Invoke(id);
    return panel != nullptr;
}

bool UI::CanOpen(int32_t id) const {
    if (FindTemplate(id)) return true;
    // Destroyed panels may still be listed, as only FindKnown removes them, hence the test with
    // Get().
    return std::any_of(_panels.begin(), _panels.end(), [id](const PanelRef& p) { return p.id == id && p.Get(); });
}

int32_t UI::CurrentPanelId() const {
    if (_stack.empty()) throw std::logic_error("UI: no panel is open");
    return _stack.back().id;
}

void UI::Back() {
    if (_stack.empty()) throw std::logic_error("UI: no panel is open");
    int32_t current = CurrentPanelId();
    // Walks down past entries that share the top's number. Open changes the stack and ends the
    // validity of the iterator, so the loop must return right after it. No data is passed on.
    for (auto it = _stack.rbegin(); it != _stack.rend(); ++it) {
        if (it->id != current) {
            Open(it->id);
            return;
        }
    }
}

int32_t UI::GetPreviousPanelId() const {
    if (_history.empty()) throw std::logic_error("UI: the panel history is empty");
    return _history.front();
}

IPanel* UI::CreateSinglePanel(int32_t id, Data data) {
    const PanelTemplate* entry = FindTemplate(id);
    if (!entry) throw std::invalid_argument("UI: no template for " + PanelText(id));
    IPanel* panel = CreateFromTemplate(*entry);
    // The panel is not recorded anywhere in the manager, so later openings neither hide nor reuse
    // it; the returned pointer is the caller's way to reach it.
    if (panel) Present(panel, data);
    return panel;
}

std::vector<int32_t> UI::StackIds() const {
    std::vector<int32_t> ids;
    ids.reserve(_stack.size());
    for (const auto& entry : _stack) ids.push_back(entry.id);
    return ids;
}

// ---- helpers -----------------------------------------------------------------------------------

UI::PanelRef UI::RefOf(IPanel* panel) {
    PanelRef ref;
    // The handle follows a Component while IPanel is a separate interface, hence the cast. An
    // IPanel that is no Component gives a null handle, and Get() then reports it as gone.
    ref.component = dynamic_cast<Engine::Component*>(panel);
    ref.panel = panel;
    ref.id = panel->Id();
    return ref;
}

UI::PanelRef UI::FindKnown(int32_t id) {
    std::erase_if(_panels, [](const PanelRef& p) { return !p.Get(); });
    for (const auto& entry : _panels)
        if (entry.id == id) return entry;
    return {};
}

const UI::PanelTemplate* UI::FindTemplate(int32_t id) const {
    // The template added last for a number stands in for the ones before it.
    for (auto it = _prefabPanels.rbegin(); it != _prefabPanels.rend(); ++it)
        if (it->id == id) return &*it;
    return nullptr;
}

IPanel* UI::CreateFromTemplate(const PanelTemplate& entry) {
    // Without a canvas on the manager's object, new panels go directly under that object.
    Engine::GameObject* parent = _canvas ? _canvas->GetGameObject() : GetGameObject();
    Engine::GameObject* object = entry.source.Instantiate(parent);
    if (!object) {
        Engine::Log::Error("UI: the template of " + PanelText(entry.id) + " built nothing");
        return nullptr;
    }
    IPanel* panel = object->GetComponent<IPanel>();
    if (!panel) {
        Engine::Log::Error("UI: the template of " + PanelText(entry.id) + " built '" + object->Name() +
                           "', which holds no panel");
        Engine::GameObject::Destroy(object);
        return nullptr;
    }
    // Only a warning: the panel is still used, and RefOf files it under its own number, not the
    // template's.
    if (panel->Id() != entry.id)
        Engine::Log::Warning("UI: the template of " + PanelText(entry.id) + " built a panel numbered " +
                             std::to_string(panel->Id()));
    return panel;
}

void UI::Present(IPanel* panel, const Data& data) {
    if (Engine::GameObject* object = panel->PanelObject(); object && !object->ActiveSelf()) object->SetActive(true);
    // The data goes in before Show starts, so Show can already use it. With null data the consumer
    // is not called and keeps what it had.
    if (data)
        if (auto* consumer = panel->GetComponent<IDataConsumer>()) consumer->SetData(data);
    StartRoutine(panel->Show());
}

Engine::Routine UI::CoHide(PanelRef ref) {
    IPanel* panel = ref.Get();
    if (!panel) co_return;
    Engine::GameObject* object = panel->PanelObject();
    if (!object || !object->ActiveSelf()) co_return;
    const bool destroyable = panel->GetComponent<IDestroyable>() != nullptr;
    // Forgotten before the wait, so that FindKnown does not hand out a panel that is about to be
    // destroyed.
    if (destroyable)
        std::erase_if(_panels, [&](const PanelRef& p) { return p.component == ref.component; });

    co_await panel->Hide();

    if (!destroyable) co_return;
    // The panel may have been destroyed during the wait, and its own Destroy may remove it too, so
    // the reference is read again before each step.
    if (IPanel* still = ref.Get()) {
        if (auto* destroyableComponent = still->GetComponent<IDestroyable>()) destroyableComponent->Destroy();
        if (IPanel* after = ref.Get()) Engine::GameObject::Destroy(after->PanelObject());
    }
}

void UI::DumpFields(nlohmann::json& fields) const {
    fields["stack"] = StackIds();
    fields["history"] = History();
}

}  // namespace Woolvane
