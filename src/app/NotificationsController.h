#pragma once
// The game's daily local notifications: once per application start it asks for the permission
// to post them when the device needs that and no level has been completed yet, and, when
// posting is allowed, replaces every scheduled notification by a fresh series, one a day at the
// configured time, the configured texts in a new random order on each pass. The texts come from
// the configuration asset (config/NotificationsConfig.json) with their emoji names rewritten.
//
// One instance, the scene's component (Instance reads null once it is gone). Main thread only.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/FeatureMessages.h"
#include "framework/IMessageHandler.h"

namespace Woolvane {

class NotificationItem {
public:
    NotificationItem() = default;
    NotificationItem(std::string title, std::string text) : _title(std::move(title)), _text(std::move(text)) {}

    std::string Title() const { return Localize(_title); }
    std::string Text() const { return Localize(_text); }
    // Every emoji name of the emoji table in the text becomes its emoji.
    static std::string Localize(std::string text);

private:
    std::string _title;
    std::string _text;
};

class NotificationsController : public Engine::Component, public IMessageHandler<Localization::MessageLanguageChanged> {
public:
    static constexpr const char* ConfigAsset = "config/NotificationsConfig.json";
    static constexpr const char* ChannelId = "woolvane_channel";
    static constexpr const char* DebugChannelId = "woolvane_channel_debug";
    static constexpr const char* SmallIcon = "icon_0";

    static NotificationsController* Instance() { return _instance.Get(); }

    // The configuration asset's values; a broken asset is logged and leaves no notifications.
    void LoadConfig(const std::string& path = ConfigAsset);

    // The permission step, then the schedule when posting is allowed.
    Engine::Routine CoRequestAndSchedule();
    Engine::Routine CoScheduleNotifications();
    // The device's API level.
    static int GetSDKLevel();
    // Developer operation: item `number` (clamped) on the developer channel in five seconds.
    void DebugNotificationScheduling(int number);

    void Handle(const Localization::MessageLanguageChanged& message) override;

    void SetNotifications(std::vector<NotificationItem> items) { _notificationsAndroid = std::move(items); }
    void SetTime(int hour, int minute) {
        _hour = hour;
        _minute = minute;
    }
    void SetRepeatForDays(int days) { _repeatForDays = days; }

    void Awake() override;
    void OnDestroy() override;

private:
    static inline Engine::Handle<NotificationsController> _instance;

    std::vector<NotificationItem> _notificationsAndroid;
    std::vector<NotificationItem> _notificationsIos;
    int _hour = 19;
    int _minute = 0;
    int _repeatForDays = 1;
};

}  // namespace Woolvane
