#pragma once
// Reads the phone's default shared preferences through the maker's native utility class (the
// consent framework leaves its strings there).
#include <string>
#include <string_view>

namespace Tarvix {

class AppUtility {
public:
    std::string GetCachedStringValue(std::string_view key) const;
    int GetCachedIntValue(std::string_view key) const;
};

}  // namespace Tarvix
