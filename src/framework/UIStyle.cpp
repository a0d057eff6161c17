#include "framework/UIStyle.h"

#include <filesystem>
#include <string>

#include "engine/Font.h"
#include "engine/Log.h"

namespace Woolvane::UIStyle {
namespace {

constexpr const char* QuicksandDirectory = "/usr/share/fonts/truetype/quicksand";

void RegisterRole(const char* role, const std::string& file, const char* fallback) {
    const std::string path = std::string(QuicksandDirectory) + "/" + file;
    if (std::filesystem::exists(path)) {
        Engine::Fonts::Register(role, path);
        return;
    }
    Engine::Log::Warning(std::string("UI: the font ") + path + " is not installed; " + role + " uses " + fallback);
    Engine::Fonts::Register(role, Engine::Fonts::Directory() + "/" + fallback + ".ttf");
}

}  // namespace

void RegisterFonts() {
    RegisterRole(FontText, "Quicksand-Medium.ttf", Engine::Fonts::Regular);
    RegisterRole(FontTitle, "Quicksand-Bold.ttf", Engine::Fonts::Bold);
}

}  // namespace Woolvane::UIStyle
