// The game binary run headless from a fresh data folder: winning the first level leaves its
// level events, with their parameters, in what the Veltrics and AppMetrica stand-ins received;
// an A/B test that the remote configuration assigns reaches the Veltrics client.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/RunGame.h"
#include "support/ScratchDir.h"

namespace {

// The events of one stand-in's record, by the call that carries them.
std::vector<nlohmann::json> Events(const std::string& file, const std::string& call) {
    std::vector<nlohmann::json> events;
    for (const auto& line : TestSupport::ReadTrace(file))
        if (line["call"] == call) events.push_back(line);
    return events;
}

const nlohmann::json* Find(const std::vector<nlohmann::json>& events, const std::string& name) {
    for (const auto& event : events)
        if (event["event"] == name) return &event;
    return nullptr;
}

TEST(AnalyticsRunTest, WinningTheFirstLevelReportsItsStartAndWinWithTheirParameters) {
    ScratchDir dir;
    // The privacy window, then level 0 (two manikins of 1 1) won by one move.
    std::ofstream(dir / "taps.txt") << "0.5 tap-object PrivacyPolicyWindow/SafeArea/Landscape/Popup/AcceptButton\n"
                                       "4.0 tap-object Main/Manikins/Manikin_0\n"
                                       "4.2 tap-object Main/Manikins/Manikin_1\n";
    auto run = TestSupport::RunGame(
        {"--headless", "--data-dir", dir / "data", "--seconds", "7", "--input-script", dir / "taps.txt"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    struct Backend {
        const char* sink;
        const char* call;
    };
    for (const Backend& backend : {Backend{"veltrics", "logEvent"}, Backend{"appmetrica", "reportEvent"}}) {
        SCOPED_TRACE(backend.sink);
        auto events = Events(dir / ("data/sinks/" + std::string(backend.sink) + ".jsonl"), backend.call);
        const nlohmann::json* start = Find(events, "game_start_level");
        const nlohmann::json* won = Find(events, "game_complete_level");
        ASSERT_NE(start, nullptr) << run.stderrText;
        ASSERT_NE(won, nullptr) << run.stderrText;
        EXPECT_EQ((*start)["params"], nlohmann::json({{"level_number", 1}, {"level_id", "1"}}));
        nlohmann::json params = won->value("params", nlohmann::json::object());  // a copy: a missing key fails cleanly
        EXPECT_EQ(params["level_number"], 1);
        EXPECT_EQ(params["level_id"], "1");
        EXPECT_EQ(params["steps_count"], 1);
        EXPECT_EQ(params["rollback_count"], 0);
        EXPECT_EQ(params["step_back_rewarded"], 0);
        EXPECT_EQ(params["get_object_rewarded"], 0);
        EXPECT_EQ(params["rewarded_used"], 0);
        EXPECT_TRUE(params["coins_amount"].is_number_integer());
        EXPECT_TRUE(params["steps_to_knit_ball"].is_number_integer());
        EXPECT_EQ(Find(events, "game_fail_level"), nullptr);
    }
    // The custom event of the win went straight to AppMetrica, flushed at once.
    auto custom = TestSupport::ReadTrace(dir / "data/sinks/appmetrica.jsonl");
    bool hints = false;
    for (size_t i = 0; i + 1 < custom.size(); ++i)
        if (custom[i].value("event", "") == "hints_win") {
            hints = true;
            EXPECT_EQ(custom[i]["params"], nlohmann::json({{"level_number", 1}, {"hints_number", 0}}));
            EXPECT_EQ(custom[i + 1]["call"], "sendEventsBuffer");
        }
    EXPECT_TRUE(hints);
}

TEST(AnalyticsRunTest, AnAbTestAssignedByTheRemoteConfigurationReachesVeltrics) {
    struct Case {
        const char* name;
        const char* server;
        std::vector<nlohmann::json> set;  // the setAbProperties calls as {event, params}
    } cases[] = {
        {"assigned", R"({"AbTestName": "tutor_test", "AbTestGroup": "b"})",
         {nlohmann::json({{"event", "FBS"}, {"params", {{"tutor_test", "b"}}}})}},
        {"no group", R"({"AbTestName": "tutor_test"})", {}},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        std::filesystem::create_directories(dir / "data/platform");
        std::ofstream(dir / "data/platform/firebase-remote-config.json") << c.server;
        std::ofstream(dir / "taps.txt") << "0.5 tap-object PrivacyPolicyWindow/SafeArea/Landscape/Popup/AcceptButton\n";
        auto run = TestSupport::RunGame(
            {"--headless", "--data-dir", dir / "data", "--seconds", "3", "--input-script", dir / "taps.txt"});
        ASSERT_EQ(run.exitCode, 0) << c.name << run.stderrText;
        std::vector<nlohmann::json> set;
        for (const auto& line : Events(dir / "data/sinks/veltrics.jsonl", "setAbProperties"))
            set.push_back({{"event", line["event"]}, {"params", line["params"]}});
        EXPECT_EQ(set, c.set) << c.name << run.stderrText;
    }
}

}  // namespace
