#pragma once
// Placed on the object of a gameplay module: the session asks it, once when it begins,
// whether that module runs for the session's context. A module without one always runs.
#include "engine/Component.h"
#include "framework/SessionContext.h"

namespace Woolvane {

class ContextConditionModuleDecorator : public Engine::Component {
public:
    virtual bool IsConditionMet(const SessionContext& sessionContext) const = 0;
};

}  // namespace Woolvane
