#pragma once
// The main panel's data record: IsShowTutorial asks the panel to dim the screen and point at the
// knitting button (the knitting mode's first forced entry). Other openings pass none.
#include "framework/IDataProvider.h"

namespace Woolvane {

class UIMainPanelData : public IDataProvider {
public:
    UIMainPanelData() = default;
    explicit UIMainPanelData(bool isShowTutorial) : IsShowTutorial(isShowTutorial) {}

    bool IsShowTutorial = false;
};

}  // namespace Woolvane
