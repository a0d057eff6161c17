/*
 * Looks up the text beside it once, in Start, and renames its font if the engine has the wanted
 * one.
 */
#include "kit/DynamicFontFromResources.h"

#include "engine/Font.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"

namespace Woolvane {

void DynamicFontFromResources::Start() {
    _text = GetGameObject()->GetComponent<Engine::Text>();
    Engine::Text* text = _text.Get();
    if (!text) return;
    // Checked before the name is set, so the text keeps a working font when the wanted one is
    // absent.
    if (!Engine::Fonts::Exists(FONT_PATH)) {
        Engine::Log::Warning(std::string("DynamicFontFromResources: no font ") + FONT_PATH + "; the text keeps " +
                             text->FontName());
        return;
    }
    text->SetFontName(FONT_PATH);
}

}  // namespace Woolvane
