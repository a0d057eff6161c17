#pragma once
// The level builder as the features that play levels of their own reach it (ILevelBuilder): it
// takes the selected skin's manikin configuration from the application configuration, the
// extra-manikin configuration (empty, or a challenge level's offer for a question-layer level),
// a grid from the level grid (framed by the level builder's main camera, the preferred hand-made
// layout first, a place more for an offered extra manikin) and has the level builder build the
// level, scaled to nothing, with the question-layer level's hidden layers.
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

    Engine::Task<void> AsyncBuildLevel(LevelConfig level, int32_t preferredLayoutIndex,
                                       bool isQuestionLayersLevel) override;
    Engine::Task<void> AsyncShowOnByOne() override;
    void ClearManikins() override;
};

}  // namespace Woolvane
