#pragma once
// Runs its module only in challenge levels, or (target false) only in ordinary levels.
#include "framework/ContextConditionModuleDecorator.h"

namespace Woolvane {

class IsChallengeModuleDecorator : public ContextConditionModuleDecorator {
public:
    explicit IsChallengeModuleDecorator(bool isChallengeTargetValue = true)
        : _isChallengeTargetValue(isChallengeTargetValue) {}

    bool IsConditionMet(const SessionContext& sessionContext) const override {
        return sessionContext.IsChallengeLevel() == _isChallengeTargetValue;
    }

    bool IsChallengeTargetValue() const { return _isChallengeTargetValue; }
    void SetIsChallengeTargetValue(bool value) { _isChallengeTargetValue = value; }

private:
    bool _isChallengeTargetValue;
};

}  // namespace Woolvane
