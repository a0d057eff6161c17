#pragma once
// The level builder as the features that play levels of their own reach it (ILevelBuilder): it
// takes the selected skin's manikin configuration from the application configuration, an empty
// extra-manikin configuration, a grid from the level grid (framed by the level builder's main
// camera, the preferred hand-made layout first) and has the level builder build the level,
// scaled to nothing, without hidden layers.
//
// A loadable service component beneath the application object, after the level builder and the
// level grid; registered under ILevelBuilder from Load to UnLoad.
#include "engine/Component.h"
#include "framework/ILoadableAppService.h"
#include "framework/IUnLoadableAppService.h"
#include "gameplay/manikin/ILevelBuilder.h"

namespace Woolvane {

class LevelBuilderService : public Engine::Component,
                            public ILevelBuilder,
                            public ILoadableAppService,
                            public IUnLoadableAppService {
public:
    void Load() override;
    void UnLoad() override;

    Engine::Task<void> AsyncBuildLevel(LevelConfig level, int32_t preferredLayoutIndex) override;
    Engine::Task<void> AsyncShowOnByOne() override;
    void ClearManikins() override;
};

}  // namespace Woolvane
