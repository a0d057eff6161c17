/*
 * Keeps one set of four insets in memory, which UpdateWindowInsets replaces from the script and
 * the getters answer from. The getters do not read the script, so they give 0 until the first
 * update, and a changed script shows only after the next one.
 */
#include "platform/android/WindowInsets.h"

#include <string>

#include "engine/Assets.h"
#include "engine/CallSink.h"
#include "engine/Log.h"
#include "platform/ScriptFile.h"
#include "platform/android/AndroidScript.h"

namespace Platform::Android {
namespace {

struct Insets {
    int top = 0, right = 0, bottom = 0, left = 0;
};

Insets& Current() {
    static Insets insets;
    return insets;
}

Engine::CallSink& Sink() {
    static Engine::CallSink sink(std::string(AndroidScript::Vendor));
    return sink;
}

// Every getter passes through here, so the sink shows the value that was handed out as well as the
// call.
int Read(const char* call, int value) {
    Sink().Record(call, {{"value", value}});
    return value;
}

}  // namespace

void WindowInsets::UpdateWindowInsets() {
    Sink().Record("ScreenUtility.UpdateWindowInsets");
    Insets insets;
    nlohmann::json script = ScriptFile::Load(AndroidScript::FileName);
    try {
        // Without the key this is an empty object, so each side below falls back to 0.
        nlohmann::json sides = Engine::Assets::Optional<nlohmann::json>(script, "window_insets", nlohmann::json::object(),
                                                                        AndroidScript::FileName);
        insets.top = Engine::Assets::Optional<int>(sides, "top", 0, AndroidScript::FileName);
        insets.right = Engine::Assets::Optional<int>(sides, "right", 0, AndroidScript::FileName);
        insets.bottom = Engine::Assets::Optional<int>(sides, "bottom", 0, AndroidScript::FileName);
        insets.left = Engine::Assets::Optional<int>(sides, "left", 0, AndroidScript::FileName);
    } catch (const Engine::AssetError& e) {
        Engine::Log::Error(std::string(e.what()) + "; no window insets");
        // One bad side discards all four: if top was read as 48 and bottom then fails, top returns
        // to 0 as well. The stored set is replaced either way, so older insets do not survive a
        // failed update.
        insets = {};
    }
    Current() = insets;
}

int WindowInsets::GetWindowInsetTop() { return Read("ScreenUtility.GetWindowInsetTop", Current().top); }
int WindowInsets::GetWindowInsetRight() { return Read("ScreenUtility.GetWindowInsetRight", Current().right); }
int WindowInsets::GetWindowInsetBottom() { return Read("ScreenUtility.GetWindowInsetBottom", Current().bottom); }
int WindowInsets::GetWindowInsetLeft() { return Read("ScreenUtility.GetWindowInsetLeft", Current().left); }

// Clears the stored values without reading the script or recording a call.
void WindowInsets::Reset() { Current() = {}; }

}  // namespace Platform::Android
