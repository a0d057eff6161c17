/*
 * Binds each font role name to a font file on disk, testing that an installed font's file exists
 * before registering it. Display roles go through RegisterRole, which registers one of two files
 * either way; script roles go through RegisterScriptRole, which may register nothing. A missing
 * file costs only a warning in the log, and the remaining roles are still registered.
 */
#include "framework/UIStyle.h"

#include <filesystem>
#include <string>

#include "engine/Font.h"
#include "engine/Log.h"

namespace Woolvane::UIStyle {
namespace {

constexpr const char* QuicksandDirectory = "/usr/share/fonts/truetype/quicksand";

// The fallback is a bare font name, used as it is in the warning and given its directory and
// ".ttf" here, whereas file must bring its own extension.
void RegisterRole(const char* role, const std::string& file, const char* fallback) {
    const std::string path = std::string(QuicksandDirectory) + "/" + file;
    if (std::filesystem::exists(path)) {
        Engine::Fonts::Register(role, path);
        return;
    }
    Engine::Log::Warning(std::string("UI: the font ") + path + " is not installed; " + role + " uses " + fallback);
    Engine::Fonts::Register(role, Engine::Fonts::Directory() + "/" + fallback + ".ttf");
}

void RegisterScriptRole(const char* role, const char* path, const char* script = "") {
    if (std::filesystem::exists(path)) {
        Engine::Fonts::Register(role, path, script);
        return;
    }
    Engine::Log::Warning(std::string("UI: the font ") + path + " is not installed; " + role + " is not available");
}

}  // namespace

void RegisterFonts() {
    RegisterRole(FontText, "Quicksand-Medium.ttf", Engine::Fonts::Regular);
    RegisterRole(FontTitle, "Quicksand-Bold.ttf", Engine::Fonts::Bold);
    RegisterRole(FontLocalized, "Quicksand-Medium.ttf", Engine::Fonts::Regular);
    RegisterScriptRole(FontCjk, "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc");
    RegisterScriptRole(FontCjkTitle, "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc");
    RegisterScriptRole(FontDevanagari, "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf", "Deva");
    RegisterScriptRole(FontThai, "/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf", "Thai");
    RegisterScriptRole(FontDevanagariTitle, "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Bold.ttf", "Deva");
    RegisterScriptRole(FontThaiTitle, "/usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf", "Thai");
    // Needs no existence test or warning: this is the same engine file that RegisterRole falls
    // back to for the text role.
    Engine::Fonts::Register(FontSymbols, Engine::Fonts::Directory() + "/" + Engine::Fonts::Regular + ".ttf");
}

}  // namespace Woolvane::UIStyle
