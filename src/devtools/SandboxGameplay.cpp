/*
 * Assembles a playable gameplay session in code and records how it ends. Build puts the session
 * and this component on one object, with the input, interaction, result and no-moves modules on
 * child objects; BeginSession then starts a level on it. Wins arrive as messages and a dead end as
 * a panel change, and both are kept in flags that the next BeginSession clears.
 */
#include "devtools/SandboxGameplay.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/RopeMaterials.h"
#include "engine/AnimationCurve.h"
#include "engine/Log.h"
#include "engine/Rope.h"
#include "engine/ui/Canvas.h"
#include "framework/MessageExt.h"
#include "framework/PanelId.h"
#include "framework/SessionContext.h"
#include "framework/UI.h"
#include "gameplay/modules/InputModule.h"
#include "gameplay/modules/ManikinsInteractionModule.h"
#include "gameplay/modules/NoMovesTrackingModule.h"
#include "gameplay/modules/ResultTrackingModule.h"
#include "gameplay/modules/RopeDescriptor.h"
#include "meta/colorschemes/RopeMaterialConfig.h"

namespace Woolvane {
namespace {

using Engine::GameObject;

// Seconds a transfer of one to four layers takes.
const std::vector<float> TransitionDurations{0.4f, 0.5f, 0.6f, 0.7f};

// The preview rope: a thin yarn from the selected manikin to the pointer, with a little slack.
void BuildPreviewRope(ManikinsInteractionModule* module, GameObject* parent) {
    auto* start = GameObject::Create("RopeStart", parent);
    auto* end = GameObject::Create("RopeEnd", parent);
    auto* solver = GameObject::Create("PreviewRope", parent);
    auto* rope = solver->AddComponent<Engine::Rope>();
    rope->SetStart(&start->GetTransform());
    rope->SetEnd(&end->GetTransform());
    rope->SetColor(Engine::Color::White());
    rope->SetWidth(0.07f);
    rope->SetSortingOrder(60);
    // The rope starts disabled, so it does not show until something enables it.
    rope->SetEnabled(false);
    module->SetPreviewRope(rope);
    module->SetRopeStart(start);
    module->SetRopeEnd(end);
    module->SetRopeSolver(solver);
    // The length runs from 0.05 at input 0 to 11 at input 10. Halfway, at 5, it is 5.525, so the
    // excess over the input grows from 0.05 to 1 along the curve.
    module->SetLengthCurve(Engine::AnimationCurve::Linear(0, 0.05f, 10, 11.f));
    // Both ends have the value 6, so the scale stays the same whatever the length.
    module->SetLengthToUvScaleCurve(Engine::AnimationCurve::Linear(0, 6, 10, 6));
}

}  // namespace

// Constructor and destructor are defined here, where RopeMaterials is a complete type, as a unique
// pointer needs in order to destroy what it holds.
SandboxGameplay::SandboxGameplay() = default;
SandboxGameplay::~SandboxGameplay() = default;

SandboxGameplay* SandboxGameplay::Build(GameObject* parent) {
    // The panel manager, so that the win and no-moves flows can open their panels.
    if (!UI::Instance()) {
        // This has to come before the sandbox's OnEnable, which subscribes to panel changes only
        // if UI::Instance() is set by then. The object goes beside the given parent, not beneath
        // it.
        auto* uiObject = GameObject::Create("UI", parent ? parent->Parent() : nullptr);
        uiObject->AddComponent<Engine::Canvas>();
        uiObject->AddComponent<UI>();
    }

    auto* sessionObject = GameObject::Create("GameplaySession", parent);
    auto* sandbox = sessionObject->AddComponent<SandboxGameplay>();
    sandbox->_session = sessionObject->AddComponent<GameplaySession>();

    GameObject::Create("InputModule", sessionObject)->AddComponent<InputModule>();
    auto* interactionObject = GameObject::Create("ManikinsInteractionModule", sessionObject);
    auto* interaction = interactionObject->AddComponent<ManikinsInteractionModule>();
    sandbox->_interaction = interaction;
    // The sandbox keeps ownership and the module gets a bare pointer, so replacing the materials
    // later would also need a new SetRopeMaterialConfig call.
    sandbox->_ropeMaterials = std::make_unique<RopeMaterials>(RopeMaterialConfig::Load());
    interaction->SetRopeMaterialConfig(sandbox->_ropeMaterials.get());
    interaction->SetTransitionDurationList(TransitionDurations);
    interaction->SetRopeForTransition(&RopeDescriptor::BuildDefault);
    interaction->SetRopesContainer(GameObject::Create("TransitionRopes", interactionObject));
    BuildPreviewRope(interaction, interactionObject);
    GameObject::Create("ResultTrackingModule", sessionObject)->AddComponent<ResultTrackingModule>();
    GameObject::Create("NoMovesTrackingModule", sessionObject)->AddComponent<NoMovesTrackingModule>();
    return sandbox;
}

void SandboxGameplay::BeginSession(int32_t levelIndex) {
    GameplaySession* session = _session.Get();
    // Without a session the call does nothing, and the flags keep the previous outcome.
    if (!session) return;
    // No tutorial runs here, so the session is never a tutorial flow (which would keep the
    // selection and the hanging rope to the tutorial's guidance).
    auto context = std::make_shared<SessionContext>();
    context->LevelIndex = levelIndex;
    // The flags are cleared before Begin, so an outcome reported while the session starts is not
    // wiped afterwards.
    _won = false;
    _deadEnd = false;
    session->Begin(std::move(context));
    Engine::Log::Info("sandbox: session begun, level " + std::to_string(levelIndex));
}

// Gives 0 when the session is gone or has no context yet, so DumpFields can be called before the
// first BeginSession.
int32_t SandboxGameplay::MovesCount() const {
    const GameplaySession* session = _session.Get();
    const SessionContext* context = session ? session->GetSessionContext() : nullptr;
    return context ? context->TransitionsCount : 0;
}

void SandboxGameplay::Handle(const Gameplay::GpMessageLevelCompleted&) {
    _won = true;
    Engine::Log::Info("sandbox: level won after " + std::to_string(MovesCount()) + " moves");
}

// Challenge levels report through a message of their own; both handlers set the same flag.
void SandboxGameplay::Handle(const Gameplay::GpMessageLevelChallengeCompleted&) {
    _won = true;
    Engine::Log::Info("sandbox: challenge level won after " + std::to_string(MovesCount()) + " moves");
}

// The dead end is inferred from the no-moves panel being reported, not from the state of the
// level. Other panels are ignored, and closing the panel does not clear the flag here.
void SandboxGameplay::OnPanelChanged(int32_t panelId) {
    if (panelId != ToNumber(PanelId::NoMovesPanel)) return;
    _deadEnd = true;
    Engine::Log::Info("sandbox: dead end, no moves left after " + std::to_string(MovesCount()) + " moves");
}

void SandboxGameplay::OnEnable() {
    MessageExt::RegisterHandler<Gameplay::GpMessageLevelCompleted>(this);
    MessageExt::RegisterHandler<Gameplay::GpMessageLevelChallengeCompleted>(this);
    // The id is kept because the listener is a lambda and can be removed only by that id.
    if (UI* ui = UI::Instance()) _panelListenerId = ui->OnPanelChanged().Add([this](int32_t id) { OnPanelChanged(id); });
}

void SandboxGameplay::OnDisable() {
    MessageExt::UnRegisterHandler<Gameplay::GpMessageLevelCompleted>(this);
    MessageExt::UnRegisterHandler<Gameplay::GpMessageLevelChallengeCompleted>(this);
    // An id of -1 means nothing was subscribed. If UI::Instance() is already null the removal is
    // skipped, but the id is still reset, so a later OnEnable starts afresh.
    if (UI* ui = UI::Instance(); ui && _panelListenerId >= 0) ui->OnPanelChanged().Remove(_panelListenerId);
    _panelListenerId = -1;
}

void SandboxGameplay::DumpFields(nlohmann::json& fields) const {
    fields["moves"] = MovesCount();
    fields["won"] = _won;
    fields["deadEnd"] = _deadEnd;
}

}  // namespace Woolvane
