// The daily bonus in the game run headless on a set wall clock (the sandbox scene, whose services
// are the main scene's), in a zone with daylight saving: a first start at 10:00 stores 06:00 of
// that date and offers nothing that day; a start at 07:00 of the next date in the same data
// folder has day 1 due from the stored record.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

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

}  // namespace
