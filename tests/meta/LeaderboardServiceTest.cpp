// The local leaderboard: a small board of five users with fixed rival points (creation, order,
// leagues, the player's climb from Bronze to Silver), the sort rule, recalculation by wall-clock
// time, the points of a won level, the player-centred view, and the board's file across a
// restart, a failed save and damaged contents.
#include "meta/leaderboard/LeaderboardService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "framework/Saves.h"
#include "framework/Serializer.h"
#include "framework/ServiceLocator.h"
#include "meta/leaderboard/LeaderboardConfig.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"

namespace Woolvane::Leaderboard {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::system_clock;

// These serve both as the leagues' required points in the settings and as the points expected on
// the separator rows.
constexpr int32_t Bronze = 0, Silver = 150, Gold = 1000;

// Five users: the player and rivals at 100, 200, 300 and 400 points; Bronze 0, Silver 150, Gold 1000.
LeaderboardSettings FiveUsers() {
    // Values not set below keep their built-in defaults; the points of a won level, for example,
    // come from outside this function.
    LeaderboardSettings s = LeaderboardSettings::BuiltIn();
    LeaderboardConfig& c = s.Leaderboard;
    c.PlayerName = "LEADERBOARD_PLAYER_NAME";
    c.UsersCount = 5;
    // Four rivals spread evenly from 100 to 400 stand 100 apart, and the random addition of zero
    // keeps them exactly there. The expected lists below depend on this.
    c.UserBasePointsOnCreate = {100, 400};
    c.UserPointsRandomAdd = {0, 0};
    // The first number is the most plays a rival may get, the second the seconds that must have
    // passed. With 0 plays the short window still moves the recalculation time but changes no
    // points.
    c.RecalculateConfigShort = {0, 60};
    c.RecalculateConfigLong = {2, 3600};
    // At 99 the tests count on every play being a win; -1, used further down, is the opposite end,
    // where every play loses.
    c.RecalculateWinProbability = 99;
    c.RecalculatePointsWin = {10, 10};
    c.RecalculatePointsLose = {5, 5};
    c.LeagueConfigs = {{LeagueType::Bronze, Bronze}, {LeagueType::Silver, Silver}, {LeagueType::Gold, Gold}};
    // One rival name and one rival flag make the random choice predictable, so a created or
    // replaced rival can be compared exactly.
    s.Names = NamesConfig({"Rival"});
    s.Flags = FlagsConfig(FlagType::England, {FlagType::Japan});
    return s;
}

// A forged payload under the board's record name, for damage the writer itself never makes.
struct ForgedBoard {
    // Sharing the real record's name keeps the forgery from differing by name, so a load gets as
    // far as the payload under test.
    static constexpr std::string_view SerialName = LeaderboardData::SerialName;
    std::function<void(ObjectWriter&)> write;
    void Serialize(ObjectWriter& w) const { write(w); }
    static ForgedBoard Deserialize(ObjectReader&) { return {}; }
};

// Gives each test a loaded service that has not read or created a board yet; that happens on the
// first Receive or climb. Tests move time through _now, and a restart loses what the service holds
// in memory but keeps the board's file and the saved points.
class LeaderboardServiceTest : public Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The source reads _now through the fixture at each call, so assigning _now moves the
        // service's clock at once. The lambda is valid as long as the fixture lives.
        Engine::WallClock::SetSource([this] { return _now; });
        // A fixed seed makes the number of plays the rivals draw repeatable, which the check for a
        // gain above zero relies on.
        Engine::Random::InitState(7);
        _service = Start();
    }

    // A service as the application object loads it at start.
    LeaderboardService* Start(LeaderboardSettings settings = FiveUsers()) {
        // Settings go in before Load, so the service never runs loaded without them. Load does not
        // fetch the board: after a restart nothing is cached until Receive.
        auto* service = Engine::GameObject::Create("LeaderboardService")->AddComponent<LeaderboardService>();
        service->SetSettings(std::move(settings));
        service->Load();
        return service;
    }
    // The application ends and starts again: a new service reads the file.
    void Restart() {
        // UnLoad comes first so that the service locator stops handing out the component before it
        // is destroyed. The new service gets FiveUsers again, so settings changed by a test do not
        // outlive a restart.
        _service->UnLoad();
        Engine::GameObject::Destroy(_service->GetGameObject());
        _service = Start();
    }
    // The callback has to run before ReceiveLeaderboardData returns, since it writes to a local
    // variable that is checked right after. With both flags true the board is shown as the file
    // holds it, without rivals playing and without taking over the saved points.
    void Receive(bool ignoreRecalculation = false, bool ignorePoints = false) {
        bool called = false;
        _service->ReceiveLeaderboardData([&called] { called = true; }, ignoreRecalculation, ignorePoints);
        ASSERT_TRUE(called);
    }
    // Separator rows are included with their league's required points, so one comparison covers
    // the order of users and leagues together.
    std::vector<int32_t> Points() const {
        std::vector<int32_t> points;
        for (const auto& row : _service->CachedLeaderboardData().DataList) points.push_back(row.Points);
        return points;
    }
    // The file name is spelled out instead of taken from LeaderboardService::FileName, so the
    // existence check notices when the name on disk changes.
    std::filesystem::path FilePath() const { return _dir.Path() / std::filesystem::path("WoolvaneLeaderboard.dat"); }

    // A whole number of seconds, so the time survives the file's milliseconds without rounding and
    // can be compared for equality after a restart.
    Clock::time_point _now = Clock::time_point(1'800'000'000s);
    // Not owned: the component belongs to its game object, and Restart replaces this pointer.
    // References taken from the old service's cached data end with it.
    LeaderboardService* _service = nullptr;
};

TEST_F(LeaderboardServiceTest, ANewBoardHoldsThePlayerTheRivalsAndTheLeaguesInOrder) {
    Receive();
    const auto& list = _service->CachedLeaderboardData().DataList;
    // Five users plus one separator for each of the three leagues.
    ASSERT_EQ(list.size(), 8u);
    EXPECT_EQ(Points(), (std::vector<int32_t>{Gold, 400, 300, 200, Silver, 100, 0, Bronze}));
    EXPECT_EQ(list[0].LeagueMark, LeagueType::Gold);
    EXPECT_EQ(list[4].LeagueMark, LeagueType::Silver);
    EXPECT_EQ(list[7].LeagueMark, LeagueType::Bronze);
    EXPECT_TRUE(list[6].IsPlayer);  // 0 points stand above Bronze's separator of 0
    EXPECT_EQ(list[6].UserName, "LEADERBOARD_PLAYER_NAME");
    EXPECT_EQ(list[6].FlagType, FlagType::England);
    EXPECT_EQ(list[1].UserName, "Rival");
    EXPECT_EQ(list[1].FlagType, FlagType::Japan);
    EXPECT_EQ(_service->CachedLeaderboardData().LastRecalculationTime, _now);
    EXPECT_EQ(_service->CachedPlayerIndex(), 6);
    EXPECT_TRUE(std::filesystem::exists(FilePath()));

    std::string name;
    // The name comes back through the second argument, not in the entry. The place skips
    // separators: the player is in row 6 with Gold and Silver above, so the place is 6 - 2 = 4,
    // counted from zero.
    const UILeaderboardEntryData player = _service->CreateUILeaderboardEntryData(6, name);
    EXPECT_EQ(player, (UILeaderboardEntryData{.PlaceIndex = 4, .Points = 0, .LeagueType = LeagueType::Bronze,
                                              .IsPlayer = true, .FlagType = FlagType::England}));
    EXPECT_EQ(name, "LEADERBOARD_PLAYER_NAME");
    const UILeaderboardEntryData top = _service->CreateUILeaderboardEntryData(1, name);
    EXPECT_EQ(top.PlaceIndex, 0);
    EXPECT_EQ(top.LeagueType, LeagueType::Silver);  // 400 < Gold's 1000
    // A separator's place is its row index, 4, although just three users stand above it; only user
    // rows leave the separators out of the count.
    const UILeaderboardEntryData separator = _service->CreateUILeaderboardEntryData(4, name);
    EXPECT_EQ(separator, (UILeaderboardEntryData{.PlaceIndex = 4, .Points = Silver, .LeagueType = LeagueType::Silver,
                                                 .IsLeagueMark = true}));
    EXPECT_EQ(name, "");
    // The nearest indexes on either side of rows 0 to 7. The climb's strip depends on this, as it
    // may reach past the end of the board.
    for (int32_t outside : {-1, 8}) {
        EXPECT_EQ(_service->CreateUILeaderboardEntryData(outside, name), UILeaderboardEntryData{.IsEmpty = true});
    }
    EXPECT_EQ(_service->GetPlayerLeagueType(), LeagueType::Bronze);
    // The result is three consecutive rows: 1 to 3 right under Gold's separator for Silver, 5 to 7
    // right under Silver's for Bronze, where the last one is Bronze's own separator. Diamond has
    // no separator on this board and gets the top three rows.
    EXPECT_EQ(_service->GetLeagueLeaderIndexes(LeagueType::Silver), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(_service->GetLeagueLeaderIndexes(LeagueType::Bronze), (std::vector<int32_t>{5, 6, 7}));
    EXPECT_EQ(_service->GetLeagueLeaderIndexes(LeagueType::Diamond), (std::vector<int32_t>{0, 1, 2}));
}

TEST_F(LeaderboardServiceTest, WonLevelsLiftThePlayerFromBronzeToSilver) {
    Receive();
    int32_t added = 0;
    // Five wins without help give 5 * 35 = 175. Going through the locator also checks that Load
    // registered the service there.
    for (int i = 0; i < 5; ++i) added += ServiceLocator::Resolve<ILeaderboardService>()->AddLeaderPoints(false, false, false);
    EXPECT_EQ(added, 175);
    EXPECT_EQ(Saves::LeaderPoints().Value(), 175);
    EXPECT_EQ(_service->PlayerLeaderPoints(), 0);  // the board follows when the climb is shown

    std::vector<UILeaderboardEntryData> before;
    std::vector<std::string> names;
    int32_t bottom = 0, top = 0;
    // The strip is taken before the climb and runs from the bottom up, from three rows below the
    // player's old row to two above it. The old row is 6, so index 0 is row 9, index 3 the player
    // and index 5 row 4. The names run parallel to the entries.
    EXPECT_TRUE(_service->TryHandlePlayerPointsChange(175, before, names, bottom, top));
    ASSERT_EQ(before.size(), 6u);  // rows 9 down to 4: two past the end, Bronze, the player, 100, Silver
    EXPECT_TRUE(before[0].IsEmpty);
    EXPECT_TRUE(before[1].IsEmpty);
    EXPECT_EQ(before[2].LeagueType, LeagueType::Bronze);
    EXPECT_TRUE(before[3].IsPlayer);
    EXPECT_EQ(before[3].LeagueType, LeagueType::Bronze);
    EXPECT_EQ(names[3], "LEADERBOARD_PLAYER_NAME");
    EXPECT_EQ(before[5].IsLeagueMark, true);
    // The bottom is counted from the old row, 6 + 3 = 9, and the top from the new one, 4 - 2 = 2,
    // so the range covers the whole climb.
    EXPECT_EQ(bottom, 9);
    EXPECT_EQ(top, 2);

    // With 175 points the player passes the rival at 100 and Silver's separator at 150, and so
    // moves from row 6 to row 4.
    EXPECT_EQ(Points(), (std::vector<int32_t>{Gold, 400, 300, 200, 175, Silver, 100, Bronze}));
    EXPECT_EQ(_service->CachedPlayerIndex(), 4);
    EXPECT_EQ(_service->GetPlayerLeagueType(), LeagueType::Silver);
    std::string name;
    EXPECT_EQ(_service->CreatePlayerUILeaderboardEntryData(name).PlaceIndex, 3);

    // The same points again: no climb, the strip around the player as it stands.
    EXPECT_FALSE(_service->TryHandlePlayerPointsChange(175, before, names, bottom, top));
    // Old and new row are both 4 now, so the range is 4 + 3 to 4 - 2. The output arguments are
    // filled even though the call returns false.
    EXPECT_EQ(bottom, 7);
    EXPECT_EQ(top, 2);
    EXPECT_TRUE(before[3].IsPlayer);

    Restart();  // the climb was saved
    // The saved total is still 175, so taking it over here would hide a climb missing from the
    // file. Ignoring it makes the league come from the stored row.
    Receive(true, true);
    EXPECT_EQ(_service->GetPlayerLeagueType(), LeagueType::Silver);
}

TEST_F(LeaderboardServiceTest, ANewBoardShowsThePointsThePlayerAlreadyHas) {
    // The total is set before any board exists, so the first Receive has to build the player's row
    // from it: 250 falls between the rivals at 300 and 200.
    Saves::LeaderPoints().SetValue(250);
    Receive();
    EXPECT_EQ(_service->PlayerLeaderPoints(), 250);
    EXPECT_EQ(_service->CachedPlayerIndex(), 3);
    EXPECT_EQ(Points(), (std::vector<int32_t>{Gold, 400, 300, 250, 200, Silver, 100, Bronze}));
    Restart();
    Receive(true, true);
    EXPECT_EQ(_service->PlayerLeaderPoints(), 250);  // saved so

    // The climb after a win builds its board with the points held before that win, so the rise
    // shows that win's points and no more.
    _service->DeleteLeaderboardSave();
    // Deleting the board also clears the saved points, so each part below sets its own total
    // first.
    EXPECT_EQ(Saves::LeaderPoints().Value(), 0);
    EXPECT_FALSE(std::filesystem::exists(FilePath()));
    Saves::LeaderPoints().SetValue(180);
    EXPECT_EQ(_service->AddLeaderPoints(false, false, false), 35);
    std::vector<UILeaderboardEntryData> before;
    std::vector<std::string> names;
    int32_t bottom = 0, top = 0;
    // No Receive has run since the deletion, so this call builds the board itself. The total is
    // 180 + 35 = 215, and taking off the last win gives the 180 expected in the strip.
    EXPECT_TRUE(_service->TryHandlePlayerPointsChange(215, before, names, bottom, top));
    ASSERT_TRUE(before[3].IsPlayer);
    EXPECT_EQ(before[3].Points, 180);
    EXPECT_EQ(_service->PlayerLeaderPoints(), 215);

    // Without a win counted in this run the board starts from the stored points: no rise at all.
    _service->DeleteLeaderboardSave();
    // The total equals exactly one win: if the win from above were still remembered, the board
    // would start at 35 - 35 = 0 and a climb would be reported.
    Saves::LeaderPoints().SetValue(35);
    EXPECT_FALSE(_service->TryHandlePlayerPointsChange(35, before, names, bottom, top));
    EXPECT_EQ(before[3].Points, 35);
}

// Points fall from top to bottom; a user level with a separator goes above it and so belongs to
// that league. Users with equal points swap at each call, so sorting an already sorted list can
// change it.
TEST_F(LeaderboardServiceTest, SortingPutsOrdinaryRowsAboveTheirLeagueAndSwapsEqualRivals) {
    std::vector<LeaderboardEntryData> list{{"a", false, 100, FlagType::None, LeagueType::None},
                                           {"", false, 100, FlagType::None, LeagueType::Silver},
                                           {"b", false, 100, FlagType::None, LeagueType::None},
                                           {"", false, 0, FlagType::None, LeagueType::Bronze},
                                           {"c", false, 50, FlagType::None, LeagueType::None}};
    LeaderboardService::SortDataList(list);
    std::vector<std::string> order;
    // Separators have no name, so they are labelled by their points to tell them apart in the
    // expected order.
    for (const auto& row : list) order.push_back(row.IsSeparator() ? "#" + std::to_string(row.Points) : row.UserName);
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "#100", "c", "#0"}));
    LeaderboardService::SortDataList(list);
    EXPECT_EQ(list[0].UserName, "a");
    EXPECT_EQ(list[1].UserName, "b");
}

TEST_F(LeaderboardServiceTest, RivalsPlayOnlyAfterEnoughWallClockTime) {
    Receive();
    const std::vector<int32_t> created = Points();

    _now += 60s;  // exactly the short threshold
    Receive();
    EXPECT_EQ(Points(), created);
    // Below or at the threshold the stored time stays as well. Moving it on every view would
    // restart the wait, and a board opened often would never recalculate.
    EXPECT_EQ(_service->CachedLeaderboardData().LastRecalculationTime, _now - 60s);

    _now += 1s;  // past it: a recalculation with no plays (the short window allows 0)
    Receive();
    EXPECT_EQ(Points(), created);
    EXPECT_EQ(_service->CachedLeaderboardData().LastRecalculationTime, _now);

    // The distance is 7200 seconds in either direction, past the long window's 3600, so the long
    // window with its two plays applies.
    _now -= 2h;  // a clock set back counts as time passed: up to two wins of 10 for each rival
    Receive();
    EXPECT_EQ(_service->CachedLeaderboardData().LastRecalculationTime, _now);
    int32_t gained = 0;
    for (const auto& row : _service->CachedLeaderboardData().DataList) {
        // Separators and the player take no part in the plays; their points must come through a
        // recalculation unchanged.
        if (row.IsSeparator()) {
            EXPECT_TRUE(row.Points == Gold || row.Points == Silver || row.Points == Bronze);
        } else if (row.IsPlayer) {
            EXPECT_EQ(row.Points, 0);
        } else {
            // Rivals start at multiples of 100 and gain at most 20, so the remainder is the gain
            // whatever row the rival has moved to: 320 gives 220 % 100 = 20. A loss of 5 would
            // leave a value outside the three allowed.
            const int32_t delta = (row.Points - 100) % 100;
            EXPECT_TRUE(delta == 0 || delta == 10 || delta == 20) << row.Points;
            gained += delta;
        }
    }
    EXPECT_GT(gained, 0);

    Restart();  // the recalculated board and its time were saved
    // Recalculation is skipped so that the time can come from the file alone; a new recalculation
    // would set it to _now and hide a missing save.
    Receive(true, true);
    EXPECT_EQ(_service->CachedLeaderboardData().LastRecalculationTime, _now);
}

TEST_F(LeaderboardServiceTest, LossesStopAtZeroAndARunawayRivalIsReplaced) {
    LeaderboardSettings s = FiveUsers();
    s.Leaderboard.RecalculateWinProbability = -1;  // every play a loss of 5
    // Up to 50 plays now fit in the short window, so a loss is likely while a draw of no plays
    // stays possible.
    s.Leaderboard.RecalculateConfigShort = {50, 60};
    _service->SetSettings(s);
    LeaderboardData data;
    // 120 seconds lie past the short window's 60 and below the long window's 3600, so the short
    // one applies.
    data.LastRecalculationTime = _now - 120s;
    data.DataList = {{"low", false, 3, FlagType::None, LeagueType::None},
                     {"me", true, 7, FlagType::England, LeagueType::None},
                     {"", false, 0, FlagType::None, LeagueType::Bronze}};
    EXPECT_TRUE(_service->TryRecalculateData(data));
    // A single loss would take 3 to -2, so it stops at 0; 3 remains if no play was drawn. The row
    // is still first although the player has 7 points: TryRecalculateData leaves the sorting to
    // its caller.
    EXPECT_TRUE(data.DataList[0].Points == 0 || data.DataList[0].Points == 3) << data.DataList[0].Points;
    EXPECT_EQ(data.DataList[1].Points, 7);
    EXPECT_EQ(data.DataList[2].Points, 0);

    // Above 400 + 100 after its plays (none here): 400 points off and a new name and flag.
    _service->SetSettings(FiveUsers());
    // 600 is above the limit of 500, and 600 - 400 = 200. The replacement happens even though the
    // short window allows no plays.
    data.DataList[0] = {"runaway", false, 600, FlagType::None, LeagueType::None};
    data.LastRecalculationTime = _now - 120s;
    EXPECT_TRUE(_service->TryRecalculateData(data));
    EXPECT_EQ(data.DataList[0].Points, 200);
    EXPECT_EQ(data.DataList[0].UserName, "Rival");
    EXPECT_EQ(data.DataList[0].FlagType, FlagType::Japan);

    // The switch wins over the elapsed time: ten hours would otherwise be well into the long
    // window.
    _service->SetDebugIsDisableRecalculation(true);
    data.LastRecalculationTime = _now - 10h;
    EXPECT_FALSE(_service->TryRecalculateData(data));
}

TEST_F(LeaderboardServiceTest, AWonLevelGivesPointsByTheHelpUsed) {
    struct Case {
        bool restarts, rollbacks, extraLayers;
        int32_t points;
    };
    // Each kind of help costs a fixed amount, and the costs add up: 5 for restarts, 10 for
    // rollbacks, 15 for extra layers. With all three, 35 - 30 = 5 points remain, so a win is never
    // worth nothing.
    const Case cases[] = {{false, false, false, 35}, {true, false, false, 30}, {false, true, false, 25},
                          {false, false, true, 20},  {true, true, false, 20},  {true, false, true, 15},
                          {false, true, true, 10},   {true, true, true, 5}};
    int32_t total = 0;
    for (const Case& c : cases) {
        total += c.points;
        // The return value is this win's points alone, while the saved total grows with every
        // call.
        EXPECT_EQ(_service->AddLeaderPoints(c.restarts, c.rollbacks, c.extraLayers), c.points);
        EXPECT_EQ(Saves::LeaderPoints().Value(), total);
    }
    Saves::LeaderPoints().SetValue(INT32_MAX - 1);  // a damaged total does not wrap round
    _service->AddLeaderPoints(false, false, false);
    EXPECT_EQ(Saves::LeaderPoints().Value(), INT32_MAX);

    _service->UnLoad();  // the do-nothing fallback again
    EXPECT_EQ(ServiceLocator::Resolve<ILeaderboardService>()->AddLeaderPoints(false, false, false), 0);
    EXPECT_EQ(Saves::LeaderPoints().Value(), INT32_MAX);
}

TEST_F(LeaderboardServiceTest, ThePlayerCentredViewStaysInsideTheBoard) {
    struct Case {
        int32_t rows, player, lines;
        int32_t first;
        float offsetY;
    };
    // Normally the first row is the player's minus three, not below 0. Near the end the view
    // starts twelve rows before the end instead: 20 - 12 = 8, and the offset is the three steps of
    // 112 from there to row 14 - 3 = 11. On the short board that start would be 8 - 12 = -4; the
    // returned row is held at 0, while the offset still counts the eight steps from -4 to 4.
    const Case cases[] = {
        {20, 5, 5, 2, 50.0f},     // plenty below: the player three rows under the top
        {20, 1, 5, 0, 50.0f},     // near the top
        {20, 14, 5, 8, 3 * 112.0f},  // near the bottom: the board's end at the bottom
        {8, 7, 5, 0, 8 * 112.0f},  // the last of a short board: not row -4
    };
    for (const Case& c : cases) {
        LeaderboardData data;
        data.LastRecalculationTime = _now;
        for (int32_t i = 0; i < c.rows; ++i)
            data.DataList.push_back({i == c.player ? "me" : "r", i == c.player, 1000 - i, FlagType::None,
                                     LeagueType::None});
        // The deletion drops the cached board of the previous case, so that Receive reads the new
        // file. It has to come before the save, as it removes the file too.
        _service->DeleteLeaderboardSave();
        Serializer::Save(LeaderboardService::FileName, data);
        // The deletion has set the saved total to 0; taking it over would move the player to the
        // last row and spoil the case.
        Receive(true, true);
        float offsetY = -1;
        EXPECT_EQ(_service->GetEntriesOffsetForPlayerInCenter(c.lines, offsetY), c.first) << c.rows << "/" << c.player;
        EXPECT_FLOAT_EQ(offsetY, c.offsetY) << c.rows << "/" << c.player;
    }
}

TEST_F(LeaderboardServiceTest, TheBoardSurvivesARestartUnchanged) {
    Receive();
    // A copy, not a reference, because Restart destroys the service that holds the original.
    const LeaderboardData saved = _service->CachedLeaderboardData();
    Restart();
    EXPECT_FALSE(_service->HasCachedLeaderboardData());
    // An ordinary Receive leaves the board equal here because no time has passed and the saved
    // points match the player's row.
    Receive();
    EXPECT_EQ(_service->CachedLeaderboardData(), saved);
    EXPECT_EQ(_service->CachedPlayerIndex(), 6);

    Saves::LeaderPoints().SetValue(320);  // points won while the board was not shown
    Restart();
    Receive();
    EXPECT_EQ(Points(), (std::vector<int32_t>{Gold, 400, 320, 300, 200, Silver, 100, Bronze}));
}

TEST_F(LeaderboardServiceTest, ADamagedFileGivesANewBoardAndALogLine) {
    Receive();
    Restart();
    const auto good = [this] {
        std::ifstream in(FilePath(), std::ios::binary);
        return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }();
    const auto writeRaw = [this](const std::vector<char>& bytes) {
        std::ofstream out(FilePath(), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    };
    // Saving through Serializer gives the file a regular outer form, so the damage lies in the
    // payload and is met by the board's own reading code.
    const auto forge = [](std::function<void(ObjectWriter&)> write) {
        Serializer::Save(LeaderboardService::FileName, ForgedBoard{std::move(write)});
    };
    // The order of the fields has to match what the board's reader expects; otherwise a case would
    // fail for another reason than the one it names.
    const auto rowWith = [](ObjectWriter& w, std::string_view name, bool isPlayer, int32_t points) {
        w.WriteString(name);
        w.WriteBool(isPlayer);
        w.WriteInt32(points);
        w.WriteInt32(0);
        w.WriteInt32(0);
    };
    const auto row = [&](ObjectWriter& w, std::string_view name, bool isPlayer) { rowWith(w, name, isPlayer, 10); };
    // A board of the player and one rival, at that time (milliseconds) with these rival points.
    const auto board = [&](int64_t time, int32_t rivalPoints) {
        forge([=](ObjectWriter& w) {
            w.WriteInt64(time);
            w.WriteCount(2);
            rowWith(w, "me", true, 10);
            rowWith(w, "r", false, rivalPoints);
        });
    };
    struct Case {
        const char* what;
        std::function<void()> damage;
    };
    // Each case breaks one thing and leaves the rest plausible, so it reaches its own check. The
    // late time is the first whole millisecond past a 64-bit count of nanoseconds, which ends at
    // 9'223'372'036'854 milliseconds and a fraction.
    const Case cases[] = {
        {"truncated", [&] { writeRaw(std::vector<char>(good.begin(), good.begin() + good.size() / 2)); }},
        {"garbage", [&] { writeRaw(std::vector<char>(300, '\x5a')); }},
        {"more rows counted than stored", [&] { forge([&](ObjectWriter& w) { w.WriteInt64(0); w.WriteCount(5); row(w, "me", true); }); }},
        {"a huge row count", [&] { forge([](ObjectWriter& w) { w.WriteInt64(0); w.WriteInt32(-1); }); }},
        {"a huge name length", [&] { forge([](ObjectWriter& w) { w.WriteInt64(0); w.WriteCount(1); w.WriteInt32(0x7fffffff); }); }},
        {"a name beyond its bound", [&] { forge([&](ObjectWriter& w) { w.WriteInt64(0); w.WriteCount(1); row(w, std::string(5000, 'x'), true); }); }},
        {"no player row", [&] { forge([&](ObjectWriter& w) { w.WriteInt64(0); w.WriteCount(1); row(w, "r", false); }); }},
        {"two player rows", [&] { forge([&](ObjectWriter& w) { w.WriteInt64(0); w.WriteCount(2); row(w, "a", true); row(w, "b", true); }); }},
        // values beyond their range, which would wrap round in a conversion or a recalculation
        {"a time before what the clock holds", [&] { board(INT64_MIN, 10); }},
        {"a time after what the clock holds", [&] { board(9'223'372'036'855, 10); }},
        {"negative points", [&] { board(0, -5); }},
        {"points beyond the bound", [&] { board(0, INT32_MAX); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Saves::LeaderPoints().SetValue(35);
        // The damage is done while the old service still runs, so this depends on UnLoad not
        // writing the board over it.
        c.damage();
        Restart();
        LogCapture log;
        Receive();
        EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"Leaderboard", "new board"}));
        // Eight rows can come from a newly built board alone, since no forged one stores more than
        // two.
        EXPECT_EQ(_service->DataListCount(), 8);
        EXPECT_EQ(_service->PlayerLeaderPoints(), 35);
        EXPECT_TRUE(Serializer::Load<LeaderboardData>(LeaderboardService::FileName).has_value());  // replaced
    }
}

TEST_F(LeaderboardServiceTest, AFailedSaveIsLoggedAndTheCallerGoesOn) {
    // A directory that is not empty can be neither replaced by a file nor removed by a plain
    // delete, so the save fails whichever way it is written.
    std::filesystem::create_directories(FilePath() / "in-the-way");  // the file's place is taken
    LogCapture log;
    Receive();  // asserts that the callback ran
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"Leaderboard", "could not be saved"}));
    EXPECT_EQ(_service->DataListCount(), 8);
    std::vector<UILeaderboardEntryData> before;
    std::vector<std::string> names;
    int32_t bottom = 0, top = 0;
    // The climb works on the board in memory, so it goes through although the file cannot be
    // written.
    EXPECT_TRUE(_service->TryHandlePlayerPointsChange(175, before, names, bottom, top));
    EXPECT_EQ(_service->GetPlayerLeagueType(), LeagueType::Silver);
}

TEST_F(LeaderboardServiceTest, TheShippedSettingsReadAndABrokenOneFallsBack) {
    LogCapture log;
    const LeaderboardSettings shipped = LeaderboardSettings::Load();
    EXPECT_FALSE(log.Has(Engine::LogLevel::Warning, {}));
    // The test of broken settings below addresses the last league by index 6, so it depends on
    // this count.
    EXPECT_EQ(shipped.Leaderboard.LeagueConfigs.size(), 7u);
    EXPECT_EQ(shipped.Leaderboard.LeagueConfigs.back().LeagueType, LeagueType::Diamond);
    EXPECT_FALSE(shipped.Names.NamesList().empty());

    const LeaderboardSettings broken = LeaderboardSettings::Load("config/NoSuchLeaderboard.json");
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"Leaderboard", "built-in"}));
    EXPECT_EQ(broken.Leaderboard.UsersCount, LeaderboardConfig{}.UsersCount);
}

// Settings whose sums would overflow a row's points (a base of the integer limit plus 100, a win
// range ending there) are broken, as a probability beyond 100 or a negative time is.
TEST_F(LeaderboardServiceTest, SettingsBeyondTheirBoundsAreBroken) {
    // Read before the asset root is moved to the test's directory, where the shipped file does not
    // exist.
    const nlohmann::json shipped = Engine::Assets::LoadJson(LeaderboardSettings::ConfigAsset);
    struct Case {
        const char* pointer;
        nlohmann::json value;
        const char* message;
    };
    const Case cases[] = {
        {"/Leaderboard/UserBasePointsOnCreate/Max", INT32_MAX, "UserBasePointsOnCreate.Max"},
        {"/Leaderboard/RecalculatePointsWin/Max", INT32_MAX, "RecalculatePointsWin.Max"},
        {"/Leaderboard/UserPointsRandomAdd/Min", INT32_MIN, "UserPointsRandomAdd.Min"},
        {"/Leaderboard/RecalculateWinProbability", 101, "RecalculateWinProbability"},
        {"/Leaderboard/RecalculateConfigLong/PlaysCountMax", 1'000'000, "PlaysCountMax"},
        {"/Leaderboard/RecalculateConfigShort/DiffTimeInSeconds", -1, "DiffTimeInSeconds"},
        {"/Leaderboard/LeagueConfigs/6/RequiredPoints", INT32_MAX, "RequiredPoints"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointer);
        // A fresh copy for each case, so the fallback is caused by this one value and not by an
        // earlier one.
        nlohmann::json changed = shipped;
        // Writing through a JSON pointer creates a key that is missing instead of failing, so a
        // misspelt path shows up only in the message check below.
        changed[nlohmann::json::json_pointer(c.pointer)] = c.value;
        Engine::Assets::SetRoot(_dir.Path());
        std::filesystem::create_directories(_dir.Path() / std::filesystem::path("config"));
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before Load reads it.
        std::ofstream(_dir.Path() / std::filesystem::path("config/Board.json")) << changed.dump();
        LogCapture log;
        const LeaderboardSettings settings = LeaderboardSettings::Load("config/Board.json");
        Engine::Assets::SetRoot("");
        EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"Leaderboard", c.message, "built-in"}));
        EXPECT_EQ(settings.Leaderboard.UserBasePointsOnCreate, LeaderboardConfig{}.UserBasePointsOnCreate);
    }
}

// A stored total beyond what a row holds is clamped when the board reads it; the board stays
// readable at the next start.
TEST_F(LeaderboardServiceTest, StoredPointsBeyondTheBoundAreClampedWhenRead) {
    Saves::LeaderPoints().SetValue(INT32_MAX);
    LogCapture log;
    Receive();
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"Leaderboard", "LeaderPoints", "1000000000 is used"}));
    EXPECT_EQ(_service->PlayerLeaderPoints(), LeaderboardData::MaxPoints);
    // The clamped value is written back to the saved total as well, so the total and the player's
    // row agree from here on.
    EXPECT_EQ(Saves::LeaderPoints().Value(), LeaderboardData::MaxPoints);
    Restart();
    LogCapture again;
    Receive();
    // Unclamped, the row would be stored beyond the bound its reader accepts, and this start would
    // throw the board away.
    EXPECT_FALSE(again.Has(Engine::LogLevel::Warning, {"new board"}));
    EXPECT_EQ(_service->PlayerLeaderPoints(), LeaderboardData::MaxPoints);
}

// Centuries between the stored time and now (a clock set far back or forth) recalculate as any
// long absence does.
TEST_F(LeaderboardServiceTest, ATimeCenturiesAwayRecalculates) {
    Receive();
    LeaderboardData data = _service->CachedLeaderboardData();
    // Each of the two times fits a clock of 64-bit nanoseconds, but their distance of
    // 18'000'000'000 seconds does not: such a count ends near 9'223'372'036 seconds. The elapsed
    // time therefore cannot be a plain subtraction in clock ticks.
    data.LastRecalculationTime = Clock::time_point(-9'000'000'000s);  // 1684
    Serializer::Save(LeaderboardService::FileName, data);
    _now = Clock::time_point(9'000'000'000s);  // 2255
    Restart();
    Receive();
    EXPECT_EQ(_service->CachedLeaderboardData().LastRecalculationTime, _now);
}

}  // namespace
}  // namespace Woolvane::Leaderboard
