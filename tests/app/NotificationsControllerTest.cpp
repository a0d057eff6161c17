// The daily notifications: the permission asked only of a new player on a device that needs it,
// one notification a day from today at the set time, today's slot dropped once it has passed,
// and platform failures logged without stopping the series.
#include "app/NotificationsController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "framework/Saves.h"
#include "platform/notifications/LocalNotifications.h"
#include "support/EnvVar.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"

namespace Woolvane {
namespace {

using namespace std::chrono_literals;

// Runs the controller's permission and scheduling routine against a scripted platform and a fixed
// clock. A test writes the platform's behaviour as JSON, resets the platform where cases follow
// one another, sets the hour and runs frames until the routine ends. It then reads back the calls
// that the platform wrote to a file, one JSON object per line. The time zone is held at UTC so
// that the expected local times do not depend on the machine.
class NotificationsControllerTest : public Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The zone member has already set TZ by now; tzset makes the C library read it again.
        tzset();
        controller = Engine::GameObject::Create("Notifications")->AddComponent<NotificationsController>();
        std::vector<NotificationItem> items;
        for (int i = 0; i < 7; ++i) items.emplace_back("Title " + std::to_string(i), "Text " + std::to_string(i));
        controller->SetNotifications(items);
        controller->SetTime(10, 0);
        // Seven items repeated twice make 14 daily slots: 1 to 14 May when the clock starts on 1
        // May.
        controller->SetRepeatForDays(2);
    }
    void TearDown() override {
        GameTest::TearDown();
        tzset();
    }

    // The local clock stands at 2024-05-01 hour:00 (UTC).
    void StartAt(int hour) {
        const auto start = std::chrono::sys_days{std::chrono::year{2024} / 5 / 1} + std::chrono::hours(hour);
        // The source returns the same instant on each call, so time does not move on while the
        // routine runs.
        Engine::WallClock::SetSource([start] { return std::chrono::system_clock::time_point(start); });
    }
    void Script(const std::string& json) {
        std::filesystem::create_directories(_dir / "platform");
        // Opening the file truncates it, so a new script replaces the last one, and the temporary
        // stream is closed by the end of the statement, before the platform can need it.
        std::ofstream(_dir / "platform/notifications.json") << json;
    }
    void Run(Engine::Routine routine) {
        auto handle = Engine::Routines::Start(std::move(routine));
        // The limit of 200 frames leaves ample room for the scripted answer that comes after five
        // frames, and still ends a routine that would never finish.
        for (int i = 0; i < 200 && Engine::Routines::IsRunning(handle); ++i) Engine::FrameLoop::RunFrame();
        ASSERT_FALSE(Engine::Routines::IsRunning(handle));
    }
    std::vector<nlohmann::json> Calls(const std::string& call) {
        std::vector<nlohmann::json> out;
        // If no call was written the file does not exist, the loop never starts and the result is
        // empty, which the tests read as zero calls.
        std::ifstream file(_dir / "sinks/notifications.jsonl");
        for (std::string line; std::getline(file, line);) {
            auto json = nlohmann::json::parse(line);
            if (json["call"] == call) out.push_back(json);
        }
        return out;
    }

    EnvVar zone{"TZ", "UTC0"};
    NotificationsController* controller = nullptr;
};

TEST_F(NotificationsControllerTest, OneADayFromTodayAtTheSetTimeInAFreshOrderEachPass) {
    struct Case {
        const char* name;
        int startHour;
        size_t scheduled;
        const char* first;
    };
    const Case cases[] = {
        {"before the time: today's slot is kept", 9, 14, "2024-05-01T10:00:00"},
        {"after the time: today's slot is dropped", 11, 13, "2024-05-02T10:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The call file outlives a case, so it is removed; otherwise the counts below would
        // include the previous case's calls.
        std::filesystem::remove_all(_dir / "sinks");
        Script(R"({"allowed": true})");
        Platform::Notifications::LocalNotifications::Reset();
        StartAt(c.startHour);
        Run(controller->CoRequestAndSchedule());
        EXPECT_TRUE(Calls("RequestPermission").empty());
        ASSERT_EQ(Calls("CancelAll").size(), 1u);
        ASSERT_EQ(Calls("RegisterChannel").size(), 1u);
        EXPECT_EQ(Calls("RegisterChannel")[0]["id"], "woolvane_channel");
        const auto scheduled = Calls("Schedule");
        ASSERT_EQ(scheduled.size(), c.scheduled);
        EXPECT_EQ(scheduled.front()["fire_time"], c.first);
        // The last day is the same in both cases: a dropped slot shortens the series to 13 and is
        // not made up for at the end.
        EXPECT_EQ(scheduled.back()["fire_time"], "2024-05-14T10:00:00");
        // Each pass shows every text once (the dropped slot's text is missing from the first).
        std::set<std::string> secondPass;
        // The second pass is the last seven entries: indexes 7 to 13 of 14, or 6 to 12 of 13.
        // Seven different titles among seven entries mean that none repeats.
        for (size_t i = scheduled.size() - 7; i < scheduled.size(); ++i) secondPass.insert(scheduled[i]["title"]);
        EXPECT_EQ(secondPass.size(), 7u);
        for (const auto& n : scheduled) {
            EXPECT_EQ(n["channel"], "woolvane_channel");
            EXPECT_EQ(n["small_icon"], "icon_0");
            EXPECT_EQ(n["auto_cancel"], true);
        }
    }
}

// Android asks for the notification permission at run time from API level 33, so 32 and 33 sit on
// either side of the limit. Where nothing is asked, scheduling depends on whether the script
// already allows it.
TEST_F(NotificationsControllerTest, ThePermissionIsAskedOnlyOfANewPlayerOnADeviceThatNeedsIt) {
    struct Case {
        const char* name;
        int completedLevels;
        const char* script;
        bool asked;
        bool scheduled;
    };
    const Case cases[] = {
        {"new player allows", 0, R"({"sdk_level": 33, "answer": "allow", "answer_after_frames": 5})", true, true},
        {"new player refuses", 0, R"({"sdk_level": 34, "answer": "deny"})", true, false},
        {"older device never asks", 0, R"({"sdk_level": 32})", false, false},
        {"a player who has won a level is not asked", 1, R"({"sdk_level": 34})", false, false},
        {"already allowed", 0, R"({"sdk_level": 34, "allowed": true})", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(_dir / "sinks");
        Script(c.script);
        Platform::Notifications::LocalNotifications::Reset();
        // The number of completed levels decides who is new: 0 counts as new, while 1 is already
        // enough not to be asked.
        Saves::LevelComplete().SetValue(c.completedLevels);
        StartAt(9);
        Run(controller->CoRequestAndSchedule());
        EXPECT_EQ(Calls("RequestPermission").size(), c.asked ? 1u : 0u);
        EXPECT_EQ(Calls("Schedule").empty(), !c.scheduled);
        // Cancelling goes together with scheduling, so a run that may not schedule leaves earlier
        // notifications alone.
        EXPECT_EQ(Calls("CancelAll").empty(), !c.scheduled) << "a refusal cancels nothing either";
    }
}

TEST_F(NotificationsControllerTest, FailuresAreLoggedWithTimeAndLanguageAndTheSeriesGoesOn) {
    Script(R"({"allowed": true, "fail": ["channel", "schedule"]})");
    EnvVar language{"LANG", "pt_BR.UTF-8"};
    // LC_ALL and LC_MESSAGES take precedence over LANG, so neither may keep a value from the
    // machine running the test.
    EnvVar all{"LC_ALL", nullptr};
    EnvVar messages{"LC_MESSAGES", nullptr};
    StartAt(9);
    LogCapture log;
    Run(controller->CoRequestAndSchedule());
    EXPECT_EQ(Calls("Schedule").size(), 14u);  // every item was still tried
    int languageLines = 0;
    // The comparison adds 1 for a line that is exactly the language, without the encoding suffix:
    // 1 for the channel plus 14 items gives 15.
    for (const auto& line : log.Lines()) languageLines += line.text == "pt_BR";
    EXPECT_EQ(languageLines, 15);  // the channel and each of the 14 items
}

TEST(NotificationItemTest, EmojiNamesBecomeEmoji) {
    EXPECT_EQ(NotificationItem("Hello :cat-face:", ":cat-face::cat-face:").Title(), "Hello \U0001F431");
    // Two names side by side share no separator, so the closing colon of the first must not be
    // taken as the opening colon of the second.
    EXPECT_EQ(NotificationItem("", ":cat-face::cat-face:").Text(), "\U0001F431\U0001F431");
}

TEST_F(NotificationsControllerTest, TheShippedConfigurationReads) {
    LogCapture log;
    controller->LoadConfig();
    // Reading problems are recognised by their log prefix, so the shipped items themselves can
    // change without touching this test.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("Notifications:"), std::string::npos) << line.text;
}

}  // namespace
}  // namespace Woolvane
