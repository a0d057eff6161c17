/*
 * Looks up terms and fills in their numbered placeholders; the two steps are separate, so a caller
 * with parameters translates first and then formats the result.
 */
#include "kit/LocalizationUtility.h"

#include <algorithm>

#include "engine/Localization.h"

namespace Woolvane {

std::string LocalizationUtility::GetLocalizedString(std::string_view key) {
    return Engine::Localization::Translate(key).value_or(std::string(key));
}

std::string LocalizationUtility::StripQuotes(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '"'), text.end());
    return text;
}

std::string LocalizationUtility::Format(std::string_view format, const std::vector<std::string>& arguments) {
    std::string out;
    for (size_t at = 0; at < format.size();) {
        const size_t close = format[at] == '{' ? format.find('}', at) : std::string_view::npos;
        // An empty "{}" or an unclosed brace is ordinary text.
        if (close != std::string_view::npos && close > at + 1) {
            const std::string_view digits = format.substr(at + 1, close - at - 1);
            if (std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
                digits.size() < 4) {
                const size_t index = std::stoul(std::string(digits));
                if (index < arguments.size()) {
                    out += arguments[index];
                    // Continues after the placeholder, so braces inside an argument are not
                    // expanded in turn.
                    at = close + 1;
                    continue;
                }
            }
        }
        // Only one character is copied, so "{{0}" with the argument 5 gives "{5".
        out += format[at++];
    }
    return out;
}

}  // namespace Woolvane
