/*
 * Holds the messages in one function-local list, created on first use, which Add, All, Last and
 * Clear share.
 */
#include "devtools/console/ConsoleMessages.h"

#include "engine/Log.h"

namespace Woolvane::DevTools {
namespace {
std::vector<std::string>& List() {
    static std::vector<std::string> list;
    return list;
}
}  // namespace

void ConsoleMessages::Add(std::string_view text) {
    Engine::Log::Warning("Debug console: " + std::string(text));
    auto& list = List();
    list.emplace_back(text);
    // One message comes in at a time, so dropping one is enough: the 21st pushes out the first.
    if (list.size() > Kept) list.erase(list.begin());
}
const std::vector<std::string>& ConsoleMessages::All() { return List(); }
std::string ConsoleMessages::Last() { return List().empty() ? std::string() : List().back(); }
void ConsoleMessages::Clear() { List().clear(); }

}  // namespace Woolvane::DevTools
