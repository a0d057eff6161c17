#pragma once
// Line heights of the question material for layers 0 to 2 of one manikin skin.
#include <vector>

namespace Woolvane {

class ManikinQuestionHeightsConfig {
public:
    std::vector<float> Heights;

    // Entry index, or 0 past the list.
    float HeightAt(int index) const {
        return index >= 0 && static_cast<size_t>(index) < Heights.size() ? Heights[static_cast<size_t>(index)] : 0.f;
    }
};

}  // namespace Woolvane
