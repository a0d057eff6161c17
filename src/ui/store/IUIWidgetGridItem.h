#pragma once
// The mark of a cell that the paged grid creates (the challenge, new-challenge and daily-bonus
// cells).
namespace Woolvane {

class IUIWidgetGridItem {
public:
    virtual ~IUIWidgetGridItem() = default;
};

}  // namespace Woolvane
