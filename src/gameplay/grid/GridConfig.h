#pragma once
// Where a level's manikins stand and how the main camera frames them (LevelGridService).
#include <vector>

#include "engine/Math.h"

namespace Woolvane {

struct GridConfig {
    // World positions row by row, left to right; manikin i stands at entry i. The automatic
    // grid also lists the unused cells of its last row.
    std::vector<Engine::Vector3> GridPositions;
    Engine::Vector3 CameraPosition;
    float CameraFarClipPlane = 1.2f;
    // Manikins in the first row (the level builder finds the group's top centre with it).
    int ManikinsInTopRowCount = 0;
};

}  // namespace Woolvane
