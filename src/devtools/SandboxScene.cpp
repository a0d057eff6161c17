/*
 * Starts the game's composition root with a level choice read from the command line and attaches a
 * reporter to the root's object. ReadLevelChoice runs before GameRoot::Build, so the root receives
 * the choice complete. SandboxReport then listens for the two completion messages and for panel
 * changes, and passes what it learns to the log and to the dump fields.
 */
#include "devtools/SandboxScene.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameRoot.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runner.h"
#include "engine/Scene.h"
#include "framework/GameplayMessages.h"
#include "framework/GameplaySession.h"
#include "framework/IMessageHandler.h"
#include "framework/MessageExt.h"
#include "framework/PanelId.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "framework/SessionContext.h"
#include "framework/UI.h"

namespace Woolvane {
namespace {

// Reads the developer flags; a bad value is logged and the stored progress shown instead. The
// level index is always set, so that the flow begins the level at once.
LevelChoice ReadLevelChoice() {
    std::optional<std::string> text;
    std::optional<std::string> index;
    for (const auto& [flag, value] : Engine::Runner::Options().extra) {
        if (flag == SandboxScene::LevelFlag) text = value;
        if (flag == SandboxScene::LevelIndexFlag) index = value;
    }
    LevelChoice choice;
    // Read before the flags are parsed, so that a bad index still leaves a level to show.
    int32_t shown = Saves::LevelComplete().Value();
    if (index) {
        try {
            size_t used = 0;
            const int value = std::stoi(*index, &used);
            // stoi stops at the first character it cannot use, so the used length is compared with
            // the whole text: "12abc" gives 12 with 2 of 5 characters used and is refused. The
            // throw joins stoi's own failures, such as an empty text or a number too large for
            // int, in the catch below, where shown keeps its earlier value.
            if (used != index->size() || value < 0) throw std::invalid_argument("not a level index");
            shown = value;
        } catch (const std::exception&) {
            Engine::Log::Error("sandbox: --level-index takes a level index from 0, not '" + *index +
                               "'; showing level " + std::to_string(shown));
        }
    }
    // Handled after the index so that the error names the level number finally chosen. Both flags
    // may be given together: the stacks then come from this text and the number from the index.
    if (text) {
        LevelConfig level;
        std::string error;
        if (LevelConfig::TryFromJson(*text, level, error)) {
            choice.stacks = std::move(level);
        } else {
            Engine::Log::Error("sandbox: --level is not a level (" + error + "); showing level " +
                               std::to_string(shown));
        }
    }
    choice.levelIndex = shown;
    return choice;
}

// Tells on the log and in the scene dump how the level went.
class SandboxReport : public Engine::Component,
                      public IMessageHandler<Gameplay::GpMessageLevelCompleted>,
                      public IMessageHandler<Gameplay::GpMessageLevelChallengeCompleted> {
public:
    void Handle(const Gameplay::GpMessageLevelCompleted&) override {
        _won = true;
        Engine::Log::Info("sandbox: level won after " + std::to_string(MovesCount()) + " moves");
    }
    void Handle(const Gameplay::GpMessageLevelChallengeCompleted&) override {
        _won = true;
        Engine::Log::Info("sandbox: challenge level won after " + std::to_string(MovesCount()) + " moves");
    }

    void OnEnable() override {
        MessageExt::RegisterHandler<Gameplay::GpMessageLevelCompleted>(this);
        MessageExt::RegisterHandler<Gameplay::GpMessageLevelChallengeCompleted>(this);
        // When no UI exists at this moment no panel is watched, and dead ends go unreported until
        // the component is enabled again.
        if (UI* ui = UI::Instance())
            _panelListener = ui->OnPanelChanged().Subscribe([this](int32_t id) { OnPanelChanged(id); });
    }
    void OnDisable() override {
        MessageExt::UnRegisterHandler<Gameplay::GpMessageLevelCompleted>(this);
        MessageExt::UnRegisterHandler<Gameplay::GpMessageLevelChallengeCompleted>(this);
        // The callback captures this, so the subscription ends together with the enabled state.
        _panelListener.Reset();
    }
    void DumpFields(nlohmann::json& fields) const override {
        fields["moves"] = MovesCount();
        fields["won"] = _won;
        fields["deadEnd"] = _deadEnd;
    }

private:
    // Looks the session up afresh at each use, and gives 0 while there is no session or no
    // context.
    static int32_t MovesCount() {
        const GameplaySession* session = ServiceLocator::TryResolve<GameplaySession>();
        const SessionContext* context = session ? session->GetSessionContext() : nullptr;
        return context ? context->TransitionsCount : 0;
    }
    void OnPanelChanged(int32_t panelId) {
        // A dead end is recognised by the change to the no-moves panel. Nothing here clears the
        // flag again, so a dead end followed by a win leaves both deadEnd and won true in the
        // dump.
        if (panelId != ToNumber(PanelId::NoMovesPanel)) return;
        _deadEnd = true;
        Engine::Log::Info("sandbox: dead end, no moves left after " + std::to_string(MovesCount()) + " moves");
    }

    Engine::Subscription _panelListener;
    bool _won = false;
    bool _deadEnd = false;
};

}  // namespace

void SandboxScene::Register() { Engine::SceneManager::Register(Name, [] { Build(); }); }

void SandboxScene::Build() {
    GameRoot* root = GameRoot::Build(ReadLevelChoice());
    root->GetGameObject()->AddComponent<SandboxReport>();
}

}  // namespace Woolvane
