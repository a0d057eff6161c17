/*
 * Plans local notifications from a configured list of texts, one text a day at a fixed local time.
 * LoadConfig must have run first, since it supplies the time, the number of passes and the texts.
 * CoRequestAndSchedule then asks for permission where needed and, if posting is allowed, runs
 * CoScheduleNotifications, which replaces whatever was scheduled before. Platform errors are
 * logged and do not end the scheduling.
 */
#include "app/NotificationsController.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <numeric>

#include <nlohmann/json.hpp>

#include "app/Constants.h"
#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "framework/MessageExt.h"
#include "framework/Saves.h"
#include "platform/notifications/LocalNotifications.h"

namespace Woolvane {
namespace {

namespace Device = Platform::Notifications;
using Clock = std::chrono::system_clock;

// Android 13 and later ask the player before the game may post notifications.
constexpr int FirstSdkLevelAskingForPermission = 33;

Device::Channel GameChannel(const char* id, const char* name) { return {id, name, 2, "Game notifications"}; }

// Today's local date at 00:00 plus the given hours and minutes.
Clock::time_point TodayAt(int hours, int minutes) {
    // Hours may exceed 23, which is how later days are reached: hour 19 on day 2 is passed as 67,
    // that is 48 + 19 hours after today's midnight.
    std::tm local = Engine::WallClock::ToLocal(Engine::WallClock::Now());
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    // Lets mktime work out whether daylight saving time applies at midnight, instead of keeping
    // the flag of the current moment.
    local.tm_isdst = -1;
    return Clock::from_time_t(std::mktime(&local)) + std::chrono::hours(hours) + std::chrono::minutes(minutes);
}

// The errors of the platform are logged with the time and the system's language.
void LogPlatformFailure(const std::exception& e) {
    std::tm local = Engine::WallClock::ToLocal(Engine::WallClock::Now());
    // The format yields 19 characters plus the terminator, so 32 bytes are enough.
    char when[32];
    std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", &local);
    const std::string language = Engine::Application::SystemLanguage();
    Engine::Log::Error(std::string("Notifications: ") + e.what());
    Engine::Log::Error(when);
    Engine::Log::Error(language.empty() ? "not find language" : language);
}

std::vector<NotificationItem> ReadItems(const nlohmann::json& json, const char* field, const std::string& path) {
    std::vector<NotificationItem> items;
    const nlohmann::json& list = Engine::Assets::RequireArray(json, field, path);
    for (size_t i = 0; i < list.size(); ++i) {
        // Identifies the entry by its place in the list, such as "notificationsAndroid[2]".
        const std::string at = std::string(field) + "[" + std::to_string(i) + "]";
        const nlohmann::json& entry = Engine::Assets::AsObject(list[i], at, path);
        items.emplace_back(Engine::Assets::Require<std::string>(entry, "title", path),
                           Engine::Assets::Require<std::string>(entry, "text", path));
    }
    return items;
}

}  // namespace

// The whole conversion is left to the emoji helper; no language is chosen at this point.
std::string NotificationItem::Localize(std::string text) { return Constants::Emoji::Convert(std::move(text)); }

void NotificationsController::Awake() {
    _instance = this;
    MessageExt::RegisterHandler<Localization::MessageLanguageChanged>(this);
}

void NotificationsController::OnDestroy() {
    MessageExt::UnRegisterHandler<Localization::MessageLanguageChanged>(this);
    // Cleared only if it still points here, so destroying an older controller does not wipe out a
    // newer one that has since awoken.
    if (_instance.Get() == this) _instance = nullptr;
}

void NotificationsController::Handle(const Localization::MessageLanguageChanged&) {
    // The next schedule takes the texts in the new language; nothing is scheduled again now.
}

// All or nothing for the texts: if any field fails to read, both lists are emptied, even one that
// was already read in full. Scheduling then finds no texts and plans nothing.
void NotificationsController::LoadConfig(const std::string& path) {
    try {
        const nlohmann::json json = Engine::Assets::LoadJson(path);
        _hour = Engine::Assets::Require<int>(json, "hour", path);
        _minute = Engine::Assets::Require<int>(json, "minute", path);
        _repeatForDays = Engine::Assets::Require<int>(json, "repeatForDays", path);
        _notificationsAndroid = ReadItems(json, "notificationsAndroid", path);
        _notificationsIos = ReadItems(json, "notificationsIos", path);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Notifications: ") + e.what() + "; no notifications are scheduled");
        _notificationsAndroid.clear();
        _notificationsIos.clear();
    }
}

int NotificationsController::GetSDKLevel() { return Device::LocalNotifications::SdkLevel(); }

Engine::Routine NotificationsController::CoRequestAndSchedule() {
    // The player is asked only before the first level is completed, and only where the system
    // requires it. In other cases the current permission is taken as it stands.
    if (Saves::LevelComplete().Value() == 0 && GetSDKLevel() >= FirstSdkLevelAskingForPermission &&
        !Device::LocalNotifications::IsPostingAllowed()) {
        Device::LocalNotifications::RequestPermission();
        while (Device::LocalNotifications::RequestStatus() == Device::PermissionStatus::Pending)
            co_await Engine::NextFrame{};
    }
    // Checked again after the request, because the wait ends on any answer, a refusal included.
    if (Device::LocalNotifications::IsPostingAllowed()) co_await CoScheduleNotifications();
}

Engine::Routine NotificationsController::CoScheduleNotifications() {
    co_await Engine::NextFrame{};
    // Runs on across the passes and is not reset, so every text gets a day of its own: 3 texts
    // with _repeatForDays at 2 fill days 0 to 5.
    int day = 0;
    try {
        // Earlier notifications are dropped first, so running this again does not pile up
        // duplicates. A failure here is logged and the scheduling below is still tried.
        Device::LocalNotifications::CancelAll();
        Device::LocalNotifications::RegisterChannel(GameChannel(ChannelId, "Woolvane"));
    } catch (const std::exception& e) {
        LogPlatformFailure(e);
    }
    // Taken once, so all fire times are compared with the same moment although the loop spans many
    // frames.
    const Clock::time_point now = Engine::WallClock::Now();
    for (int pass = 0; pass < _repeatForDays; ++pass) {
        // A fresh random order of the texts on every pass.
        std::vector<std::pair<float, size_t>> order;
        // Each text is paired with a random key, and sorting by the key shuffles the indices while
        // the configured list keeps its order.
        for (size_t i = 0; i < _notificationsAndroid.size(); ++i) order.emplace_back(Engine::Random::Value(), i);
        std::stable_sort(order.begin(), order.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [key, index] : order) {
            try {
                const NotificationItem& item = _notificationsAndroid[index];
                Device::Notification notification{item.Title(), item.Text(), SmallIcon, true,
                                                  TodayAt(_hour + day * 24, _minute)};
                // Advanced before the check for a passed slot and before the platform call, so
                // neither a skipped slot nor a failed Schedule makes two texts share a day.
                ++day;
                if (notification.FireTime < now) continue;  // today's slot has passed: the day is used up
                Device::LocalNotifications::Schedule(notification, ChannelId);
            } catch (const std::exception& e) {
                LogPlatformFailure(e);
            }
            // Spreads the platform calls over frames, one text each. A skipped slot jumps past
            // this wait.
            co_await Engine::NextFrame{};
        }
    }
}

// Schedules a single text 5 seconds from now on the debug channel. It cancels everything pending
// first, so the regular notifications are gone until CoScheduleNotifications runs again.
void NotificationsController::DebugNotificationScheduling(int number) {
    Engine::Log::Info("NOTOFICATION DebugNotificationScheduling - " + std::to_string(number));
    try {
        Device::LocalNotifications::CancelAll();
        Device::LocalNotifications::RegisterChannel(GameChannel(DebugChannelId, "Woolvane DEBUG"));
        // Must precede the clamp, whose upper bound would be -1 for an empty list. The cancelling
        // above has already happened by then.
        if (_notificationsAndroid.empty()) return;
        // With 10 texts, 99 picks index 9 and a negative number picks index 0.
        const int index = std::clamp(number, 0, static_cast<int>(_notificationsAndroid.size()) - 1);
        const NotificationItem& item = _notificationsAndroid[static_cast<size_t>(index)];
        Device::LocalNotifications::Schedule(
            {item.Title(), item.Text(), SmallIcon, true, Engine::WallClock::Now() + std::chrono::seconds(5)},
            DebugChannelId);
    } catch (const std::exception& e) {
        LogPlatformFailure(e);
    }
}

}  // namespace Woolvane
