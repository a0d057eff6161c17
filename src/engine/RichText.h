#pragma once
// Colour tags of rich text: "<color=#RRGGBB>...</color>" (also #RRGGBBAA), nestable. Anything else that looks
// like a tag is plain text.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace Engine {

struct TextSpan {
    std::string text;
    bool hasColor = false;  // false: drawn in the label's own colour
    Color color;
};

using TextSpanLine = std::vector<TextSpan>;

class RichText {
public:
    // Splits text into lines at '\n' and each line into runs of one colour. With rich = false tags stay text.
    static std::vector<TextSpanLine> Parse(std::string_view text, bool rich = true);
    // The text without its colour tags.
    static std::string Strip(std::string_view text);
};

}  // namespace Engine
