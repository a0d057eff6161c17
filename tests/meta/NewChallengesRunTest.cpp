// The game binary run headless through the game's own start, with stored progress at level index
// 12, the remote new mode "new_challenge" and the local wall clock set: the main panel's ladder
// button opens the ladder, the first rung is begun and left, which stores the lock as local time
// with its offset and shows the countdown with its skip; a start 601 s later on the clock finds
// the rung free, plays it again and wins it: the ladder moves up, the leader points grow, and the
// win panel shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/PreferenceStore.h"
#include "support/EnvVar.h"
#include "support/RunGame.h"
#include "support/ScratchDir.h"

namespace {

using TestSupport::ReadTrace;

// Defined before the script that uses it: constants of one file are initialised in the order they
// are written.
const std::string Cell0 = "Main/UI/NewChallengesPanel/Content/Card/Pages/Content/Page_0/Cell_0/ContentActive/";
// Each script line is a time in seconds, a command and an object path. Both runs begin with these
// two taps, and each adds its own from 4.0 s on.
const std::string OpenLadderAndPlay =
    "1.0 tap-object Main/UI/MainPanel/SafeArea/NewChallengesButton/Button\n"
    "2.0 tap-object " + Cell0 + "ContentActiveAvailable/PlayButton\n";

// Prepares the folder for a game that runs as its own process and learns of these values only
// through its data directory. They have to be on disk when this returns, and this process's store
// must no longer point there.
void Store(const ScratchDir& dir) {
    Engine::Files::SetDataDir(dir / "data");
    Engine::PreferenceStore::SetInt("Level", 12);
    Engine::PreferenceStore::SetInt("TarvixGDPR", 1);
    Engine::PreferenceStore::SetInt("LeaderPoints", 30);
    Engine::PreferenceStore::Reset();
    Engine::Files::SetDataDir("");
    std::filesystem::create_directories(dir / "data/platform");
    std::ofstream(dir / "data/platform/firebase-remote-config.json") << R"({"new_mode": "new_challenge"})";
    std::ofstream(dir / "data/platform/mediation.json") << R"({"rewarded": {"close": "success", "fully_watched": true}})";
}

// Reads one value the game has left behind. The fallback comes back for a key that was not stored,
// so most checks pass one that differs from the value they expect.
template <class T>
T Stored(const ScratchDir& dir, const std::string& key, T fallback) {
    Engine::Files::SetDataDir(dir / "data");
    T value;
    // The two getters return different types, so the branch is chosen at compile time; any type
    // but a string is read as an integer.
    if constexpr (std::is_same_v<T, std::string>) value = Engine::PreferenceStore::GetString(key, fallback);
    else value = Engine::PreferenceStore::GetInt(key, fallback);
    // The store is let go after each reading, because the second run of the game changes the same
    // files between two calls.
    Engine::PreferenceStore::Reset();
    Engine::Files::SetDataDir("");
    return value;
}

// The panels shown, with their times, in the order of the trace. Messages about a panel being
// hidden are passed over.
std::vector<std::pair<int, double>> PanelsShown(const std::string& trace) {
    std::vector<std::pair<int, double>> panels;
    for (const auto& line : ReadTrace(trace))
        if (line["type"] == "PanelOpened" && line["fields"]["Shown"] == true) {
            const int id = line["fields"]["PanelId"];
            // Panel 1 is dropped here, so the sequences expected below do not mention it.
            if (id != 1) panels.emplace_back(id, line["time"].get<double>());
        }
    return panels;
}

// Drops the times, so that a whole sequence is compared at once, repeats included.
std::vector<int> Ids(const std::vector<std::pair<int, double>>& panels) {
    std::vector<int> ids;
    for (const auto& p : panels) ids.push_back(p.first);
    return ids;
}

// The object of that path in a --dump-scene file, or null.
nlohmann::json ObjectIn(const std::string& dumpPath, const std::string& path) {
    std::ifstream file(dumpPath);
    const nlohmann::json dump = nlohmann::json::parse(file);
    for (const auto& object : dump["objects"])
        if (object["path"] == path) return object;
    // Reading a flag or the components of this null throws a json type error, so an object missing
    // from the dump fails the test instead of passing for an inactive one.
    return nullptr;
}

std::string TextOf(const nlohmann::json& object) {
    for (const auto& component : object["components"])
        if (component["type"] == "Text") return component["fields"]["text"];
    return "";
}

TEST(NewChallengesRunTest, ALeftRungLocksTheLadderWithACountdownAndIsPlayedAndWonOnceTheLockHasEnded) {
    // In this notation CET-1 is one hour ahead of UTC, and summer time starts in March, so January
    // has +01:00. It is set before the game starts, which takes it over with the environment.
    const EnvVar tz("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    ScratchDir dir;
    Store(dir);

    std::ofstream(dir / "leave.txt") << OpenLadderAndPlay +
                                            "4.0 tap-object Main/UI/GameNewChallengePanel/Content/SafeArea/TopBar/ExitButton\n";
    // The run ends 1.5 s after the exit tap, so the dumped ladder shows a countdown that has only
    // just left its ten minutes.
    auto leave = TestSupport::RunGame({"--headless", "--window", "540x960", "--data-dir", dir / "data", "--seconds", "5.5",
                                       "--clock", "2027-01-05T10:00:00", "--input-script", dir / "leave.txt",
                                       "--trace-messages", dir / "t1.jsonl", "--dump-scene", dir / "d1.json"});
    ASSERT_EQ(leave.exitCode, 0) << leave.stderrText;
    // The ladder is 17 and the challenge's game panel 18: leaving the rung leads back to 17.
    EXPECT_EQ(Ids(PanelsShown(dir / "t1.jsonl")), (std::vector<int>{3, 7, 17, 18, 17})) << leave.stderrText;
    const std::string lockEnd = Stored<std::string>(dir, "NewChallengesNextActiveTime", "");
    // The exit at 4 s plus 600 s gives 10:10:04. The 21 characters are the opening quote, the 19
    // of date and time, and the dot; the fraction behind it depends on the frame and is not
    // compared.
    EXPECT_EQ(lockEnd.substr(0, 21), "\"2027-01-05T10:10:04.") << lockEnd;
    // Guards the next line: with fewer than seven characters the unsigned subtraction would wrap
    // and substr would throw. The seven are the offset and the closing quote.
    ASSERT_GE(lockEnd.size(), 7u);
    EXPECT_EQ(lockEnd.substr(lockEnd.size() - 7), "+01:00\"") << "the local offset in January";
    EXPECT_EQ(Stored<int>(dir, "NewChallengesHasNotSeenIndicator", -1), 1);
    EXPECT_EQ(Stored<int>(dir, "NewChallengesActiveLevel", 0), 0);
    const nlohmann::json timer = ObjectIn(dir / "d1.json", Cell0 + "ContentActiveTimer");
    ASSERT_FALSE(timer.is_null());
    EXPECT_TRUE(timer["active"].get<bool>());
    EXPECT_EQ(TextOf(ObjectIn(dir / "d1.json", Cell0 + "ContentActiveTimer/Timer")), "09:59");
    EXPECT_TRUE(ObjectIn(dir / "d1.json", Cell0 + "ContentActiveTimer/SkipButton")["active"].get<bool>());
    EXPECT_FALSE(ObjectIn(dir / "d1.json", Cell0 + "ContentActiveAvailable")["active"].get<bool>());

    // 601 s after the exit: the rung is free, is played again, and won by its shortest win.
    std::string script = OpenLadderAndPlay;
    double t = 4.0;
    // Twelve moves as pairs of source and target manikin. Each takes two taps 0.2 s apart, one
    // move a second, so the last falls at 15.0 and 15.2 s and the 26 s of the run leave time for
    // the win panel.
    for (auto [from, to] : std::vector<std::pair<int, int>>{{0, 4}, {0, 5}, {1, 5}, {1, 4}, {0, 1}, {2, 0}, {2, 4}, {1, 2},
                                                            {3, 4}, {3, 0}, {3, 5}, {2, 3}}) {
        script += std::to_string(t) + " tap-object Main/Manikins/Manikin_" + std::to_string(from) + "\n";
        script += std::to_string(t + 0.2) + " tap-object Main/Manikins/Manikin_" + std::to_string(to) + "\n";
        t += 1.0;
    }
    std::ofstream(dir / "win.txt") << script;
    // The same data folder, with the clock at 10:10:05: the lock stored by the first run ended
    // within the second before, so the play button is there for the tap at 2.0 s.
    auto win = TestSupport::RunGame({"--headless", "--window", "540x960", "--data-dir", dir / "data", "--seconds", "26",
                                     "--clock", "2027-01-05T10:10:05", "--input-script", dir / "win.txt",
                                     "--trace-messages", dir / "t2.jsonl"});
    ASSERT_EQ(win.exitCode, 0) << win.stderrText;
    // The same way as in the first run up to the game panel, then the win panel, 19, where leaving
    // led back to 17.
    EXPECT_EQ(Ids(PanelsShown(dir / "t2.jsonl")), (std::vector<int>{3, 7, 17, 18, 19})) << win.stderrText;
    EXPECT_EQ(Stored<int>(dir, "NewChallengesActiveLevel", -1), 1);
    EXPECT_EQ(Stored<int>(dir, "LeaderPoints", -1), 30 + 4 * 2) << "four colours, two points each";
    EXPECT_EQ(Stored<int>(dir, "NewChallengesHasNotSeenIndicator", -1), 0) << "the ladder was looked at";
    const std::string cleared = Stored<std::string>(dir, "NewChallengesNextActiveTime", "");
    EXPECT_EQ(cleared.substr(cleared.size() - 7), "+01:00\"") << "the win leaves no lock: its end is now";
}

}  // namespace
