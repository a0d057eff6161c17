#pragma once
// Runs its module only for the player's tutorial variant: the context's ABFlag must equal
// this decorator's flag exactly (a context without a flag matches none).
#include <string_view>

#include "framework/ContextConditionModuleDecorator.h"

namespace Woolvane {

class ABModuleDecorator : public ContextConditionModuleDecorator {
public:
    bool IsConditionMet(const SessionContext& sessionContext) const override {
        return !sessionContext.ABFlag.empty() && sessionContext.ABFlag == ABFlag();
    }
    virtual std::string_view ABFlag() const = 0;
};

}  // namespace Woolvane
