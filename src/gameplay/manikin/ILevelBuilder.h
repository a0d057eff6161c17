#pragma once
// A level's manikins built from a given level, for the features that play levels of their own
// (challenges, new challenges): the level is built with the selected skin on a grid that prefers
// the given hand-made layout, every manikin scaled to nothing until AsyncShowOnByOne pops them
// in; ClearManikins takes them away. A plain level has no extra manikin and no hidden layers; a
// question-layer level offers the extra manikin as a challenge level does (nothing acquired yet,
// one place more on the grid) and hides every layer below each mixed stack's top run. The
// composition root's level-building service registers itself under this type while loaded.
#include <cstdint>

#include "engine/Task.h"
#include "framework/IService.h"
#include "gameplay/rules/LevelConfig.h"

namespace Woolvane {

class ILevelBuilder : public virtual IService {
public:
    // preferredLayoutIndex: the hand-made layout to use when its manikin count fits; -1 none.
    virtual Engine::Task<void> AsyncBuildLevel(LevelConfig level, int32_t preferredLayoutIndex,
                                               bool isQuestionLayersLevel) = 0;
    virtual Engine::Task<void> AsyncShowOnByOne() = 0;
    virtual void ClearManikins() = 0;
};

}  // namespace Woolvane
