#pragma once
// The data record of the game panel: whether the level buttons show (they stay hidden in the
// two tutorial levels). The application flow opens the game panel with it.
#include "framework/IDataProvider.h"

namespace Woolvane {

class UIGameplayContainerData : public IDataProvider {
public:
    bool IsShowElements = false;
};

}  // namespace Woolvane
