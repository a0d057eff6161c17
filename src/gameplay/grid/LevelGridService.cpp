/*
 * Turns a manikin count into cell positions and a camera frame. GetGrid first settles the rows and
 * columns, from a layout or from the automatic rule, then sizes the camera from them and from the
 * bars' share of the screen. It records those bar values, and HaveBarsMoved compares them with the
 * current ones to tell whether the frame is out of date.
 */
#include "gameplay/grid/LevelGridService.h"

#include <algorithm>
#include <cmath>

#include "engine/Screen.h"
#include "framework/services/IRemoteConfigSwitches.h"
#include "framework/ServiceLocator.h"
#include "framework/services/IUIWidgetGridBarsService.h"

namespace Woolvane {
void LevelGridService::Load() { ServiceLocator::Register<LevelGridService>(this); }

void LevelGridService::UnLoad() { ServiceLocator::UnRegister<LevelGridService>(); }

void LevelGridService::AutoCalculateRowsAndColumnsCount(int manikinsCount, int& rows, int& columns) {
    // Columns is at least 1 even for a count of zero, so GetGrid can take a remainder by it. Seven
    // manikins give 3 columns and (7 + 2) / 3 = 3 rows.
    columns = manikinsCount < 3 ? 1 : manikinsCount <= 6 ? 2 : 3;
    rows = manikinsCount <= 0 ? 0 : (manikinsCount + columns - 1) / columns;
}

bool LevelGridService::IsUseLevelGridLayouts() {
    return ServiceLocator::Resolve<IRemoteConfigSwitches>()->IsUseLevelGridLayouts();
}

// Both values are fractions of the screen height: 0.1 is a tenth of it.
void LevelGridService::GetBars(float& top, float& bottom) {
    const IUIWidgetGridBarsService* bars = ServiceLocator::Resolve<IUIWidgetGridBarsService>();
    top = bars->GetPercentFromScreenHeightBarTop();
    bottom = bars->GetPercentFromScreenHeightBarBottom();
}

bool LevelGridService::HaveBarsMoved() const {
    // The negative start value means that no grid has been framed yet, so there is nothing to
    // compare.
    if (_framedTop < 0.f) return false;
    float top = 0.f;
    float bottom = 0.f;
    GetBars(top, bottom);
    constexpr float Epsilon = 1e-4f;
    return std::fabs(top - _framedTop) > Epsilon || std::fabs(bottom - _framedBottom) > Epsilon;
}

GridConfig LevelGridService::GetGrid(int manikinsCount, const ManikinGridEntryConfig& manikinConfig,
                                     Engine::Camera& targetCamera, bool isForceUseAutoGridInTutorial,
                                     int cachedLayoutIndex, int& selectedLayoutIndex) const {
    const Engine::Vector3 topLeft{0.f, 0.f, 0.f};
    const float paddingHorizontal = manikinConfig.paddingHorizontal;
    const float paddingVertical = manikinConfig.paddingVertical;

    GridConfig grid;
    // Set first, so that every path that ends without a layout reports the automatic grid.
    selectedLayoutIndex = -1;
    int rows = 0;
    int columns = 0;

    LevelGridLayoutConfig layout;
    bool haveLayout = false;
    if (!isForceUseAutoGridInTutorial && IsUseLevelGridLayouts()) {
        // The stored index counts only while its layout still holds exactly this many manikins;
        // otherwise a random one is drawn, and if none fits, the automatic grid follows.
        if (_layoutsConfig.TryGetLayoutByIndex(cachedLayoutIndex, layout) &&
            layout.GetManikinsCount() == manikinsCount) {
            haveLayout = true;
            selectedLayoutIndex = cachedLayoutIndex;
        } else {
            int randomIndex = -1;
            haveLayout = _layoutsConfig.TryGetRandomLayout(manikinsCount, layout, randomIndex);
            if (haveLayout) selectedLayoutIndex = randomIndex;
        }
    }

    if (haveLayout) {
        rows = layout.GetRowsCount();
        columns = layout.GetMaxColumnsCount();
        grid.ManikinsInTopRowCount = layout.GetManikinsInTopRowCount();
        layout.GetGridPositions(topLeft, paddingHorizontal, paddingVertical, grid.GridPositions);
    } else {
        AutoCalculateRowsAndColumnsCount(manikinsCount, rows, columns);
        grid.ManikinsInTopRowCount = columns;
        int remainder = manikinsCount % columns;
        for (int r = 0; r < rows; ++r) {
            bool shortLastRow = r == rows - 1 && remainder != 0;
            // Centres the manikins of a short last row. Seven in 3 columns leave one over, so the
            // offset is (3 - 1) * padding * 0.5, one whole padding, which puts it under the middle
            // column. The loop still adds all three cells, so the list has 9 entries for 7
            // manikins.
            float offset = shortLastRow ? static_cast<float>(columns - remainder) * paddingHorizontal * 0.5f : 0.f;
            for (int j = 0; j < columns; ++j) {
                grid.GridPositions.emplace_back(topLeft.x + offset + static_cast<float>(j) * paddingHorizontal,
                                                topLeft.y - static_cast<float>(r) * paddingVertical, topLeft.z);
            }
        }
    }

    // Frame the camera between the bars.
    MarginByColumnCount margin = manikinConfig.GetMargin(columns);
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    float top = 0.f;
    float bottom = 0.f;
    GetBars(top, bottom);
    _framedTop = top;
    _framedBottom = bottom;

    // Bars that leave no room would divide by zero: keep at least one pixel of band.
    float freeHeight = std::max(height - (top + bottom) * height, 1.f);
    // The height needed, expressed as a width so that it can be compared with the horizontal span.
    // On a 1000 by 2000 screen with bars of 0.1 each, 1600 pixels are free, and a height of 3.2
    // becomes 3.2 * 1000 / 1600 = 2.
    float verticalSpan =
        std::fabs(topLeft.y + static_cast<float>(rows) * paddingVertical + 2.f * margin.marginVertical) * width /
        freeHeight;
    float horizontalSpan =
        std::fabs(topLeft.x + static_cast<float>(columns) * paddingHorizontal + 2.f * margin.marginHorizontal);
    float span = verticalSpan > horizontalSpan ? verticalSpan : horizontalSpan;
    // Orthographic size is half the visible height. A span of 2 at aspect 0.5 gives size 2, so 4
    // units are visible, of which the free 80 percent are the 3.2 needed.
    targetCamera.SetOrthographicSize(span / targetCamera.Aspect() * 0.5f);
    grid.CameraFarClipPlane = CameraFarClipPlane;

    // Measures the bars in world units, which is right only after the new orthographic size has
    // been set.
    float topBand = std::fabs(targetCamera.ScreenToWorldPoint({0.f, height, 0.f}).y -
                              targetCamera.ScreenToWorldPoint({0.f, height - top * height, 0.f}).y);
    float bottomBand = std::fabs(targetCamera.ScreenToWorldPoint({0.f, 0.f, 0.f}).y -
                                 targetCamera.ScreenToWorldPoint({0.f, bottom * height, 0.f}).y);

    // Starts from the middle of the cells, then shifts by half the difference of the bars. With
    // bands of 0.4 above and 0.2 below, the camera rises by 0.1 and the group appears lower,
    // centred in the free band.
    grid.CameraPosition = {topLeft.x + static_cast<float>(columns - 1) * 0.5f * paddingHorizontal,
                           topLeft.y - static_cast<float>(rows - 1) * paddingVertical * 0.5f + topBand * 0.5f -
                               bottomBand * 0.5f,
                           CameraZ};
    return grid;
}

}  // namespace Woolvane
