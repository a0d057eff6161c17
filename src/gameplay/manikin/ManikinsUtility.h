#pragma once
// The move rule and the level tests on live manikins: each reads the manikins' colour stacks
// and asks the rules (ColorStack). ApplyTransition is the one place where a move or an undo
// changes two manikins' stacks.
#include <span>

#include "engine/Object.h"
#include "gameplay/rules/ColorStack.h"
#include "gameplay/rules/ManikinTransitionParam.h"

namespace Woolvane {

class Manikin;

class ManikinsUtility {
public:
    static bool CalculateCanPerformTransition(const Manikin& fromManikin, const Manikin& toManikin,
                                              ManikinTransitionParam& resultParam);
    // Applies a legal move (or, with the roles swapped, its undo) to the two stacks.
    static void ApplyTransition(Manikin& fromManikin, Manikin& toManikin, const ManikinTransitionParam& param);
    // The level is solved: every manikin IsCompleted(true) or IsEmptyOrLocked; true when empty.
    static bool IsAllManikinsCompleted(std::span<const Engine::Handle<Manikin>> manikins);
    // The level builder's live list (resolved through ILevelManikins).
    static bool IsAllManikinsCompleted();
    // Whether a transfer of the live level has not announced its end yet: one of its manikins
    // is still in a transfer (false without a live level).
    static bool IsAnyTransferUnderWay();
    // The dead-end scan: a legal move between two uncompleted manikins exists (pairs in list order).
    static bool HasAvailableTransition(std::span<Manikin* const> manikins);
};

}  // namespace Woolvane
