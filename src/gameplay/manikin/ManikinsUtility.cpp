/*
 * Answers questions about moves and the state of the level by handing the colour stacks of live
 * manikins to ColorStack, which holds the move rule itself. A caller first asks
 * CalculateCanPerformTransition, which fills the parameters, and then gives those to
 * ApplyTransition, which changes both stacks in place without asking again. The level-wide tests
 * walk a list of manikins and accept entries that have none.
 */
#include "gameplay/manikin/ManikinsUtility.h"

#include <algorithm>
#include <array>
#include <vector>

#include "framework/ServiceLocator.h"
#include "gameplay/manikin/ILevelManikins.h"
#include "gameplay/manikin/Manikin.h"

namespace Woolvane {

bool ManikinsUtility::CalculateCanPerformTransition(const Manikin& fromManikin, const Manikin& toManikin,
                                                     ManikinTransitionParam& resultParam) {
    return ColorStack::CalculateCanPerformTransition(fromManikin.CurrentColors(), toManikin.CurrentColors(),
                                                     resultParam);
}

void ManikinsUtility::ApplyTransition(Manikin& fromManikin, Manikin& toManikin, const ManikinTransitionParam& param) {
    ColorStack::ApplyTransition(fromManikin._currentColors, toManikin._currentColors, param);
}

bool ManikinsUtility::IsAllManikinsCompleted(std::span<const Engine::Handle<Manikin>> manikins) {
    return std::all_of(manikins.begin(), manikins.end(), [](const Engine::Handle<Manikin>& handle) {
        // A handle without a manikin counts as finished, so a missing manikin cannot hold back the
        // win.
        const Manikin* m = handle.Get();
        return m == nullptr || m->IsCompleted(true) || m->IsEmptyOrLocked();
    });
}

bool ManikinsUtility::IsAllManikinsCompleted() {
    // The resolved service is used without a test, so this overload needs a live level;
    // IsAnyTransferUnderWay asks with TryResolve and copes without one.
    return IsAllManikinsCompleted(ServiceLocator::Resolve<ILevelManikins>()->Manikins());
}

bool ManikinsUtility::IsAnyTransferUnderWay() {
    const ILevelManikins* level = ServiceLocator::TryResolve<ILevelManikins>();
    if (!level) return false;
    const auto& manikins = level->Manikins();
    return std::any_of(manikins.begin(), manikins.end(), [](const Engine::Handle<Manikin>& handle) {
        const Manikin* m = handle.Get();
        return m && m->IsInTransfer();
    });
}

bool ManikinsUtility::HasAvailableTransition(std::span<Manikin* const> manikins) {
    // A missing manikin joins no move: it reads as four locked slots.
    static constexpr std::array<int32_t, Rules::ManikinLayersCount> Absent{Rules::LockedColorId, Rules::LockedColorId,
                                                                           Rules::LockedColorId, Rules::LockedColorId};
    // The scan runs after every move: a level's stacks fit on the stack of the call.
    constexpr size_t MaxOnStack = 32;
    std::array<ColorStack::Stack, MaxOnStack> onStack;
    std::vector<ColorStack::Stack> onHeap;
    std::span<ColorStack::Stack> stacks(onStack.data(), manikins.size());
    // With 32 manikins the local array is enough; with 33 the vector is sized and the span moved
    // onto it before the first stack is written.
    if (manikins.size() > MaxOnStack) {
        onHeap.resize(manikins.size());
        stacks = onHeap;
    }
    for (size_t i = 0; i < manikins.size(); ++i)
        stacks[i] = manikins[i] ? ColorStack::Stack(manikins[i]->CurrentColors()) : ColorStack::Stack(Absent);
    return ColorStack::HasAvailableTransition(stacks);
}

}  // namespace Woolvane
