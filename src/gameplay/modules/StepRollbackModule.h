#pragma once
// Undo: the gameplay module that records every move of the level and takes the latest back on
// request, one unit of the undo stock per undo.
//
// The stack holds the move records as they were sent (GpMessageManikinTransitionStarted, undo
// replays left out), oldest first, at most 50: the 51st move drops the oldest. An undo replays
// the latest record backwards through ManikinsInteractionModule::PerformTransition (the layers
// that arrived empty again, the layers that left are refilled) and spends one from the stock, the
// preference "RollbacksCount" (5 when absent), which every level shares. An undo whose manikins
// are still in a transfer is refused and spends nothing; the record stays for later. With an
// empty stock the undo offers the rewarded video "step_back" instead; a reward adds the flow's
// RollbacksCountPerRewardedAds to the stock (and undoes nothing by itself).
//
// Per level: begin takes the stack and the two counters from the session context (a resumed level
// brings its saved state, StepRollbackState), and leaves out, logged, each record that could not
// be undone on the level's live stacks (StepRollbackState::DropRecordsThatDoNotFit), so an undo
// only ever replays a move that fits. End writes them back to the context.
// Registered as the service StepRollbackModule between begin and end: the undo button calls
// TryPerformRollback and shows CurrentRollbacksCount and HasStepsBack, updated by
// GpMessageRollbacksStateUpdated (after every transfer end, undo and refill); the flow saves
// GetStepRollbackState with an unfinished level.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Task.h"
#include "framework/GameplayMessages.h"
#include "framework/GameplayModule.h"
#include "framework/IMessageHandler.h"
#include "framework/IService.h"
#include "gameplay/modules/StepRollbackState.h"

namespace Woolvane {

class StepRollbackModule : public GameplayModule,
                           public virtual IService,
                           public IMessageHandler<Gameplay::GpMessageManikinTransitionStarted>,
                           public IMessageHandler<Gameplay::GpMessageManikinTransitionEnded> {
public:
    using Record = Gameplay::GpMessageManikinTransitionStarted;
    static constexpr size_t StackCapacity = 50;
    static constexpr const char* RewardedPlacement = "step_back";
    static constexpr const char* SoundPushButton = "PUSH_BUTTON";

    // The undo stock (the preference "RollbacksCount").
    static int32_t CurrentRollbacksCount();
    static void SetCurrentRollbacksCount(int32_t value);
    bool HasStepsBack() const { return !_transitionStack.empty(); }
    void DispatchUpdatedState() const;
    // A copy of the stack and the two counters, for the flow to save with an unfinished level.
    StepRollbackState GetStepRollbackState() const;

    // The undo button's action (see the class comment).
    void TryPerformRollback();
    // False when the stack is empty; otherwise removes the latest record into record.
    bool TryPopEvent(std::shared_ptr<Record>& record);
    // The rewarded refill; started without waiting for it. Bound to the module.
    Engine::Task<void> AsyncShowAds();

    void Handle(const std::shared_ptr<Record>& record) override;
    void Handle(const Gameplay::GpMessageManikinTransitionEnded& message) override;

    const std::vector<std::shared_ptr<Record>>& TransitionStack() const { return _transitionStack; }
    int32_t UsedRollbacksCount() const { return _usedRollbacksCount; }
    int32_t RewardedRollbackClicks() const { return _rewardedRollbackClicks; }
    bool IsRewardedInFlight() const { return _isRewardedInFlight; }

    void DumpFields(nlohmann::json& fields) const override;

protected:
    void DoBegin() override;
    void DoEnd() override;

private:
    // Leaves out the records the live stacks cannot take back (a broken saved state); logged.
    void DropRecordsThatDoNotFit();

    std::vector<std::shared_ptr<Record>> _transitionStack;
    int32_t _usedRollbacksCount = 0;
    int32_t _rewardedRollbackClicks = 0;
    // A rewarded video for undo steps is running: further presses wait for its answer.
    bool _isRewardedInFlight = false;
};

}  // namespace Woolvane
