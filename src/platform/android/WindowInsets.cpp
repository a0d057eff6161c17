/*
 * Answers inset queries from one process-wide copy, which UpdateWindowInsets fills from the script
 * and Reset clears. The getters never load the script themselves, so they give 0 until the first
 * update and keep their answers until the next one.
 */
#include "platform/android/WindowInsets.h"
#include "engine/ProcessState.h"

#include <string>

#include "engine/Assets.h"
#include "engine/CallSink.h"
#include "engine/Log.h"
#include "platform/ScriptFile.h"
#include "platform/android/AndroidScript.h"

namespace Platform::Android {
namespace {

using Insets = AndroidScript::Insets;

Insets& Current() {
    static Insets insets;
    return insets;
}

Engine::CallSink& Sink() {
    static Engine::CallSink sink(std::string(AndroidScript::Vendor));
    return sink;
}

// Records the value that is then returned, so the log shows what the caller received.
int Read(const char* call, int value) {
    Sink().Record(call, {{"value", value}});
    return value;
}

}  // namespace

void WindowInsets::UpdateWindowInsets() {
    Sink().Record("ScreenUtility.UpdateWindowInsets");
    // All four sides are replaced together: if top was 48 and the script now has only bottom 24,
    // top goes back to 0.
    const Insets insets = AndroidScript::ReadWindowInsets(ScriptFile::Load(AndroidScript::FileName));
    Current() = insets;
}

int WindowInsets::GetWindowInsetTop() { return Read("ScreenUtility.GetWindowInsetTop", Current().top); }
int WindowInsets::GetWindowInsetRight() { return Read("ScreenUtility.GetWindowInsetRight", Current().right); }
int WindowInsets::GetWindowInsetBottom() { return Read("ScreenUtility.GetWindowInsetBottom", Current().bottom); }
int WindowInsets::GetWindowInsetLeft() { return Read("ScreenUtility.GetWindowInsetLeft", Current().left); }

void WindowInsets::Reset() { Current() = {}; }

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::Platform, "WindowInsets", &::Platform::Android::WindowInsets::Reset};
}  // namespace

}  // namespace Platform::Android
