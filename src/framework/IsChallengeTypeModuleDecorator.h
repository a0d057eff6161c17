/*
 * The condition is worked out from the session context on every call, so a kind set later through
 * the setter counts from the next check.
 */
#pragma once
// Runs its module only in challenge levels of one kind.
#include "framework/ChallengeType.h"
#include "framework/ContextConditionModuleDecorator.h"

namespace Woolvane {

class IsChallengeTypeModuleDecorator : public ContextConditionModuleDecorator {
public:
    explicit IsChallengeTypeModuleDecorator(ChallengeType targetChallengeType = ChallengeType::Moves)
        : _targetChallengeType(targetChallengeType) {}

    bool IsConditionMet(const SessionContext& sessionContext) const override {
        // The level test must stay first: in an ordinary level && stops here and ChallengeContext
        // is not dereferenced.
        return sessionContext.IsChallengeLevel() &&
               sessionContext.ChallengeContext->ChallengeType == _targetChallengeType;
    }

    ChallengeType TargetChallengeType() const { return _targetChallengeType; }
    void SetTargetChallengeType(ChallengeType type) { _targetChallengeType = type; }

private:
    ChallengeType _targetChallengeType;
};

}  // namespace Woolvane
