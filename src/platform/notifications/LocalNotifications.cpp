/*
 * Plays the phone's notification service from a script that is read once and cached until Reset.
 * Channel, schedule and cancel calls are written to the sink and then fail if the script names
 * them. The permission answer is not pushed by a callback: it is worked out from the frame count
 * whenever RequestStatus or IsPostingAllowed is asked.
 */
#include "platform/notifications/LocalNotifications.h"
#include "engine/ProcessState.h"

#include <algorithm>
#include <ctime>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/CallSink.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace Platform::Notifications {
namespace {

constexpr std::string_view ScriptFile = "platform/notifications.json";

// The initial values double as the fallbacks that ReadScript passes for absent keys.
struct Script {
    int sdkLevel = 34;
    bool allowed = false;
    bool answerAllow = true;
    int answerAfterFrames = 30;
    std::vector<std::string> fail;
};

// The permission is kept apart from the script's starting value because an answered request
// overwrites it.
struct State {
    std::optional<Script> script;
    bool allowed = false;
    std::optional<int> requestedAtFrame;
    Engine::CallSink sink{"notifications"};
};

State& S() {
    static State state;
    return state;
}

Script ReadScript() {
    Script script;
    const std::string path = Engine::Files::DataPath(ScriptFile);
    const std::optional<std::string> text = Engine::Files::ReadText(path);
    if (!text) return script;
    try {
        const nlohmann::json json = Engine::Assets::ParseJson(*text, ScriptFile);
        using Engine::Assets;
        script.sdkLevel = Assets::Optional<int>(json, "sdk_level", script.sdkLevel, ScriptFile);
        script.allowed = Assets::Optional<bool>(json, "allowed", script.allowed, ScriptFile);
        const std::string answer = Assets::Optional<std::string>(json, "answer", "allow", ScriptFile);
        // Throwing here lands in the catch below, so one bad answer discards the whole script:
        // with "sdk_level" 30 and "answer" "maybe", the level is 34 again.
        if (answer != "allow" && answer != "deny")
            throw Engine::AssetError(ScriptFile, "field \"answer\": expected \"allow\" or \"deny\"");
        script.answerAllow = answer == "allow";
        // A negative wait counts as 0, which answers a request in the frame that made it.
        script.answerAfterFrames =
            std::max(0, Assets::Optional<int>(json, "answer_after_frames", script.answerAfterFrames, ScriptFile));
        script.fail = Assets::Optional<std::vector<std::string>>(json, "fail", {}, ScriptFile);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Notifications: ") + e.what() + "; using the defaults");
        // Drops the fields already read before the failure, so the result is never a mix of file
        // and defaults.
        script = Script{};
    }
    return script;
}

const Script& Scripted() {
    State& s = S();
    if (!s.script) {
        // The starting permission is copied only together with the first read; copying it on later
        // calls would undo the player's answer.
        s.script = ReadScript();
        s.allowed = s.script->allowed;
    }
    return *s.script;
}

// Operations match by exact name, so an entry in "fail" that no caller uses has no effect.
void FailIfScripted(std::string_view operation) {
    const auto& fail = Scripted().fail;
    if (std::find(fail.begin(), fail.end(), operation) != fail.end())
        throw NotificationsError("notifications: " + std::string(operation) + " failed");
}

// Local time without a zone offset, such as 2030-01-02T09:05:00; those 19 characters and the
// terminator fit the buffer.
std::string LocalText(std::chrono::system_clock::time_point point) {
    std::tm local = Engine::WallClock::ToLocal(point);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

}  // namespace

int LocalNotifications::SdkLevel() { return Scripted().sdkLevel; }

bool LocalNotifications::IsPostingAllowed() {
    Scripted();
    RequestStatus();  // an answered request changes the permission
    return S().allowed;
}

// A new request restarts the wait, so the status goes back to Pending even after an earlier
// answer. Until the new answer is due, IsPostingAllowed keeps giving the previous permission.
void LocalNotifications::RequestPermission() {
    Scripted();
    S().sink.Record("RequestPermission");
    S().requestedAtFrame = Engine::Time::FrameCount();
}

PermissionStatus LocalNotifications::RequestStatus() {
    const Script& script = Scripted();
    State& s = S();
    if (!s.requestedAtFrame) return s.allowed ? PermissionStatus::Allowed : PermissionStatus::Denied;
    // With a wait of 30, a request made in frame 100 is pending through frame 129 and answered
    // from frame 130 on.
    if (Engine::Time::FrameCount() - *s.requestedAtFrame < script.answerAfterFrames) return PermissionStatus::Pending;
    s.allowed = script.answerAllow;
    return s.allowed ? PermissionStatus::Allowed : PermissionStatus::Denied;
}

void LocalNotifications::CancelAll() {
    // Recorded before the scripted failure is thrown, here and in the two methods below, so the
    // sink also shows the calls that failed.
    S().sink.Record("CancelAll");
    FailIfScripted("cancel");
}

void LocalNotifications::RegisterChannel(const Channel& channel) {
    S().sink.Record("RegisterChannel", {{"id", channel.Id},
                                        {"name", channel.Name},
                                        {"importance", channel.Importance},
                                        {"description", channel.Description}});
    FailIfScripted("channel");
}

void LocalNotifications::Schedule(const Notification& notification, const std::string& channelId) {
    S().sink.Record("Schedule", {{"channel", channelId},
                                 {"title", notification.Title},
                                 {"text", notification.Text},
                                 {"small_icon", notification.SmallIcon},
                                 {"auto_cancel", notification.AutoCancel},
                                 {"fire_time", LocalText(notification.FireTime)}});
    FailIfScripted("schedule");
}

// The next call reads the script file again and takes the starting permission from it; the sink
// stays open as it was.
void LocalNotifications::Reset() {
    State& s = S();
    s.script.reset();
    s.allowed = false;
    s.requestedAtFrame.reset();
}

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::Services, "LocalNotifications", &::Platform::Notifications::LocalNotifications::Reset};
}  // namespace

}  // namespace Platform::Notifications
