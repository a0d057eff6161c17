#pragma once
// The gameplay part of the sandbox scene: a gameplay session with the input, interaction, result
// and no-moves modules (the interaction module with its preview rope, rope container and transfer
// rope), so the level the sandbox builds can be played. A won level and a dead end are reported
// on the log:
//   "sandbox: level won after N moves"
//   "sandbox: dead end, no moves left after N moves"
#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/GameplayMessages.h"
#include "framework/GameplaySession.h"
#include "framework/IMessageHandler.h"

namespace Woolvane {

class ManikinsInteractionModule;
class RopeMaterials;

class SandboxGameplay : public Engine::Component,
                        public IMessageHandler<Gameplay::GpMessageLevelCompleted>,
                        public IMessageHandler<Gameplay::GpMessageLevelChallengeCompleted> {
public:
    SandboxGameplay();
    ~SandboxGameplay() override;

    // Builds the session and its modules under parent (the application object, which loads the
    // session with its other services) and returns the component that drives them.
    static SandboxGameplay* Build(Engine::GameObject* parent);

    // Begins a session on the level just built, with this level index.
    void BeginSession(int32_t levelIndex);
    GameplaySession* Session() const { return _session.Get(); }
    ManikinsInteractionModule* Interaction() const { return _interaction.Get(); }

    void Handle(const Gameplay::GpMessageLevelCompleted& message) override;
    void Handle(const Gameplay::GpMessageLevelChallengeCompleted& message) override;

    void OnEnable() override;
    void OnDisable() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    int32_t MovesCount() const;
    void OnPanelChanged(int32_t panelId);

    Engine::Handle<GameplaySession> _session;
    Engine::Handle<ManikinsInteractionModule> _interaction;
    std::unique_ptr<RopeMaterials> _ropeMaterials;
    int _panelListenerId = -1;
    bool _won = false;
    bool _deadEnd = false;
};

}  // namespace Woolvane
