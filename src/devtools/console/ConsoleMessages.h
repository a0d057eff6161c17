#pragma once
// The developer console's message line: what the last action said (a refused field, a missing
// service). Each message also goes to the log as a warning. Process-wide, main thread only.
#include <string>
#include <string_view>
#include <vector>

namespace Woolvane::DevTools {

class ConsoleMessages {
public:
    static void Add(std::string_view text);
    // Oldest first; the most recent ones only.
    static const std::vector<std::string>& All();
    static std::string Last();
    static void Clear();
    static constexpr size_t Kept = 20;
};

}  // namespace Woolvane::DevTools
