// The daily bonus in the game run headless on a set wall clock, in a zone with daylight saving:
// a first start at 10:00 stores 06:00 of that date and offers nothing that day; a start at 07:00
// of the next date in the same data folder has day 1 due from the stored record. Then, as a
// player in the main scene, over four starts in one data folder: the first (10:00) offers
// nothing, the next date at 07:00 claims day 1 on the panel opened from the main panel's
// button, 23:00 of that date offers nothing, and the date after claims day 2; the preferences
// and the analytics sinks hold both claims.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/PreferenceStore.h"
#include "support/Devtools.h"
#include "support/RunGame.h"
#include "support/ScratchDir.h"

namespace {

// The daily-bonus service's fields in a scene dump.
nlohmann::json DailyBonusesFields(const std::string& dumpPath) {
    std::ifstream in(dumpPath);
    const nlohmann::json dump = nlohmann::json::parse(in);
    for (const auto& object : dump["objects"])
        for (const auto& component : object["components"])
            if (component["type"] == "DailyBonusesService") return component["fields"];
    return nullptr;
}

// The game's children run in this zone; the test's own zone is put back afterwards.
class ChildTimeZone {
public:
    explicit ChildTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) _old = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ChildTimeZone() {
        if (_old) ::setenv("TZ", _old->c_str(), 1);
        else ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::optional<std::string> _old;
};

TEST(DailyBonusesRunTest, AFirstStartOffersNothingThatDayAndTheNextDateHasDayOneDue) {
    WOOLVANE_NEEDS_DEVTOOLS();
    ChildTimeZone zone("Europe/Berlin");
    ScratchDir dir;
    auto first = TestSupport::RunGame({"--headless", "--scene", "sandbox", "--data-dir", dir / "data", "--seconds", "1",
                                       "--clock", "2026-05-12T10:00:00", "--dump-scene", dir / "first.json"});
    ASSERT_EQ(first.exitCode, 0) << first.stderrText;
    const nlohmann::json atFirst = DailyBonusesFields(dir / "first.json");
    ASSERT_TRUE(atFirst.is_object()) << "no daily-bonus service in the scene";
    EXPECT_EQ(atFirst["IsCurrentDayBonusClaimed"], true);
    EXPECT_EQ(atFirst["CurrentActiveBonusDay"], 0);
    EXPECT_EQ(atFirst["PreviouslyClaimedDayNumber"], 0);
    EXPECT_EQ(atFirst["PreviousBonusClaimTimestamp"], 1778558400) << "06:00 CEST on 12 May 2026";
    EXPECT_EQ(atFirst["LastDayBonuses"]["Bonuses"].size(), 3u);

    auto next = TestSupport::RunGame({"--headless", "--scene", "sandbox", "--data-dir", dir / "data", "--seconds", "1",
                                      "--clock", "2026-05-13T07:00:00", "--dump-scene", dir / "next.json"});
    ASSERT_EQ(next.exitCode, 0) << next.stderrText;
    const nlohmann::json atNext = DailyBonusesFields(dir / "next.json");
    ASSERT_TRUE(atNext.is_object());
    EXPECT_EQ(atNext["IsCurrentDayBonusClaimed"], false);
    EXPECT_EQ(atNext["CurrentActiveBonusDay"], 1);
    EXPECT_EQ(atNext["PreviousBonusClaimTimestamp"], 1778558400) << "the stored record is kept";
    EXPECT_EQ(atNext["LastDayBonuses"], atFirst["LastDayBonuses"]) << "the cycle's last day stays drawn";
}

// What one start of the game shows and leaves behind.
struct Start {
    nlohmann::json panel;             // the daily-bonus panel's fields when the run ends (null: never built)
    bool badge = false;               // the main panel's badge at the end
    std::vector<std::string> panels;  // the panels opened, in order, but the empty one
};

constexpr const char* MainPanelButton = "Main/UI/MainPanel/SafeArea/DailyBonusButton/Button";
constexpr const char* ClaimButton = "Main/UI/DailyBonusesPanel/Content/Card/ClaimButton";

nlohmann::json Fields(const nlohmann::json& dump, const std::string& path, const std::string& type) {
    for (const auto& object : dump["objects"])
        if (object["path"] == path)
            for (const auto& component : object["components"])
                if (component["type"] == type) return component["fields"];
    return nullptr;
}

// A start at that local time: the daily-bonus button is tapped at 2 s, the claim button (when
// asked) at 3 s, and the run ends at 6 s.
Start RunAt(const ScratchDir& dir, const std::string& clock, bool claim) {
    const std::string name = clock.substr(0, 13);
    std::ofstream(dir / (name + ".txt")) << "2.0 tap-object " << MainPanelButton << "\n"
                                         << (claim ? std::string("3.0 tap-object ") + ClaimButton + "\n" : "");
    auto run = TestSupport::RunGame({"--headless", "--data-dir", dir / "data", "--seconds", "6", "--clock", clock,
                                     "--input-script", dir / (name + ".txt"), "--trace-messages",
                                     dir / (name + ".jsonl"), "--dump-scene", dir / (name + ".json")});
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    Start start;
    std::ifstream in(dir / (name + ".json"));
    const nlohmann::json dump = nlohmann::json::parse(in);
    start.panel = Fields(dump, "Main/UI/DailyBonusesPanel/Content", "UIWidgetDailyBonusesPanel");
    const nlohmann::json badge =
        Fields(dump, "Main/UI/MainPanel/SafeArea/DailyBonusButton", "UIWidgetAvailableDailyBonusNotification");
    start.badge = badge.is_object() && badge["IndicatorShown"] == true;
    for (const auto& line : TestSupport::ReadTrace(dir / (name + ".jsonl")))
        if (line["type"] == "PanelOpened" && line["fields"]["Name"] != "EmptyPanel" &&
            line["fields"]["Name"] != "LoadingPanel")
            start.panels.push_back(line["fields"]["Name"]);
    return start;
}

std::vector<nlohmann::json> SinkEvents(const ScratchDir& dir, const char* sink, const char* name) {
    std::vector<nlohmann::json> events;
    std::ifstream in(dir / (std::string("data/sinks/") + sink));
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        const nlohmann::json call = nlohmann::json::parse(line);
        if (call.value("event", "") == name) events.push_back(call["params"]);
    }
    return events;
}

TEST(DailyBonusesRunTest, DayOneIsClaimedTheNextMorningAndDayTwoTheDateAfterFromTheMainPanel) {
    ChildTimeZone zone("Europe/Berlin");
    ScratchDir dir;
    Engine::Files::SetDataDir(dir / "data");  // stored progress: past the tutorial, privacy accepted
    Engine::PreferenceStore::SetInt("Level", 3);
    Engine::PreferenceStore::SetInt("TarvixGDPR", 1);
    Engine::PreferenceStore::SetInt("HardCurrency", 0);
    Engine::PreferenceStore::SetInt("RollbacksCount", 5);
    Engine::PreferenceStore::Reset();
    Engine::Files::SetDataDir("");

    const Start first = RunAt(dir, "2026-05-12T10:00:00", false);
    EXPECT_FALSE(first.badge) << "a first start counts as claimed today";
    EXPECT_EQ(first.panels, (std::vector<std::string>{"MainPanel", "DailyBonusesPanel"}));
    ASSERT_TRUE(first.panel.is_object());
    EXPECT_EQ(first.panel["ClaimInteractable"], false);

    const Start morning = RunAt(dir, "2026-05-13T07:00:00", true);
    EXPECT_EQ(morning.panels, (std::vector<std::string>{"MainPanel", "DailyBonusesPanel", "MainPanel"}))
        << "claimed, the effect leads back to the main panel";
    EXPECT_FALSE(morning.badge);

    const Start night = RunAt(dir, "2026-05-13T23:00:00", true);
    EXPECT_FALSE(night.badge);
    ASSERT_TRUE(night.panel.is_object());
    EXPECT_EQ(night.panel["ClaimInteractable"], false) << "claimed today already";
    EXPECT_EQ(night.panels, (std::vector<std::string>{"MainPanel", "DailyBonusesPanel"}));

    const Start next = RunAt(dir, "2026-05-14T08:00:00", true);
    EXPECT_EQ(next.panels, (std::vector<std::string>{"MainPanel", "DailyBonusesPanel", "MainPanel"}));

    Engine::Files::SetDataDir(dir / "data");
    const nlohmann::json record = nlohmann::json::parse(Engine::PreferenceStore::GetString("DailyBonuses"));
    const int coins = Engine::PreferenceStore::GetInt("HardCurrency");
    const int undo = Engine::PreferenceStore::GetInt("RollbacksCount");
    Engine::PreferenceStore::Reset();
    Engine::Files::SetDataDir("");
    EXPECT_EQ(record["PreviouslyClaimedDayNumber"], 2);
    EXPECT_EQ(record["PreviousBonusClaimTimestamp"], 1778731200) << "06:00 CEST on 14 May 2026";
    EXPECT_EQ(coins, 50) << "day 1's coins";
    EXPECT_EQ(undo, 5 + 2) << "day 2's undo moves";

    const auto claims = SinkEvents(dir, "appmetrica.jsonl", "claim_daily_bonus");
    ASSERT_EQ(claims.size(), 2u);
    EXPECT_EQ(claims[0]["day_id"], 1);
    EXPECT_EQ(claims[1]["day_id"], 2);
    const auto bonuses = SinkEvents(dir, "veltrics.jsonl", "daily_bonus_get");
    ASSERT_EQ(bonuses.size(), 2u);
    EXPECT_EQ(bonuses[0]["bonus_day"], 1);
    EXPECT_EQ(bonuses[1]["bonus_day"], 2);
}

}  // namespace
