#pragma once
// A number field of the debug console. Every action reads its field here before it writes
// anything: a text that is not a whole number, or a number outside the range the action can
// use, is refused with a console message, so the action changes nothing at all.
#include <optional>
#include <string>
#include <string_view>

namespace Woolvane {

struct DebugNumberField {
    std::string text;

    bool Empty() const;
    // The whole number in [min, max], or nullopt after a console message naming `what`.
    std::optional<int> Read(std::string_view what, int min, int max) const;
};

}  // namespace Woolvane
