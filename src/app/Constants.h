#pragma once
// Shared constants: the "no thanks" delay and the emoji names that notification texts use.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Woolvane {

class Constants {
public:
    static constexpr float NoThanksDelay = 3.0f;

    class Emoji {
    public:
        // Name between colons -> emoji text (UTF-8), in the order texts are rewritten.
        static const std::vector<std::pair<std::string, std::string>>& EmojiConvertionPairs();
        // Replaces every name of the table (exact match, letter case included), pair by pair in
        // table order; other names between colons stay as they are.
        static std::string Convert(std::string text);
    };
};

}  // namespace Woolvane
