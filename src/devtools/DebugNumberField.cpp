/*
 * Turns a debug field's text into an int within the caller's bounds; a refusal posts a console
 * message and returns no value. Blanks and tabs at the ends are ignored.
 */
#include "devtools/DebugNumberField.h"

#include <charconv>

#include "devtools/console/ConsoleMessages.h"

namespace Woolvane {
namespace {
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}
}  // namespace

bool DebugNumberField::Empty() const { return Trim(text).empty(); }

std::optional<int> DebugNumberField::Read(std::string_view what, int min, int max) const {
    const std::string_view t = Trim(text);
    // Wider than int, so 3000000000 is reported as out of range and not as malformed.
    long long value = 0;
    auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
    // The end test refuses "12a"; from_chars accepts no plus sign, so "+5" fails too.
    if (t.empty() || error != std::errc() || end != t.data() + t.size()) {
        DevTools::ConsoleMessages::Add(std::string(what) + ": \"" + std::string(t) + "\" is not a whole number");
        return std::nullopt;
    }
    if (value < min || value > max) {
        DevTools::ConsoleMessages::Add(std::string(what) + ": " + std::string(t) + " is outside " +
                                       std::to_string(min) + ".." + std::to_string(max) + "; nothing changed");
        return std::nullopt;
    }
    return static_cast<int>(value);
}

}  // namespace Woolvane
