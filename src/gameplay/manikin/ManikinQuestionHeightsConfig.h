#pragma once
// Configuration of a manikin skin: the line heights of the question material for layers 0 to 2.
#include <vector>

namespace Woolvane {

class ManikinQuestionHeightsConfig {
public:
    std::vector<float> Heights;
};

}  // namespace Woolvane
