#pragma once
// The shaders of the shader-drawn manikin layers.
#include <string>

namespace Woolvane {

struct ManikinShadersConfig {
    std::string ShaderColor;
    std::string ShaderColorOutline;
    std::string ShaderQuestion;
    std::string ShaderQuestionOutline;
};

}  // namespace Woolvane
