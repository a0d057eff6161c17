/*
 * Keeps the level's undo history and spends the shared stock on replaying it. Start messages push
 * records, end messages refresh the listeners, and a press on undo either pops the newest record
 * and replays it with its two sides swapped or, with no stock, starts a rewarded video. Stack and
 * counters move from the session context at begin and back to it at end. Both paths that change
 * the stock write it and the session state within one PrefsTransaction, committed last.
 */
#include "gameplay/modules/StepRollbackModule.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "framework/GameplaySession.h"
#include "framework/MessageExt.h"
#include "framework/PrefsTransaction.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "framework/SessionContext.h"
#include "framework/services/IAppFlow.h"
#include "framework/services/ISoundService.h"
#include "gameplay/manikin/ILevelManikins.h"
#include "gameplay/manikin/Manikin.h"
#include "gameplay/modules/ManikinsInteractionModule.h"
#include "gameplay/rules/Rules.h"

namespace Woolvane {
namespace {

using Gameplay::GpMessageManikinTransitionEnded;
using Gameplay::GpMessageManikinTransitionStarted;

// Gives null for an index outside the list as well as for a destroyed manikin. The sign is tested
// before the cast, which would turn a negative index into a huge one.
Manikin* ManikinAt(const std::vector<Engine::Handle<Manikin>>& manikins, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < manikins.size() ? manikins[static_cast<size_t>(index)].Get()
                                                                       : nullptr;
}

}  // namespace

int32_t StepRollbackModule::CurrentRollbacksCount() { return Saves::RollbacksCount().Value(); }

void StepRollbackModule::SetCurrentRollbacksCount(int32_t value) { Saves::RollbacksCount().SetValue(value); }

// The stack is loaded and filtered before the handlers are registered, so no message meets a
// half-filled stack. With no session or no context the module begins with an empty stack and zero
// counters.
void StepRollbackModule::DoBegin() {
    _transitionStack.clear();
    _transitionStack.reserve(StackCapacity);
    _usedRollbacksCount = 0;
    _rewardedRollbackClicks = 0;
    const GameplaySession* session = _gameplaySession.Get();
    if (const SessionContext* context = session ? session->GetSessionContext() : nullptr) {
        _transitionStack.insert(_transitionStack.end(), context->ManikinTransitionStack.begin(),
                                context->ManikinTransitionStack.end());
        _usedRollbacksCount = context->UsedRollbacksCount;
        _rewardedRollbackClicks = context->RewardedRollbackClicks;
    }
    DropRecordsThatDoNotFit();
    ServiceLocator::Register<StepRollbackModule>(this);
    MessageExt::RegisterHandler<GpMessageManikinTransitionStarted>(this);
    MessageExt::RegisterHandler<GpMessageManikinTransitionEnded>(this);
}

void StepRollbackModule::DoEnd() {
    const GameplaySession* session = _gameplaySession.Get();
    if (SessionContext* context = session ? session->GetSessionContext() : nullptr) {
        context->UsedRollbacksCount = _usedRollbacksCount;
        context->ManikinTransitionStack = _transitionStack;
        context->RewardedRollbackClicks = _rewardedRollbackClicks;
    }
    MessageExt::UnRegisterHandler<GpMessageManikinTransitionStarted>(this);
    MessageExt::UnRegisterHandler<GpMessageManikinTransitionEnded>(this);
    ServiceLocator::UnRegister<StepRollbackModule>(this);
}

// Needs ILevelManikins to be registered already; without it the records are kept unchecked.
void StepRollbackModule::DropRecordsThatDoNotFit() {
    const ILevelManikins* level = ServiceLocator::TryResolve<ILevelManikins>();
    if (!level || _transitionStack.empty()) return;
    // Records name manikins by their place in the list, so there must be one entry for each.
    // Skipping a destroyed manikin would shift the index of every one after it.
    std::vector<std::vector<int32_t>> stacks;
    for (const Engine::Handle<Manikin>& handle : level->Manikins()) {
        const Manikin* manikin = handle.Get();
        // A manikin gone from the list can take back nothing.
        stacks.push_back(manikin ? manikin->CurrentColors()
                                 : std::vector<int32_t>(Rules::ManikinLayersCount, Rules::LockedColorId));
    }
    // Only the stack goes into this temporary state and only the stack is moved back; the module's
    // own counters are not touched.
    StepRollbackState state{.TransitionStack = _transitionStack};
    for (const std::string& reason : state.DropRecordsThatDoNotFit(stacks))
        Engine::Log::Warning("Undo: a saved move is left out, it cannot be undone on this level (" + reason + ")");
    _transitionStack = std::move(state.TransitionStack);
}

// Replays are ignored because a recorded undo would itself become the next move to undo. The stack
// shares the message object with its sender.
void StepRollbackModule::Handle(const std::shared_ptr<GpMessageManikinTransitionStarted>& record) {
    if (!record || record->IsRollback) return;
    if (_transitionStack.size() >= StackCapacity) _transitionStack.erase(_transitionStack.begin());
    _transitionStack.push_back(record);
}

void StepRollbackModule::Handle(const GpMessageManikinTransitionEnded&) { DispatchUpdatedState(); }

void StepRollbackModule::DispatchUpdatedState() const {
    MessageExt::DispatchMessage(this, Gameplay::GpMessageRollbacksStateUpdated{
                                          .CurrentCount = CurrentRollbacksCount(), .HasStepsBack = HasStepsBack()});
}

StepRollbackState StepRollbackModule::GetStepRollbackState() const {
    return StepRollbackState{_transitionStack, _usedRollbacksCount, _rewardedRollbackClicks};
}

// When the stack is empty, record is left as it was.
bool StepRollbackModule::TryPopEvent(std::shared_ptr<Record>& record) {
    if (_transitionStack.empty()) return false;
    record = std::move(_transitionStack.back());
    _transitionStack.pop_back();
    return true;
}

// The stock is checked before the stack, so a press with no stock leads to the video even when
// there is nothing to undo.
void StepRollbackModule::TryPerformRollback() {
    if (CurrentRollbacksCount() < 1) {
        AsyncShowAds();
        return;
    }
    if (_transitionStack.empty()) return;

    // The latest move runs backwards: from the manikin that received the thread to the one it left.
    const Record& latest = *_transitionStack.back();
    const std::vector<Engine::Handle<Manikin>>& manikins = ServiceLocator::Resolve<ILevelManikins>()->Manikins();
    // The ends are swapped: a move from manikin 0 to manikin 2 is replayed with 2 as source and 0
    // as target.
    Manikin* source = ManikinAt(manikins, latest.ToManikinIndex);
    Manikin* target = ManikinAt(manikins, latest.FromManikinIndex);
    if (!source || !target) {
        Engine::Log::Warning("Undo: the manikins of the latest move are gone; nothing undone");
        return;
    }
    // Its thread may still be on its way: the undo waits for the next press.
    if (ManikinsInteractionModule::IsAnyInTransfer(source, target)) {
        Engine::Log::Info("Undo refused: a manikin of the latest move is still in a transfer");
        return;
    }

    // Popped only after every refusal above, so a refused press loses no record. The local pointer
    // keeps the record alive for the call below, which passes its To layers as the source range
    // and its From layers as the target range.
    std::shared_ptr<Record> record;
    TryPopEvent(record);
    ServiceLocator::Resolve<ManikinsInteractionModule>()->PerformTransition(
        source, target, record->ToBottomIndex, record->ToTopIndex, record->FromBottomIndex, record->FromTopIndex,
        record->ToColorId, true);
    // The spent step and the level as it stands after the undo (its stacks and undo state) reach
    // the disk together: a process that ends now resumes the level with the step taken back.
    PrefsTransaction transaction;
    // Stock and counter change before the message and the save, since both report current values.
    // With a stock of 3 and one record, listeners receive CurrentCount 2 and HasStepsBack false.
    SetCurrentRollbacksCount(CurrentRollbacksCount() - 1);
    ++_usedRollbacksCount;
    DispatchUpdatedState();
    MessageExt::DispatchMessage(this, Gameplay::GpMessageRollbackPerformed{});
    ServiceLocator::Resolve<IAppFlow>()->SaveGameplaySessionState();
    transaction.Commit();
}

Engine::Task<void> StepRollbackModule::AsyncShowAds() {
    co_await Engine::BindTo(*this);
    // A second press while a video is running ends here, before the sound and before a second
    // request.
    if (_isRewardedInFlight) co_return;
    ServiceLocator::Resolve<ISoundService>()->PlayOneShot(SoundPushButton);
    _isRewardedInFlight = true;
    RewardAdsAns answer;
    try {
        answer = co_await ServiceLocator::Resolve<IAppFlow>()->AsyncShowRewarded(RewardedPlacement);
    } catch (...) {
        // The flag must be cleared on failure too, otherwise every later press would be ignored
        // for the rest of this module's life.
        _isRewardedInFlight = false;
        throw;
    }
    _isRewardedInFlight = false;
    if (!answer.IsRewarded) co_return;
    // The granted steps and the level's count of rewarded refills reach the disk together.
    PrefsTransaction transaction;
    IAppFlow* flow = ServiceLocator::Resolve<IAppFlow>();
    // The stock is read after the wait, so a change made while the video ran is kept. A stock of 0
    // with 3 steps per video becomes 3.
    SetCurrentRollbacksCount(CurrentRollbacksCount() + flow->RollbacksCountPerRewardedAds());
    ++_rewardedRollbackClicks;
    DispatchUpdatedState();
    flow->SaveGameplaySessionState();
    transaction.Commit();
}

void StepRollbackModule::DumpFields(nlohmann::json& fields) const {
    fields["TransitionStackCount"] = _transitionStack.size();
    fields["UsedRollbacksCount"] = _usedRollbacksCount;
    fields["RewardedRollbackClicks"] = _rewardedRollbackClicks;
    fields["CurrentRollbacksCount"] = CurrentRollbacksCount();
}

}  // namespace Woolvane
