#pragma once
// The no-moves panel's actions, while the panel shows: restart asks the application flow to
// begin the level again; undo asks the undo module to undo, which with the empty stock that
// brought the player here offers the rewarded video "step_back" (its button waits, with a
// spinner, while no video is ready). Once the stock holds steps again
// (GpMessageRollbacksStateUpdated with a count above 0) the player is taken back to the level:
// gameplay input is switched on and the game panel opens again (and with it screen input), so
// the undo can be made there. The panel came with the banner hidden: both ways back to the level
// (the restart and the return after the video) show it again.
#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "framework/GameplayMessages.h"
#include "framework/IMessageHandler.h"

namespace Woolvane {

class UIWidgetNoMoves : public Engine::Component, public IMessageHandler<Gameplay::GpMessageRollbacksStateUpdated> {
public:
    // Scene values; the buttons' clicks are listened to from here on.
    void SetButtons(Engine::Button* restart, Engine::Button* rollback);

    void OnClickedRestart();
    void OnClickedRollback();
    void Handle(const Gameplay::GpMessageRollbacksStateUpdated& message) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    void ReturnToLevel();
    void ShowBannerAgain();
    Engine::Subscription _restartListener;
    Engine::Subscription _rollbackListener;
};

}  // namespace Woolvane
