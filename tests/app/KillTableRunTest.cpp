// The game binary killed at every tenth of a second of a reward's way, then started again: the
// preferences after the second start must be those of a run that was never killed (everything
// paid once), or, for a kill before the grant, those from before it with the level still there to
// be won (nothing lost). Compared are the progress, coins, ropes, leader points, undo steps, the
// rope skins unlocked and selected, and the daily bonus's claimed day.
//
// - a won level (index 10: an object filling on the win panel, then the leaderboard win panel,
//   which pays the level's coins and ropes, and "No, thanks" to the multiplier);
// - a key level (index 12): the key chest's found key opens a chest, then "lose it";
// - the rewarded multiplier of the leaderboard win panel (a video that rewards after a second);
// - the daily claim of day 3 from the main panel (the second start claims again when it can);
// - an undo in a level: the spent step and the level it took back are kept together;
// - a won challenge (the first, at progress 12) and its win panel's extra coins for a video: the win
//   is kept, and its coins are paid once, by the panel or at the regular rate by the next start.
// - a won rung of the new-challenge ladder (the first) and its win panel's ten times the points for
//   a video: the rung and its points are kept together, the video's points added once.
// - a rope won by the store's random unlock: the coins charged and the rope unlocked together.
//
// Every data folder starts at the level to win (a saved level two moves from its end), so each
// run is short; the kills run side by side. Under the sanitizers six kills a window are sampled,
// its first and last tenth among them (a start there costs some twenty times as much).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/PreferenceStore.h"
#include "support/RunGame.h"
#include "support/ScratchDir.h"

namespace {

// Kills per window under the sanitizers, spread evenly from its first tenth to its last.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
constexpr int SampledKills = 6;
#else
constexpr bool Sanitized = false;
constexpr int SampledKills = 0;  // every tenth
#endif
// A long window is killed in parts, each a test of its own (with its own reference runs), so
// that each stays well within the test time-out.
constexpr int PartsOf(int releaseParts) { return Sanitized ? std::min(releaseParts, 3) : releaseParts; }

const char* TwoPairs = R"({"Manikins":[[1,1,0,0],[1,1,0,0],[0,0,0,0],[0,0,0,0]]})";
const std::string Multiplier = "Main/UI/WinLeaderboardPanel/SafeArea/Card/Multiplier/";
const std::string ChestCard = "Main/UI/KeyChestPanel/Content/Window/Card/";

// Play (the main panel's button) and win the saved level.
const std::string PlayAndWin = "1.0 tap-object Main/UI/MainPanel/SafeArea/PlayButton\n"
                               "4.0 tap-object Main/Manikins/Manikin_0\n"
                               "4.2 tap-object Main/Manikins/Manikin_2\n"
                               "5.6 tap-object Main/Manikins/Manikin_1\n"
                               "5.8 tap-object Main/Manikins/Manikin_2\n";

struct Stored {
    int level = 0, coins = 0, ropes = 0, points = 0, undo = 0, ropeSkin = 0, unlockedRopes = 0, dailyDay = 0;
    int savedUndoUsed = 0;  // the undo steps used in the saved unfinished level
    bool savedLevel = false;
    bool challengeCompleted = false;  // the first challenge's record says it was won
    int ladderRung = 0;               // the new-challenge ladder's active rung
    bool operator==(const Stored&) const = default;
    // The saved unfinished level is not compared: a won level has none, a level not yet won has.
    bool SameRewards(const Stored& o) const {
        Stored a = *this, b = o;
        a.savedLevel = b.savedLevel = false;
        return a == b;
    }
    std::string Text() const {
        std::ostringstream out;
        out << "Level " << level << ", coins " << coins << ", ropes " << ropes << ", points " << points << ", undo "
            << undo << " (" << savedUndoUsed << " used in the saved level), rope skin " << ropeSkin << " (" << unlockedRopes << " unlocked), daily day " << dailyDay
            << (savedLevel ? ", a saved level" : "") << (challengeCompleted ? ", challenge 0 won" : "")
            << ", ladder rung " << ladderRung;
        return out.str();
    }
};

Stored ReadStored(const std::string& dataDir) {
    Engine::Files::SetDataDir(dataDir);
    using Engine::PreferenceStore;
    Stored s;
    s.level = PreferenceStore::GetInt("Level");
    s.coins = PreferenceStore::GetInt("HardCurrency");
    s.ropes = PreferenceStore::GetInt("CurrencyRopes");
    s.points = PreferenceStore::GetInt("LeaderPoints");
    s.undo = PreferenceStore::GetInt("RollbacksCount", 5);
    s.ropeSkin = PreferenceStore::GetInt("RopeSkin");
    for (int i = 0; i < 9; ++i) s.unlockedRopes += PreferenceStore::GetInt("StoreRope" + std::to_string(i) + "Locked", 1) == 0;
    const std::string daily = PreferenceStore::GetString("DailyBonuses");
    if (!daily.empty()) s.dailyDay = nlohmann::json::parse(daily).value("PreviouslyClaimedDayNumber", 0);
    s.savedLevel = !PreferenceStore::GetString("CachedLevelConfig").empty();
    const std::string undo = PreferenceStore::GetString("CachedStepRollbackState");
    if (!undo.empty()) s.savedUndoUsed = nlohmann::json::parse(undo).value("UsedRollbacksCount", 0);
    s.challengeCompleted = PreferenceStore::GetString("EnteredChallenges").find(R"({"Index":0,"IsCompleted":true})") !=
                           std::string::npos;
    s.ladderRung = PreferenceStore::GetInt("NewChallengesActiveLevel");
    PreferenceStore::Reset();
    Engine::Files::SetDataDir("");
    return s;
}

struct Scenario {
    std::vector<std::pair<std::string, int>> ints;
    std::vector<std::pair<std::string, std::string>> texts;
    std::string remoteConfig = "{}";
    std::string script;          // the player's way through the reward
    std::string restartScript;   // what the second start does (may be empty)
    std::vector<std::string> clock;  // extra flags for both starts
    double seconds = 0;          // the first start's length when not killed
    double restartSeconds = 1.5;
    double killFrom = 0, killTo = 0;  // the window, in seconds of game time
    int part = 0, parts = 1;          // the part of the window this test kills
};

void Seed(const Scenario& scenario, const std::string& dataDir) {
    Engine::Files::SetDataDir(dataDir);
    for (const auto& [key, value] : scenario.ints) Engine::PreferenceStore::SetInt(key, value);
    for (const auto& [key, value] : scenario.texts) Engine::PreferenceStore::SetString(key, value);
    Engine::PreferenceStore::Reset();
    Engine::Files::SetDataDir("");
    std::filesystem::create_directories(dataDir + "/platform");
    std::ofstream(dataDir + "/platform/firebase-remote-config.json") << scenario.remoteConfig;
}

struct Outcome {
    double killAt = -1;  // -1: not killed
    int firstExit = -1;
    int restartExit = -1;
    std::string restartLog;
    std::string errors;
    Stored stored;
};

// One first start (killed at killAt unless -1) and the second start, in a folder of its own.
// The folder must be seeded (Seed, on the test's own thread: its preference store is one).
Outcome RunOnce(const Scenario& scenario, const std::string& folder, double killAt) {
    Outcome outcome;
    outcome.killAt = killAt;
    const std::string data = folder + "/data";
    std::string script = scenario.script;
    if (killAt >= 0) {
        std::ostringstream kill;
        kill << killAt << " kill\n";
        // Lines in time order: the kill goes before the first later line.
        std::istringstream lines(scenario.script);
        std::string merged, line;
        bool placed = false;
        while (std::getline(lines, line)) {
            if (!placed && std::stod(line) > killAt) {
                merged += kill.str();
                placed = true;
            }
            merged += line + "\n";
        }
        if (!placed) merged += kill.str();
        script = merged;
    }
    std::ofstream(folder + "/first.txt") << script;
    std::vector<std::string> first = {"--headless", "--data-dir", data, "--seed", "7", "--seconds",
                                      std::to_string(killAt >= 0 ? killAt + 1.0 : scenario.seconds), "--input-script",
                                      folder + "/first.txt"};
    first.insert(first.end(), scenario.clock.begin(), scenario.clock.end());
    const TestSupport::GameRun run = TestSupport::RunGame(first);
    outcome.firstExit = run.exitCode;
    if (run.exitCode != (killAt >= 0 ? 137 : 0)) outcome.errors += run.stderrText;

    std::ofstream(folder + "/restart.txt") << scenario.restartScript;
    std::vector<std::string> restart = {"--headless", "--data-dir", data, "--seed", "7", "--seconds",
                                        std::to_string(scenario.restartSeconds), "--input-script",
                                        folder + "/restart.txt", "--log", folder + "/restart.log"};
    restart.insert(restart.end(), scenario.clock.begin(), scenario.clock.end());
    const TestSupport::GameRun again = TestSupport::RunGame(restart);
    outcome.restartExit = again.exitCode;
    if (again.exitCode != 0) outcome.errors += again.stderrText;
    std::ifstream log(folder + "/restart.log");
    std::stringstream text;
    text << log.rdbuf();
    outcome.restartLog = text.str();
    return outcome;
}

// The reference runs (never killed; with none of the scenario's script) and every kill, side by side.
struct Table {
    Outcome untouched;  // the second start alone: the state before the reward
    Outcome reference;  // the whole way, then the second start
    std::vector<Outcome> kills;
};

Table RunTable(const Scenario& scenario, const ScratchDir& dir) {
    std::vector<double> times;
    const int from = static_cast<int>(scenario.killFrom * 10 + 0.5), to = static_cast<int>(scenario.killTo * 10 + 0.5);
    const int step = SampledKills > 1 ? std::max(1, (to - from) / (SampledKills - 1)) : 1;
    for (int tenth = from; tenth <= to; tenth += step) times.push_back(tenth / 10.0);
    if ((to - from) % step != 0) times.push_back(to / 10.0);
    const size_t n = times.size();
    times = std::vector<double>(times.begin() + static_cast<long>(n * scenario.part / scenario.parts),
                                times.begin() + static_cast<long>(n * (scenario.part + 1) / scenario.parts));

    Scenario untouched = scenario;
    untouched.script.clear();
    untouched.seconds = 0.5;
    auto folder = [&](size_t i) {
        return i == 0 ? dir / "untouched" : i == 1 ? dir / "reference" : dir / ("kill" + std::to_string(i - 2));
    };
    std::vector<std::function<Outcome()>> jobs;
    jobs.push_back([&] { return RunOnce(untouched, folder(0), -1); });
    jobs.push_back([&] { return RunOnce(scenario, folder(1), -1); });
    for (size_t i = 0; i < times.size(); ++i)
        jobs.push_back([&, i] { return RunOnce(scenario, folder(i + 2), times[i]); });
    for (size_t i = 0; i < jobs.size(); ++i) Seed(scenario, folder(i) + "/data");

    std::vector<Outcome> outcomes(jobs.size());
    std::atomic<size_t> next{0};
    const unsigned workers = std::clamp(std::thread::hardware_concurrency() / 2, 2u, 4u);
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; ++w)
        pool.emplace_back([&] {
            for (size_t i; (i = next.fetch_add(1)) < jobs.size();) outcomes[i] = jobs[i]();
        });
    for (std::thread& t : pool) t.join();
    // The preferences are read here, one folder at a time.
    for (size_t i = 0; i < outcomes.size(); ++i) outcomes[i].stored = ReadStored(folder(i) + "/data");

    Table table;
    table.untouched = outcomes[0];
    table.reference = outcomes[1];
    table.kills.assign(outcomes.begin() + 2, outcomes.end());
    return table;
}

// Every kill leaves either the state before the grant (with the level still to be won when
// mustStayWinnable) or the reference state; once a kill leaves the reference, every later one
// does; the window holds both (its first part begins before the grant, its last ends after it).
// Returns the number of second starts that paid a pending reward.
int ExpectEachKillPaysOnceOrNotYet(const Table& table, const Scenario& scenario, bool mustStayWinnable) {
    EXPECT_TRUE(table.untouched.errors.empty()) << table.untouched.errors;
    EXPECT_TRUE(table.reference.errors.empty()) << table.reference.errors;
    const Stored& before = table.untouched.stored;
    const Stored& after = table.reference.stored;
    EXPECT_FALSE(before.SameRewards(after)) << "the way pays nothing: " << after.Text();
    bool paid = false;
    int paidAtStart = 0;
    for (const Outcome& kill : table.kills) {
        SCOPED_TRACE("killed at " + std::to_string(kill.killAt) + " s");
        EXPECT_EQ(kill.firstExit, 137) << kill.errors;
        EXPECT_EQ(kill.restartExit, 0) << kill.errors;
        const bool isAfter = kill.stored.SameRewards(after);
        const bool isBefore = kill.stored.SameRewards(before);
        EXPECT_TRUE(isAfter || isBefore) << kill.stored.Text() << "\n  before: " << before.Text()
                                         << "\n  after:  " << after.Text();
        if (isBefore && !isAfter) {
            EXPECT_FALSE(paid) << "a later kill lost what an earlier one kept: " << kill.stored.Text();
            if (mustStayWinnable) {
                EXPECT_TRUE(kill.stored.savedLevel) << "the level to win is gone";
            }
        }
        paid = paid || isAfter;
        paidAtStart += kill.restartLog.find("paid at start") != std::string::npos;
    }
    if (table.kills.empty()) return paidAtStart;
    if (scenario.part == 0) {
        EXPECT_TRUE(table.kills.front().stored.SameRewards(before)) << "the window begins after the grant";
    }
    if (scenario.part == scenario.parts - 1) {
        EXPECT_TRUE(table.kills.back().stored.SameRewards(after)) << "the window ends before the grant";
    }
    return paidAtStart;
}

Scenario WonLevel(int levelIndex) {
    Scenario s;
    s.ints = {{"Level", levelIndex}, {"TarvixGDPR", 1}};
    s.texts = {{"CachedLevelConfig", TwoPairs}};
    return s;
}

class KillTableWonLevelTest : public ::testing::TestWithParam<int> {};

TEST_P(KillTableWonLevelTest, PaysItsPointsCoinsAndRopesOnceWhereverItIsKilled) {
    ScratchDir dir;
    Scenario s = WonLevel(10);
    s.part = GetParam();
    s.parts = PartsOf(6);
    // Won at about 6.6 s; the win panel from 10 s, the leaderboard win panel from 12.2 s (it pays
    // at 12.6 s), its multiplier declined at 16 s, the main panel at 16.4 s.
    s.script = PlayAndWin + "16.0 tap-object " + Multiplier + "Buttons/SkipButton\n";
    s.seconds = 17.5;
    s.killFrom = 6.2;
    s.killTo = 16.6;
    const Table table = RunTable(s, dir);
    EXPECT_EQ(table.reference.stored.level, 11);
    EXPECT_EQ(table.reference.stored.points, 35);
    EXPECT_GT(table.reference.stored.coins, 0);
    EXPECT_GT(table.reference.stored.ropes, 0);
    const int paidAtStart = ExpectEachKillPaysOnceOrNotYet(table, s, true);
    // The first part holds kills between the win and the panel's payment.
    if (s.part == 0) {
        EXPECT_GT(paidAtStart, 0) << "no second start found a pending reward";
    }
}

INSTANTIATE_TEST_SUITE_P(KillTableRunTest, KillTableWonLevelTest, ::testing::Range(0, PartsOf(6)));

class KillTableKeyChestTest : public ::testing::TestWithParam<int> {};

TEST_P(KillTableKeyChestTest, PaysItsPrizeOnceWhereverItIsKilled) {
    ScratchDir dir;
    Scenario s = WonLevel(12);
    s.part = GetParam();
    s.parts = PartsOf(4);
    s.remoteConfig = R"({"prize_panel_on": true})";
    // Won at about 6.6 s; the key-chest panel from about 9.5 s, a chest at 10 s, "lose it" at 13 s.
    s.script = PlayAndWin + "10.0 tap-object " + ChestCard + "Chests/Chest_1/Root/Body\n" + "13.0 tap-object " +
               ChestCard + "ContainerGetKey/LoseItButton\n";
    s.seconds = 14;
    s.killFrom = 6.2;
    s.killTo = 13.6;
    const Table table = RunTable(s, dir);
    EXPECT_EQ(table.reference.stored.level, 13);
    ExpectEachKillPaysOnceOrNotYet(table, s, true);
    // A kill between the win and the chest (the first part) leaves the found key's prize to the
    // second start.
    const bool chestPaidAtStart = std::any_of(table.kills.begin(), table.kills.end(), [](const Outcome& kill) {
        return kill.restartLog.find("a key chest's") != std::string::npos;
    });
    if (s.part == 0) {
        EXPECT_TRUE(chestPaidAtStart);
    }
}

INSTANTIATE_TEST_SUITE_P(KillTableRunTest, KillTableKeyChestTest, ::testing::Range(0, PartsOf(4)));

class KillTableMultiplierTest : public ::testing::TestWithParam<int> {};

TEST_P(KillTableMultiplierTest, PaysAllThreeOnceOrNothingWhereverItIsKilled) {
    ScratchDir dir;
    Scenario s = WonLevel(10);
    s.part = GetParam();
    s.parts = PartsOf(2);
    // The video from 16 s rewards at 17 s; the three differences are granted then.
    s.script = PlayAndWin + "16.0 tap-object " + Multiplier + "Buttons/MultiplyButton\n" + "20.0 tap-object " +
               Multiplier + "ContinueButton\n";
    s.seconds = 21;
    s.killFrom = 15.8;
    s.killTo = 18.0;
    Table table = RunTable(s, dir);
    // Before the multiplier: the level's prize paid once (every kill in the window is past its
    // payment), as a run that declines the multiplier leaves it.
    Scenario declined = s;
    declined.script = PlayAndWin + "16.0 tap-object " + Multiplier + "Buttons/SkipButton\n";
    Seed(declined, dir / "declined/data");
    table.untouched = RunOnce(declined, dir / "declined", -1);
    table.untouched.stored = ReadStored(dir / "declined/data");
    EXPECT_EQ(table.untouched.stored.points, 35);
    EXPECT_EQ(table.reference.stored.points, 70) << table.reference.stored.Text();
    ExpectEachKillPaysOnceOrNotYet(table, s, false);
}

INSTANTIATE_TEST_SUITE_P(KillTableRunTest, KillTableMultiplierTest, ::testing::Range(0, PartsOf(2)));

class KillTableStoreUnlockTest : public ::testing::TestWithParam<int> {};

TEST_P(KillTableStoreUnlockTest, ChargesTheCoinsAndUnlocksTheRopeTogetherWhereverItIsKilled) {
    ScratchDir dir;
    Scenario s;
    // Exactly the flat price of a rope; the store's ropes tab, its random unlock from 2 s, the
    // rope won (unlocked and selected, the coins charged) at about 4.2 s.
    s.ints = {{"Level", 4}, {"TarvixGDPR", 1}, {"HardCurrency", 300}};
    // The first rope, owned from the start, as its first look at the store would store it.
    s.ints.insert(s.ints.end(), {{"StoreRope0", 1}, {"StoreRope0Locked", 0}, {"StoreRope0VideoAdsCount", 0}});
    s.script = "1.0 tap-object Main/UI/MainPanel/SafeArea/StoreButton\n"
               "1.5 tap-object Main/Store/SafeArea/RopesTabButton\n"
               "2.0 tap-object Main/Store/SafeArea/RopesTab/RandomUnlockButton\n";
    s.seconds = 5.5;
    s.killFrom = 1.9;
    s.killTo = 4.8;
    s.part = GetParam();
    s.parts = PartsOf(2);
    const Table table = RunTable(s, dir);
    EXPECT_EQ(table.reference.stored.coins, 0) << table.reference.stored.Text();
    EXPECT_EQ(table.reference.stored.unlockedRopes, table.untouched.stored.unlockedRopes + 1);
    ExpectEachKillPaysOnceOrNotYet(table, s, false);
}

INSTANTIATE_TEST_SUITE_P(KillTableRunTest, KillTableStoreUnlockTest, ::testing::Range(0, PartsOf(2)));

class KillTableDailyClaimTest : public ::testing::TestWithParam<int> {};

TEST_P(KillTableDailyClaimTest, PaysItsDayOnceWhereverItIsKilled) {
    const char* oldZone = std::getenv("TZ");
    const std::optional<std::string> zone = oldZone ? std::optional<std::string>(oldZone) : std::nullopt;
    ::setenv("TZ", "UTC", 1);
    ScratchDir dir;
    Scenario s;
    // Day 2 claimed the day before: day 3 (100 coins) is due this morning.
    s.ints = {{"Level", 12}, {"TarvixGDPR", 1}};
    s.texts = {{"DailyBonuses", R"({"PreviousBonusClaimTimestamp":1778565600,"PreviouslyClaimedDayNumber":2,)"
                                R"("LastDayBonuses":{"Bonuses":[{"BonusType":1,"BonusValue":250},)"
                                R"({"BonusType":2,"BonusValue":3},{"BonusType":4,"BonusValue":1}],)"
                                R"("LastDayRopeUnlockId":-1}})"}};
    s.clock = {"--clock", "2026-05-13T07:00:00"};
    s.script = "2.0 tap-object Main/UI/MainPanel/SafeArea/DailyBonusButton/Button\n"
               "3.0 tap-object Main/UI/DailyBonusesPanel/Content/Card/ClaimButton\n";
    // The second start claims again whatever the first left: it must find the day claimed or pay it.
    s.restartScript = s.script;
    s.restartSeconds = 4;
    s.seconds = 5.5;
    s.killFrom = 1.9;
    s.killTo = 5.0;
    s.part = GetParam();
    s.parts = PartsOf(2);
    const Table table = RunTable(s, dir);
    if (zone) ::setenv("TZ", zone->c_str(), 1);
    else ::unsetenv("TZ");

    EXPECT_EQ(table.reference.stored.dailyDay, 3) << table.reference.stored.Text();
    EXPECT_EQ(table.reference.stored.coins, 100);
    for (const Outcome& kill : table.kills) {
        SCOPED_TRACE("killed at " + std::to_string(kill.killAt) + " s");
        EXPECT_EQ(kill.firstExit, 137) << kill.errors;
        EXPECT_EQ(kill.stored, table.reference.stored) << kill.stored.Text();
    }
}

INSTANTIATE_TEST_SUITE_P(KillTableRunTest, KillTableDailyClaimTest, ::testing::Range(0, PartsOf(2)));

class KillTableChallengeWinTest : public ::testing::TestWithParam<int> {};

TEST_P(KillTableChallengeWinTest, KeepsTheWinAndPaysItsCoinsOnceWhereverItIsKilled) {
    ScratchDir dir;
    Scenario s;
    s.ints = {{"Level", 12}, {"TarvixGDPR", 1}, {"HardCurrency", 100}};
    s.remoteConfig = R"({"challenge_on": true, "new_mode": "old"})";
    // Challenge 0 won by its thirteen moves of its shortest win at about 16.9 s; its win panel from
    // about 20.3 s, the extra coins' video from 23 s rewarding at 24 s: 200 coins.
    s.script = "1.0 tap-object Main/UI/MainPanel/SafeArea/ChallengesButton/Button\n"
               "2.0 tap-object Main/UI/ChallengesPanel/Content/Card/Pages/Content/Page_0/Cell_0/ContentAvailable/PlayButton\n";
    double t = 4.0;
    for (auto [from, to] : std::vector<std::pair<int, int>>{{1, 4}, {0, 1}, {0, 4}, {1, 0}, {2, 4}, {3, 1}, {2, 3},
                                                            {2, 4}, {3, 2}, {3, 1}, {0, 3}, {1, 0}, {1, 2}}) {
        s.script += std::to_string(t) + " tap-object Main/Manikins/Manikin_" + std::to_string(from) + "\n" +
                    std::to_string(t + 0.2) + " tap-object Main/Manikins/Manikin_" + std::to_string(to) + "\n";
        t += 1.0;
    }
    s.script += "23.0 tap-object Main/UI/ChallengeWinPanel/Content/Card/AddCoinsButton\n";
    s.seconds = 25;
    s.killFrom = 16.6;
    s.killTo = 24.4;
    s.part = GetParam();
    s.parts = PartsOf(3);
    const Table table = RunTable(s, dir);
    const Stored& before = table.untouched.stored;
    const Stored& after = table.reference.stored;
    EXPECT_EQ(before.coins, 100);
    EXPECT_FALSE(before.challengeCompleted);
    EXPECT_EQ(after.coins, 300) << after.Text();
    EXPECT_TRUE(after.challengeCompleted);
    EXPECT_EQ(after.level, 12) << "a challenge leaves the main progress";

    // Before the win: nothing; after it, the win kept with the regular coins paid by the next
    // start, or the panel's 200; never a way back.
    int stage = 0, paidAtStart = 0;
    for (const Outcome& kill : table.kills) {
        SCOPED_TRACE("killed at " + std::to_string(kill.killAt) + " s");
        EXPECT_EQ(kill.firstExit, 137) << kill.errors;
        EXPECT_EQ(kill.restartExit, 0) << kill.errors;
        const int now = kill.stored.coins == 100 && !kill.stored.challengeCompleted  ? 0
                        : kill.stored.coins == 150 && kill.stored.challengeCompleted ? 1
                        : kill.stored.coins == 300 && kill.stored.challengeCompleted ? 2
                                                                                     : -1;
        EXPECT_NE(now, -1) << kill.stored.Text();
        EXPECT_GE(now, stage) << kill.stored.Text();
        if (now == 1) {
            EXPECT_NE(kill.restartLog.find("were still owed"), std::string::npos);
            ++paidAtStart;
        }
        stage = std::max(stage, now);
    }
    if (table.kills.empty()) return;
    if (s.part == 0) {
        EXPECT_EQ(table.kills.front().stored.coins, 100) << "the window begins after the win";
        EXPECT_GT(paidAtStart, 0) << "no kill fell between the win and the panel's payment";
    }
    if (s.part == s.parts - 1) {
        EXPECT_EQ(table.kills.back().stored.coins, 300) << "the window ends before the payment";
    }
}

INSTANTIATE_TEST_SUITE_P(KillTableRunTest, KillTableChallengeWinTest, ::testing::Range(0, PartsOf(3)));

class KillTableLadderWinTest : public ::testing::TestWithParam<int> {};

TEST_P(KillTableLadderWinTest, KeepsTheRungAndItsPointsTogetherAndPaysTheVideosPointsOnce) {
    ScratchDir dir;
    Scenario s;
    s.ints = {{"Level", 12}, {"TarvixGDPR", 1}, {"LeaderPoints", 30}};
    s.remoteConfig = R"({"new_mode": "new_challenge"})";
    // The first rung (four colours) won by its twelve moves at about 15.7 s; its win panel from
    // about 19.5 s, the offer from about 22.9 s, its video from 23.5 s rewarding a second later.
    s.script = "1.0 tap-object Main/UI/MainPanel/SafeArea/NewChallengesButton/Button\n"
               "2.0 tap-object Main/UI/NewChallengesPanel/Content/Card/Pages/Content/Page_0/Cell_0/ContentActive/"
               "ContentActiveAvailable/PlayButton\n";
    double t = 4.0;
    for (auto [from, to] : std::vector<std::pair<int, int>>{{0, 4}, {0, 5}, {1, 5}, {1, 4}, {0, 1}, {2, 0}, {2, 4}, {1, 2},
                                                            {3, 4}, {3, 0}, {3, 5}, {2, 3}}) {
        s.script += std::to_string(t) + " tap-object Main/Manikins/Manikin_" + std::to_string(from) + "\n" +
                    std::to_string(t + 0.2) + " tap-object Main/Manikins/Manikin_" + std::to_string(to) + "\n";
        t += 1.0;
    }
    s.script += "23.5 tap-object Main/UI/NewChallengeWinPanel/SafeArea/Card/IncreaseButton\n";
    s.clock = {"--clock", "2027-01-05T10:00:00"};
    s.seconds = 26;
    s.killFrom = 15.3;
    s.killTo = 25.0;
    s.part = GetParam();
    s.parts = PartsOf(3);
    const Table table = RunTable(s, dir);
    const Stored& before = table.untouched.stored;
    const Stored& after = table.reference.stored;
    EXPECT_EQ(before.ladderRung, 0);
    EXPECT_EQ(before.points, 30);
    EXPECT_EQ(after.ladderRung, 1) << after.Text();
    EXPECT_EQ(after.points, 30 + 80) << after.Text();

    // Before the win: nothing; after it, the rung with its eight points; after the video, its 72
    // more; never a way back.
    int stage = 0;
    for (const Outcome& kill : table.kills) {
        SCOPED_TRACE("killed at " + std::to_string(kill.killAt) + " s");
        EXPECT_EQ(kill.firstExit, 137) << kill.errors;
        const int now = kill.stored.ladderRung == 0 && kill.stored.points == 30   ? 0
                        : kill.stored.ladderRung == 1 && kill.stored.points == 38 ? 1
                        : kill.stored.ladderRung == 1 && kill.stored.points == 110 ? 2
                                                                                   : -1;
        EXPECT_NE(now, -1) << kill.stored.Text();
        EXPECT_GE(now, stage) << kill.stored.Text();
        stage = std::max(stage, now);
    }
    if (table.kills.empty()) return;
    if (s.part == 0) {
        EXPECT_EQ(table.kills.front().stored.points, 30) << "the window begins before the win";
    }
    if (s.part == s.parts - 1) {
        EXPECT_EQ(table.kills.back().stored.points, 110) << "and ends after the video";
    }
}

INSTANTIATE_TEST_SUITE_P(KillTableRunTest, KillTableLadderWinTest, ::testing::Range(0, PartsOf(3)));

TEST(KillTableRunTest, AnUndoIsKeptTogetherWithTheLevelItTookBack) {
    ScratchDir dir;
    Scenario s = WonLevel(10);
    // A move onto the empty manikin, taken back at 5.5 s.
    s.script = "1.0 tap-object Main/UI/MainPanel/SafeArea/PlayButton\n"
               "4.0 tap-object Main/Manikins/Manikin_0\n"
               "4.2 tap-object Main/Manikins/Manikin_2\n"
               "5.5 tap-object Main/UI/GamePanel/Content/SafeArea/BottomBar/RollbackButton\n";
    s.seconds = 7;
    s.killFrom = 5.3;
    s.killTo = 6.5;
    const Table table = RunTable(s, dir);
    EXPECT_EQ(table.reference.stored.undo, 4) << table.reference.stored.Text();
    EXPECT_EQ(table.reference.stored.savedUndoUsed, 1);
    ExpectEachKillPaysOnceOrNotYet(table, s, true);
    for (const Outcome& kill : table.kills) {
        // The stock and the saved level's count of used steps move together.
        EXPECT_EQ(kill.stored.undo + kill.stored.savedUndoUsed, 5) << kill.killAt << " s: " << kill.stored.Text();
        EXPECT_TRUE(kill.stored.savedLevel) << kill.killAt << " s";
    }
}

}  // namespace
