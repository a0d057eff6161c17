#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

namespace Engine {

std::string Text::StripColorTags(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            std::string_view rest = text.substr(i);
            if (rest.starts_with("</color>")) {
                i += 8;
                continue;
            }
            if (rest.starts_with("<color=")) {
                size_t close = rest.find('>');
                if (close != std::string_view::npos) {
                    i += close + 1;
                    continue;
                }
            }
        }
        out.push_back(text[i++]);
    }
    return out;
}

std::string Text::PlainText() const { return _richText ? StripColorTags(_text) : _text; }

void Text::DumpFields(nlohmann::json& fields) const {
    fields["text"] = _text;
    fields["font"] = _fontName;
    fields["fontSize"] = _fontSize;
    Color c = GetColor();
    fields["color"] = {c.r, c.g, c.b, c.a};
    fields["enabled"] = Enabled();
}

}  // namespace Engine
