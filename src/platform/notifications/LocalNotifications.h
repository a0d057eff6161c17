#pragma once
// Stand-in for the phone's local notifications with channels and the permission to post them.
// Nothing is shown: every call is recorded in <data-dir>/sinks/notifications.jsonl, and what
// the device answers is scripted by <data-dir>/platform/notifications.json, read at first use:
//   {"sdk_level": 34,          the platform's API level (default 34)
//    "allowed": false,         whether posting is allowed before any request (default false)
//    "answer": "allow",        the player's answer to a permission request: "allow" or "deny"
//    "answer_after_frames": 30, how many frames the request stays pending (default 30)
//    "fail": ["schedule"]}     operations that fail: "cancel", "channel", "schedule"
// A missing file means those defaults; a broken one is logged and the defaults are used.
// Main thread only.
#include <chrono>
#include <stdexcept>
#include <string>

namespace Platform::Notifications {

struct Channel {
    std::string Id;
    std::string Name;
    int Importance = 2;  // low
    std::string Description;
};

struct Notification {
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    bool AutoCancel = true;
    std::chrono::system_clock::time_point FireTime;
};

// The state of a permission request: pending until the player has answered.
enum class PermissionStatus { Pending, Allowed, Denied };

// A failing platform operation.
class NotificationsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LocalNotifications {
public:
    static int SdkLevel();
    static bool IsPostingAllowed();
    // Asks the player; the answer comes after the scripted number of frames.
    static void RequestPermission();
    static PermissionStatus RequestStatus();

    // Each throws NotificationsError when the script says the operation fails.
    static void CancelAll();
    static void RegisterChannel(const Channel& channel);
    static void Schedule(const Notification& notification, const std::string& channelId);

    // Tests: forget the script and any request.
    static void Reset();
};

}  // namespace Platform::Notifications
