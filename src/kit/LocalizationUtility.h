#pragma once
// The game's two text helpers over the localisation package, and the "{0}" formats of its terms.
#include <string>
#include <string_view>
#include <vector>

namespace Woolvane {

class LocalizationUtility {
public:
    // The term's translation in the current language, parameters left as they are. None of the
    // game's languages is written right to left, so no reordering is needed. An unknown term
    // reads as itself (so a plain text passed as a term, such as "+35", shows unchanged).
    static std::string GetLocalizedString(std::string_view key);
    // The text with every double-quote character removed.
    static std::string StripQuotes(std::string text);
    // "{0}", "{1}", ... of the format replaced by the arguments; a placeholder without its
    // argument stays as it is.
    static std::string Format(std::string_view format, const std::vector<std::string>& arguments);
};

}  // namespace Woolvane
