#pragma once
// Tells the player when they are stuck: after every finished transfer animation, when no undo is
// left in stock, the level is not solved and no legal move remains between two uncompleted
// manikins (the extra manikin's open slots count as room), input is switched off and, 0.25 s
// later, the no-moves panel opens. The stacks already hold every move started so far, so ropes
// in flight do not matter here.
//
// Transfers that overlap each end with the same dead end; the panel opens once for it. A new move
// or undo (a changed position) lets a later dead end open it again. A session that ends within
// the 0.25 s opens nothing.
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/GameplayMessages.h"
#include "framework/GameplayModule.h"
#include "framework/IMessageHandler.h"

namespace Woolvane {

class Manikin;

class NoMovesTrackingModule : public GameplayModule,
                              public IMessageHandler<Gameplay::GpMessageManikinTransitionStarted>,
                              public IMessageHandler<Gameplay::GpMessageManikinTransitionEnded>,
                              public IMessageHandler<Gameplay::GpMessageForceNoMoves> {
public:
    static constexpr float NoMovesDelay = 0.25f;

    void Handle(const std::shared_ptr<Gameplay::GpMessageManikinTransitionStarted>& message) override;
    void Handle(const Gameplay::GpMessageManikinTransitionEnded& message) override;
    void Handle(const Gameplay::GpMessageForceNoMoves& message) override;

    // Whether the position is a dead end by the rules above.
    bool IsDeadEnd() const;

protected:
    void DoBegin() override;
    void DoEnd() override;

private:
    void StartNoMoves();
    Engine::Routine CoNoMoves();

    // The level builder's live list as it stood at begin (destroyed manikins read as absent).
    std::vector<Engine::Handle<Manikin>> _manikins;
    Engine::RoutineHandle _noMovesRoutine;
    // Set once the no-moves flow started for the current position.
    bool _isNoMovesShown = false;
};

}  // namespace Woolvane
