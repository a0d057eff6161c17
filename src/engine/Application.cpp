/*
 * Holds the process's focus, pause and quit flags and tells the world's components when one
 * changes. Each of these is stored before its broadcast, so listeners read the new state and a
 * nested call with the same value does nothing.
 */
#include "engine/Application.h"
#include "engine/ProcessState.h"

#include <atomic>
#include <cstdlib>

#include "engine/FrameLoop.h"
#include "engine/PreferenceStore.h"
#include "engine/World.h"

namespace Engine {
namespace {

// Headless and paused are read by the watchdog's thread too.
struct AppState {
    std::atomic<bool> headless = false;
    bool focused = true;
    std::atomic<bool> paused = false;
    bool quitting = false;
};

AppState& S() {
    static AppState s;
    return s;
}

}  // namespace

bool Application::IsHeadless() { return S().headless; }
void Application::SetHeadless(bool headless) { S().headless = headless; }
bool Application::IsFocused() { return S().focused; }
bool Application::IsPaused() { return S().paused; }

void Application::SetFocus(bool hasFocus) {
    if (S().focused == hasFocus) return;
    S().focused = hasFocus;
    World::BroadcastFocus(hasFocus);
}

void Application::SetPaused(bool paused) {
    if (S().paused == paused) return;
    S().paused = paused;
    World::BroadcastPause(paused);
    // A paused phone app may be killed without another word: commit what is stored.
    if (paused) PreferenceStore::Save();
}

void Application::Quit() {
    if (S().quitting) return;
    S().quitting = true;
    World::BroadcastQuit();
    // The components hear of the quit before the loop is asked to stop.
    FrameLoop::RequestQuit();
}

bool Application::IsQuitting() { return S().quitting; }

// Sets the flags without broadcasting and leaves headless as it was.
void Application::Reset() {
    S().focused = true;
    S().paused = false;
    S().quitting = false;
}

std::string Application::SystemLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        std::string locale(value);
        // Drops encoding and modifier: "en_GB.UTF-8" becomes "en_GB", and "C.UTF-8" becomes "C",
        // which then counts as none.
        locale = locale.substr(0, locale.find_first_of(".@"));
        // Returns instead of trying the next variable, so LC_ALL=C hides a LANG of en_GB.
        if (locale == "C" || locale == "POSIX") return {};
        return locale;
    }
    return {};
}

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::Engine, "Application", &::Engine::Application::Reset};
}  // namespace

}  // namespace Engine
