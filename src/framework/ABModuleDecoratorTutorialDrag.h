#pragma once
// The drag tutorial's variant.
#include "framework/ABModuleDecorator.h"

namespace Woolvane {

class ABModuleDecoratorTutorialDrag : public ABModuleDecorator {
public:
    std::string_view ABFlag() const override { return "tutor_drag"; }
};

}  // namespace Woolvane
