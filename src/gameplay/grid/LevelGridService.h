#pragma once
// Decides where a level's manikins stand and frames the main camera around them: by a
// hand-made layout chosen by manikin count (when the remote switch "new_object_location" is
// on), or by the automatic grid of one to three columns. The camera's orthographic size is set
// so that the arrangement fits between the interface bars at the top and bottom of the screen,
// and the returned camera position centres it in that free band.
//
// The bars come from IUIWidgetGridBarsService (whose fallback stands for default bars) and the
// remote switch from IRemoteConfigSwitches, both resolved when a grid is asked for.
#include "engine/Camera.h"
#include "engine/Component.h"
#include "framework/ILoadableAppService.h"
#include "framework/IService.h"
#include "framework/IUnLoadableAppService.h"
#include "gameplay/grid/GridConfig.h"
#include "gameplay/grid/LevelGridLayoutsConfig.h"
#include "gameplay/grid/ManikinGridEntryConfig.h"

namespace Woolvane {

class LevelGridService : public Engine::Component,
                         public virtual IService,
                         public ILoadableAppService,
                         public IUnLoadableAppService {
public:
    static constexpr float CameraFarClipPlane = 1.2f;
    static constexpr float CameraZ = -1.f;

    void Load() override;
    void UnLoad() override;

    const LevelGridLayoutsConfig& LayoutsConfig() const { return _layoutsConfig; }
    void SetLayoutsConfig(LevelGridLayoutsConfig config) { _layoutsConfig = std::move(config); }

    // The arrangement of manikinsCount manikins of this grid entry. Sets targetCamera's
    // orthographic size; selectedLayoutIndex is the layout used, -1 for the automatic grid.
    // A tutorial level (isForceUseAutoGridInTutorial) always gets the automatic grid; a cached
    // layout whose count matches is reused before a random one is drawn.
    GridConfig GetGrid(int manikinsCount, const ManikinGridEntryConfig& manikinConfig, Engine::Camera& targetCamera,
                       bool isForceUseAutoGridInTutorial, int cachedLayoutIndex, int& selectedLayoutIndex) const;

    // Whether the bars stand elsewhere now than when the last grid was framed between them (a
    // banner came or went under the bottom bar, the screen changed).
    bool HaveBarsMoved() const;

    // The automatic rule: 1 column below 3 manikins, 2 up to 6, else 3; rows rounded up.
    static void AutoCalculateRowsAndColumnsCount(int manikinsCount, int& rows, int& columns);

private:
    static bool IsUseLevelGridLayouts();
    static void GetBars(float& top, float& bottom);

    LevelGridLayoutsConfig _layoutsConfig;
    // The bars (top, bottom) the last grid was framed between.
    mutable float _framedTop = -1.f;
    mutable float _framedBottom = -1.f;
};

}  // namespace Woolvane
