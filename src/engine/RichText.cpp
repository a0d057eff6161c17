/*
 * Splits a string with colour tags into lines of single-colour runs in one pass. Plain characters
 * gather in a buffer; a newline or a recognised tag first flushes that buffer as a span in the
 * colour on top of a stack, and then starts a line or changes the stack. Stripping joins the spans
 * of the same parse, so both agree on what counts as a tag.
 */
#include "engine/RichText.h"

namespace Engine {

namespace {

// Reads "<color=#hex>" (quotes around the value allowed) at text[i]; sets length and colour on success.
bool ReadOpenTag(std::string_view text, size_t i, size_t& length, Color& color) {
    constexpr std::string_view open = "<color=";
    if (text.compare(i, open.size(), open) != 0) return false;
    size_t close = text.find('>', i + open.size());
    if (close == std::string_view::npos) return false;
    std::string value(text.substr(i + open.size(), close - i - open.size()));
    // Quotes go only as a matching pair; a lone leading quote stays and fails the '#' test below.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (value.empty() || value[0] != '#' || !Color::FromHex(value.c_str(), color)) return false;
    // The whole tag counts: 7 characters up to the equals sign, 7 for #FF0000 and 1 for the
    // closing bracket make the parser skip 15.
    length = close + 1 - i;
    return true;
}

}  // namespace

std::vector<TextSpanLine> RichText::Parse(std::string_view text, bool rich) {
    constexpr std::string_view closeTag = "</color>";
    std::vector<TextSpanLine> lines(1);
    std::vector<Color> stack;
    std::string current;
    auto flush = [&]() {
        if (current.empty()) return;
        TextSpan span;
        span.text = std::move(current);
        span.hasColor = !stack.empty();
        if (span.hasColor) span.color = stack.back();
        lines.back().push_back(std::move(span));
        // A moved-from string has unspecified contents, so it is emptied before the next run
        // gathers.
        current.clear();
    };
    for (size_t i = 0; i < text.size();) {
        char ch = text[i];
        if (ch == '\n') {
            flush();
            lines.emplace_back();
            ++i;
            continue;
        }
        if (rich && ch == '<') {
            size_t length = 0;
            Color color;
            if (ReadOpenTag(text, i, length, color)) {
                flush();
                stack.push_back(color);
                i += length;
                continue;
            }
            // With no colour open, a closing tag falls through and is kept as text.
            if (!stack.empty() && text.compare(i, closeTag.size(), closeTag) == 0) {
                flush();
                stack.pop_back();
                i += closeTag.size();
                continue;
            }
        }
        current += ch;
        ++i;
    }
    flush();
    return lines;
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    std::vector<TextSpanLine> lines = Parse(text, true);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += '\n';
        for (const TextSpan& span : lines[i]) out += span.text;
    }
    return out;
}

}  // namespace Engine
