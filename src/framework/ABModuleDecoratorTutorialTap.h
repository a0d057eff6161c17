#pragma once
// The tap tutorial's variant.
#include "framework/ABModuleDecorator.h"

namespace Woolvane {

class ABModuleDecoratorTutorialTap : public ABModuleDecorator {
public:
    std::string_view ABFlag() const override { return "tutor_tap"; }
};

}  // namespace Woolvane
