#pragma once
// The panel manager: one process-wide component that opens the game's panels by number with an
// optional data record. Opened panels sit on a stack and only the top one shows; the last opened
// numbers are kept in a short history, and every opening is announced on OnPanelChanged.
//
// Scene values are set before the manager wakes (build its object switched off, set them, switch it
// on): the start panel, the history limit (2), the panels the scene already holds, and the panel
// templates. Screens may add their templates later too (a later template for a number replaces the
// earlier one); a template is made into a panel the first time its number opens and that panel is
// kept (hidden) afterwards.
//
// The first manager to wake becomes UI::Instance() and survives scene loads; a later one destroys
// its own object.
#include <cstdint>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Canvas.h"
#include "framework/IDataProvider.h"
#include "framework/IPanel.h"
#include "framework/ObjectTemplate.h"
#include "framework/PanelId.h"
#include "framework/SnapshotEvent.h"

namespace Woolvane {

class UI : public Engine::Component {
public:
    using Data = std::shared_ptr<IDataProvider>;

    // The living manager, or null.
    static UI* Instance();
    // Open on the living manager; false when there is none or it showed nothing.
    static bool TryOpen(PanelId id, Data data = nullptr) {
        UI* ui = Instance();
        return ui && ui->Open(id, std::move(data));
    }

    // ---- scene values ----
    int32_t InitPanelId() const { return _initPanelId; }
    void SetInitPanelId(int32_t id) { _initPanelId = id; }
    void SetInitPanelId(PanelId id) { _initPanelId = ToNumber(id); }
    int MaxCountHistory() const { return _maxCountHistory; }
    void SetMaxCountHistory(int count) { _maxCountHistory = count; }
    // Objects of the scene that carry a panel (objects without one are skipped at start).
    void SetCanvasPanels(const std::vector<Engine::GameObject*>& objects);
    // Adds a template for a number, after those added before (the first one for a number is used).
    void AddPanelTemplate(PanelId id, Engine::GameObject::Factory factory);
    void AddPanelTemplate(int32_t id, Engine::GameObject::Factory factory);
    // A template object whose panel has that number; refused (with an error line) otherwise.
    void AddPanelTemplate(PanelId id, std::shared_ptr<const Engine::GameObject> original);
    // Forgets every template of that number (a test then adds its own in their place).
    void RemovePanelTemplates(PanelId id);

    // ---- operations ----
    // Hides the top panel (unless it is the one asked for), shows the panel with that number,
    // creating it from its template when the scene has none, hands it the data, records the number
    // in the history, writes a "PanelOpened" line to the message trace and raises OnPanelChanged
    // (both also when nothing could be opened). True when a panel was shown: a panel that
    // could not be shown (no living panel and no template for the number) sends nothing.
    bool Open(int32_t id, Data data = nullptr);
    bool Open(PanelId id, Data data = nullptr) { return Open(ToNumber(id), std::move(data)); }
    // True when Open could show a panel of that number: a living panel has it, or a template does.
    bool CanOpen(int32_t id) const;
    // Number of the top panel. Throws std::logic_error when the stack is empty.
    int32_t CurrentPanelId() const;
    // Reopens the panel beneath the top one; nothing when there is none.
    void Back();
    // Oldest number of the history. Throws std::logic_error when the history is empty.
    int32_t GetPreviousPanelId() const;
    // A new panel from the template of that number, shown outside the stack, the known panels and
    // the history. Throws std::invalid_argument when there is no template for the number.
    IPanel* CreateSinglePanel(int32_t id, Data data = nullptr);
    IPanel* CreateSinglePanel(PanelId id, Data data = nullptr) {
        return CreateSinglePanel(ToNumber(id), std::move(data));
    }

    // Subscribers take the opened number; raised at the end of every Open.
    SnapshotEvent<int32_t>& OnPanelChanged() { return _onPanelChanged; }

    // The numbers on the stack, bottom first, and the history, oldest first.
    std::vector<int32_t> StackIds() const;
    std::vector<int32_t> History() const { return {_history.begin(), _history.end()}; }

    void DumpFields(nlohmann::json& fields) const override;

protected:
    void Awake() override;

private:
    // A panel and its number, read while the panel lived (a destroyed panel can no longer tell it).
    struct PanelRef {
        Engine::Handle<Engine::Component> component;
        IPanel* panel = nullptr;
        int32_t id = 0;
        IPanel* Get() const { return component ? panel : nullptr; }
    };
    struct PanelTemplate {
        int32_t id = 0;
        ObjectTemplate source;
    };

    static PanelRef RefOf(IPanel* panel);
    // The first known panel with that number that still exists; destroyed ones are forgotten.
    PanelRef FindKnown(int32_t id);
    const PanelTemplate* FindTemplate(int32_t id) const;
    // A panel from the template under the canvas; null when there is no template or it built no panel.
    IPanel* CreateFromTemplate(const PanelTemplate& entry);
    void Present(IPanel* panel, const Data& data);
    Engine::Routine CoHide(PanelRef panel);

    int32_t _initPanelId = ToNumber(PanelId::EmptyPanel);
    int _maxCountHistory = 2;
    std::vector<Engine::Handle<Engine::GameObject>> _canvasPanels;
    std::vector<PanelTemplate> _prefabPanels;

    Engine::Handle<Engine::Canvas> _canvas;
    std::vector<PanelRef> _stack;  // back() is the top
    std::vector<PanelRef> _panels;
    std::deque<int32_t> _history;
    SnapshotEvent<int32_t> _onPanelChanged;
};

}  // namespace Woolvane
