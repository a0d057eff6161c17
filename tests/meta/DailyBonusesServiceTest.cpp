// The daily bonus in a zone with daylight saving (Europe/Berlin): the day rules on the local
// calendar (the 06:00 turn, the stored 06:00 of the claim date, the 23- and 25-hour dates, a
// clock set back), the service across days (first start, claims, a missed day, the seventh day
// and the cycle after it), what each bonus grants and reports, the stored record's form, a record
// that does not read, an empty pool, and the shipped configuration.
#include "meta/dailybonus/DailyBonusesService.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "framework/services/OptionalServices.h"
#include "gameplay/extramanikin/ExtraManikinService.h"
#include "meta/dailybonus/DailyBonusDays.h"
#include "meta/dailybonus/DailyBonusesConfig.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"
#include "support/RecordingVeltrics.h"
#include "support/StoreItems.h"
#include "ui/store/StoreItemSettings.h"
#include "ui/store/StoreUtility.h"

namespace Woolvane {
namespace {

using TimePoint = std::chrono::system_clock::time_point;

// The process's time zone set for the test and put back afterwards.
class ScopedTimeZone {
public:
    // The old value is read before setenv overwrites it, and tzset makes the C library pick up the
    // new zone for the mktime calls that follow.
    explicit ScopedTimeZone(const char* zone) {
        // The text is copied into a string because the pointer from getenv may stop being valid
        // once setenv changes the variable.
        if (const char* old = std::getenv("TZ")) _old = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    // A variable that was set, even to an empty text, is written back; one that was absent is
    // removed again. The last tzset is needed so that later tests in the process do not keep this
    // zone.
    ~ScopedTimeZone() {
        if (_old) ::setenv("TZ", _old->c_str(), 1);
        else ::unsetenv("TZ");
        ::tzset();
    }

private:
    // Empty when TZ was not set at all, which the destructor must tell apart from a TZ set to some
    // text.
    std::optional<std::string> _old;
};

// A local time "YYYY-MM-DD HH:MM" in the current zone.
TimePoint Local(const char* text) {
    // Zeroed so that the seconds, which the text does not carry, are 0.
    std::tm local{};
    EXPECT_EQ(std::sscanf(text, "%d-%d-%d %d:%d", &local.tm_year, &local.tm_mon, &local.tm_mday, &local.tm_hour,
                          &local.tm_min),
              5)
        << text;
    // std::tm counts years from 1900 and months from 0, so "2026-05-12" becomes 126 and 4.
    local.tm_year -= 1900;
    local.tm_mon -= 1;
    // A negative flag lets mktime decide whether daylight saving applies at that date. With 0 left
    // here, "2026-05-12 06:00" would be read as standard time and come out as 07:00 on the Berlin
    // summer clock.
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

// The same local time as whole seconds since the epoch, the form the stored claim timestamp has.
// The result depends on the zone in force, so a ScopedTimeZone must be alive when it is called.
int64_t Unix(const char* text) {
    return std::chrono::duration_cast<std::chrono::seconds>(Local(text).time_since_epoch()).count();
}

// Keeps the reported day numbers in call order, so a test can check both which days were reported
// and their sequence.
class AppMetricaRecorder : public NoAppMetricaCustomEvents {
public:
    void DailyBonusClaimed(int dayNumber) override { claimedDays.push_back(dayNumber); }
    std::vector<int> claimedDays;
};

// Days 1 to 6 give coins 10, undo 1, coins 30, a free extra manikin, coins 50, undo 2; the last
// day's pools hold one bonus each, so its draw is known.
DailyBonusesConfig TestConfig() {
    DailyBonusesConfig config;
    // The values differ from day to day so that a changed total shows which day paid: coins of 10,
    // 30 and 50 sum to 90, and undo steps of 1 and 2 sum to 3.
    const BonusDescription days[] = {{DailyBonusesType::Money, 10},
                                     {DailyBonusesType::AdditionalCancellation, 1},
                                     {DailyBonusesType::Money, 30},
                                     {DailyBonusesType::FreeObjectUnlock, 1},
                                     {DailyBonusesType::Money, 50},
                                     {DailyBonusesType::AdditionalCancellation, 2}};
    // Day numbers start at 1 while the array starts at 0, so days[0] becomes day 1 and days[5]
    // becomes day 6.
    for (int i = 0; i < 6; ++i) {
        UsualDayDescription day;
        day.DayNumber = i + 1;
        day.Bonus = days[i];
        config.DaysDescription.push_back(day);
    }
    config.LastDayDescription.DayNumber = 7;
    config.LastDayDescription.FirstBonusPool = {{DailyBonusesType::Money, 300}};
    config.LastDayDescription.SecondBonusPool = {{DailyBonusesType::AdditionalCancellation, 4}};
    config.LastDayDescription.ThirdBonusPool = {{DailyBonusesType::FreeObjectUnlock, 1}};
    return config;
}

class DailyBonusDaysTest : public Testing::GameTest {
protected:
    // As a member, the zone is set before SetUp and the test body run and is put back only after
    // TearDown, when the fixture is destroyed.
    ScopedTimeZone zone{"Europe/Berlin"};
};

TEST_F(DailyBonusDaysTest, TheClaimStoresSixOClockOfItsDateWhateverTheHour) {
    EXPECT_EQ(DailyBonusDays::ClaimTimestamp(Local("2026-05-12 14:00")), Unix("2026-05-12 06:00"));
    // A claim at 02:00 stores a moment four hours ahead of itself, so code that reads the
    // timestamp has to cope with one in the future.
    EXPECT_EQ(DailyBonusDays::ClaimTimestamp(Local("2026-05-12 02:00")), Unix("2026-05-12 06:00"));
    EXPECT_EQ(DailyBonusDays::ClaimTimestamp(Local("2026-05-12 23:59")), Unix("2026-05-12 06:00"));
    // On the dates the clocks change, 06:00 has that date's own offset.
    EXPECT_EQ(DailyBonusDays::ClaimTimestamp(Local("2026-03-29 12:00")) - Unix("2026-03-28 06:00"), 23 * 3600);
    // On 24 October 06:00 is 04:00 UTC and on the 25th it is 05:00 UTC, 25 hours on. In March the
    // step goes from 05:00 UTC to 04:00 UTC, 23 hours. Adding a fixed 24 hours to the earlier
    // stamp would miss both.
    EXPECT_EQ(DailyBonusDays::ClaimTimestamp(Local("2026-10-25 12:00")) - Unix("2026-10-24 06:00"), 25 * 3600);
}

TEST_F(DailyBonusDaysTest, DaysAreCountedOnTheLocalCalendarFromTheStoredSixOClock) {
    struct Case {
        const char* claimedOn;  // the stored 06:00
        const char* now;
        int64_t days;
    };
    // Dividing elapsed seconds by 24 hours fails the clock-change rows: 24 October 06:00 to 25
    // October 05:00 is a full 24 hours yet counts 0, and 28 March 06:00 to 29 March 06:00 is 23
    // hours yet counts 1. Before the stored moment the count goes toward zero: 23 hours 59 minutes
    // earlier is 0, 25 hours earlier is -1.
    const Case cases[] = {
        {"2026-05-12 06:00", "2026-05-12 23:00", 0},
        {"2026-05-12 06:00", "2026-05-13 05:59", 0},
        {"2026-05-12 06:00", "2026-05-13 06:00", 1},
        {"2026-05-12 06:00", "2026-05-14 05:59", 1},
        {"2026-05-12 06:00", "2026-05-14 06:00", 2},
        {"2026-05-12 06:00", "2026-05-12 02:00", 0},   // a claim at 02:00 stored the coming 06:00
        {"2026-05-12 06:00", "2026-05-11 06:01", 0},   // clock set back less than a day
        {"2026-05-12 06:00", "2026-05-11 05:00", -1},  // clock set back more than a day
        // Spring forward in the night to 29 March: that date has 23 hours. The next day opens at
        // 06:00, not an hour late.
        {"2026-03-28 06:00", "2026-03-29 05:59", 0},
        {"2026-03-28 06:00", "2026-03-29 06:00", 1},
        {"2026-03-27 06:00", "2026-03-29 06:00", 2},
        // Fall back in the night to 25 October: that date has 25 hours. The next day does not
        // open at 05:00, an hour early, and a gap of two days is not reached an hour early either.
        {"2026-10-24 06:00", "2026-10-25 05:00", 0},
        {"2026-10-24 06:00", "2026-10-25 05:59", 0},
        {"2026-10-24 06:00", "2026-10-25 06:00", 1},
        {"2026-10-24 06:00", "2026-10-26 05:30", 1},
        {"2026-10-23 06:00", "2026-10-25 05:30", 1},
    };
    for (const Case& c : cases) {
        // The parameters are the stored seconds and a time point for now; the streamed texts name
        // the failing row, since the loop itself does not.
        EXPECT_EQ(DailyBonusDays::DaysSinceLastClaim(Unix(c.claimedOn), Local(c.now)), c.days)
            << c.claimedOn << " -> " << c.now;
    }
}

TEST_F(DailyBonusDaysTest, ClaimedTodayAndANewCycle) {
    const int64_t claimed = Unix("2026-05-12 06:00");
    EXPECT_TRUE(DailyBonusDays::IsClaimedToday(claimed, Local("2026-05-13 05:59")));
    EXPECT_FALSE(DailyBonusDays::IsClaimedToday(claimed, Local("2026-05-13 06:00")));
    // Here the day count is -1. Only a count of 0 means claimed today, so a clock set back opens
    // the day instead of locking the player out until the old date returns.
    EXPECT_FALSE(DailyBonusDays::IsClaimedToday(claimed, Local("2026-05-11 05:00"))) << "clock set back";
    // A timestamp of 0 marks that no claim has been made in the cycle; it is not treated as a date
    // in 1970.
    EXPECT_FALSE(DailyBonusDays::IsClaimedToday(0, Local("2026-05-12 10:00"))) << "nothing claimed in the cycle";

    struct Case {
        int64_t timestamp;
        int32_t claimedDay;
        const char* now;
        bool due;
    };
    // Two things make a cycle due: two or more days since the claim, whatever the day, or one day
    // since the claim of day 7. Day 6 followed by one day goes on to day 7, and a zero timestamp
    // or a negative count never restarts the cycle in these rows.
    const Case cases[] = {
        {claimed, 3, "2026-05-13 06:00", false},  // the next day continues the cycle
        {claimed, 3, "2026-05-14 06:00", true},   // a missed day
        {claimed, 6, "2026-05-13 06:00", false},
        {claimed, 7, "2026-05-13 06:00", true},   // the day after day 7
        {claimed, 7, "2026-05-13 05:59", false},
        {claimed, 3, "2026-05-01 10:00", false},  // clock set back far: no new cycle
        {0, 0, "2030-01-01 10:00", false},        // nothing claimed yet
    };
    for (const Case& c : cases) {
        // The third argument, 6, is the number of usual days, which makes a claimed day 7 the end
        // of the cycle and a claimed day 6 not.
        EXPECT_EQ(DailyBonusDays::IsNewCycleDue(c.timestamp, c.claimedDay, 6, Local(c.now)), c.due)
            << "day " << c.claimedDay << " at " << c.now;
    }
}

class DailyBonusesServiceTest : public Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The source reads the member at the time of the call, so assigning to now moves the clock
        // for a running service without a restart.
        Engine::WallClock::SetSource([this] { return now; });
        ServiceLocator::Register<IAppMetricaCustomEvents>(&appMetrica);
        veltrics = Testing::RecordingVeltrics::Bind();
        extraManikin = Engine::GameObject::Create("ExtraManikinService")->AddComponent<ExtraManikinService>();
        // Loaded before a test can start the bonuses service and unloaded after it in TearDown, so
        // it is there for the whole life of the service whose claims add free manikins.
        extraManikin->Load();
    }
    void TearDown() override {
        // The pointer is null if a test fails or ends before calling Start. The recorder is a
        // member of the fixture, so it is unregistered here, before its address goes away.
        if (service) service->UnLoad();
        extraManikin->UnLoad();
        ServiceLocator::UnRegister<IAppMetricaCustomEvents>(&appMetrica);
        GameTest::TearDown();
    }

    // A start of the game at that local time: a new service reads the stored record.
    DailyBonusesService& Start(const char* at, DailyBonusesConfig config = TestConfig()) {
        // The clock is set before Load because a first start stores 06:00 of the current date.
        now = Local(at);
        // The previous instance is unloaded before its successor loads, as at the end of a game
        // session; the saves stay, and they are what carries the state over.
        if (service) service->UnLoad();
        service = Engine::GameObject::Create("DailyBonusesService")->AddComponent<DailyBonusesService>();
        // The configuration has to be in place before Load, which draws the last day's bonuses
        // when it begins a cycle.
        service->SetConfig(std::move(config));
        service->Load();
        return *service;
    }
    // The panel's showing and its claim button at that local time.
    void Claim(const char* at) {
        now = Local(at);
        // Validate comes first because it may begin a new cycle and so change which day is
        // claimed. Without it a claim after a missed day would meet the old cycle's state.
        service->Validate();
        // A failed ASSERT leaves this helper without claiming, but the calling test goes on, so
        // later failures in that test can follow from this one.
        ASSERT_FALSE(service->IsCurrentDayBonusClaimed()) << at;
        service->ClaimReward();
    }
    // Parses the saved text afresh instead of asking the service, so the checks see what the next
    // start would read.
    DailyBonusesSaveData Stored() const {
        return DailyBonusesSaveData::FromJson(Saves::DailyBonuses().Value(), "stored");
    }
    // Copies the parameters in the order sent and drops other events, so an index into the result
    // counts granted bonuses, not everything reported.
    std::vector<nlohmann::ordered_json> BonusEvents() const {
        std::vector<nlohmann::ordered_json> events;
        for (const auto& sent : veltrics->sent) {
            if (sent.name == "daily_bonus_get") events.push_back(sent.params);
        }
        return events;
    }

    ScopedTimeZone zone{"Europe/Berlin"};
    TimePoint now;
    AppMetricaRecorder appMetrica;
    std::shared_ptr<Testing::RecordingVeltrics> veltrics;
    ExtraManikinService* extraManikin = nullptr;
    // Null until the first Start, and replaced by every later one, so a reference returned by an
    // earlier Start refers to an unloaded service.
    DailyBonusesService* service = nullptr;
};

TEST_F(DailyBonusesServiceTest, AFirstStartCountsAsClaimedAndDayOneOpensAtSixTheNextDate) {
    DailyBonusesService& bonuses = Start("2026-05-12 10:00");
    EXPECT_EQ(ServiceLocator::Resolve<IDailyBonusesService>(), &bonuses);
    EXPECT_TRUE(bonuses.IsCurrentDayBonusClaimed());
    // While today counts as claimed, the active day is the day last claimed, here 0. Once the next
    // day opens it is that number plus one, which gives the 1 below.
    EXPECT_EQ(bonuses.CurrentActiveBonusDay(), 0);
    DailyBonusesSaveData stored = Stored();
    EXPECT_EQ(stored.PreviousBonusClaimTimestamp, Unix("2026-05-12 06:00"));
    EXPECT_EQ(stored.PreviouslyClaimedDayNumber, 0);
    EXPECT_EQ(stored.LastDayBonuses.Bonuses.size(), 3u) << "drawn at the start of the cycle";

    now = Local("2026-05-13 05:59");
    EXPECT_TRUE(bonuses.IsCurrentDayBonusClaimed());
    // Only the clock moves and Validate is not called: the claimed state and the active day are
    // worked out when asked, not cached at Load.
    now = Local("2026-05-13 06:00");
    EXPECT_FALSE(bonuses.IsCurrentDayBonusClaimed());
    EXPECT_EQ(bonuses.CurrentActiveBonusDay(), 1);
}

TEST_F(DailyBonusesServiceTest, EachUsualDayGrantsItsBonusReportsItAndIsStored) {
    Start("2026-05-12 10:00");
    Saves::HardCurrency().SetValue(100);
    Saves::RollbacksCount().SetValue(5);
    // Taken as a base because the starting stock of free manikins is not set by this test, unlike
    // the coins and undo steps above.
    const int freeBefore = Saves::HasFreeExtraManikin().Value();

    Claim("2026-05-13 06:00");  // coins 10
    EXPECT_EQ(Saves::HardCurrency().Value(), 110);
    EXPECT_TRUE(service->IsCurrentDayBonusClaimed());
    EXPECT_EQ(service->CurrentActiveBonusDay(), 1);
    Claim("2026-05-14 23:00");  // undo 1
    EXPECT_EQ(Saves::RollbacksCount().Value(), 6);
    Start("2026-05-15 07:00");  // the record survives a restart
    // The restarted service finds day 2 claimed on the 14th, one day ago, and offers day 3.
    EXPECT_EQ(service->CurrentActiveBonusDay(), 3);
    Claim("2026-05-15 07:00");  // coins 30
    Claim("2026-05-16 12:00");  // one free extra manikin
    EXPECT_EQ(Saves::HasFreeExtraManikin().Value(), freeBefore + 1);
    // 100 at the start, plus 10 on day 1 and 30 on day 3; the undo step and the manikin leave the
    // coins alone.
    EXPECT_EQ(Saves::HardCurrency().Value(), 140);

    const DailyBonusesSaveData stored = Stored();
    EXPECT_EQ(stored.PreviousBonusClaimTimestamp, Unix("2026-05-16 06:00"));
    EXPECT_EQ(stored.PreviouslyClaimedDayNumber, 4);
    EXPECT_EQ(appMetrica.claimedDays, (std::vector<int>{1, 2, 3, 4}));
    const std::vector<nlohmann::ordered_json> events = BonusEvents();
    ASSERT_EQ(events.size(), 4u);
    // Index 1 is the second claim, day 2 with one undo step; index 2 is day 3 with its 30 coins.
    EXPECT_EQ(events[1]["bonus_day"], 2);
    EXPECT_EQ(events[1]["count_bonus"], 1);
    EXPECT_EQ(events[2]["count_bonus"], 30);
}

TEST_F(DailyBonusesServiceTest, AMissedDayStartsANewCycleWithNewLastDayBonuses) {
    const DailyBonusesConfig config = TestConfig();
    Start("2026-05-12 10:00", config);
    Claim("2026-05-13 08:00");
    Claim("2026-05-14 08:00");
    Claim("2026-05-15 23:00");  // day 3
    // The claim at 23:00 was stored as 06:00 of the 15th, so the next day opens seven hours after
    // the claim, not 24.
    now = Local("2026-05-16 05:59");
    service->Validate();
    EXPECT_TRUE(service->IsCurrentDayBonusClaimed());
    now = Local("2026-05-16 06:00");
    service->Validate();
    EXPECT_EQ(service->CurrentActiveBonusDay(), 4);

    // The panel is first opened two days after the claim; the last day is drawn again (from a
    // changed pool here, so the new draw shows).
    DailyBonusesConfig changed = config;
    changed.LastDayDescription.FirstBonusPool = {{DailyBonusesType::Money, 400}};
    // A new configuration on a loaded service leaves the bonuses already drawn as they are; it
    // shows at the next draw, which Validate makes below.
    service->SetConfig(changed);
    now = Local("2026-05-17 07:00");
    service->Validate();
    EXPECT_FALSE(service->IsCurrentDayBonusClaimed());
    EXPECT_EQ(service->CurrentActiveBonusDay(), 1);
    const DailyBonusesSaveData stored = Stored();
    // A new cycle stores 0, so day 1 can be claimed at once. A first start stores the current date
    // instead and makes the player wait for the next one.
    EXPECT_EQ(stored.PreviousBonusClaimTimestamp, 0);
    EXPECT_EQ(stored.PreviouslyClaimedDayNumber, 0);
    ASSERT_EQ(stored.LastDayBonuses.Bonuses.size(), 3u);
    EXPECT_EQ(stored.LastDayBonuses.Bonuses[0], (BonusDescription{DailyBonusesType::Money, 400}));

    Claim("2026-05-17 07:00");
    EXPECT_EQ(Stored().PreviouslyClaimedDayNumber, 1);
    EXPECT_EQ(appMetrica.claimedDays.back(), 1);
}

TEST_F(DailyBonusesServiceTest, TheSeventhDayGrantsTheThreeDrawnBonusesAndTheNextDayBeginsAgain) {
    Start("2026-05-12 10:00");
    Saves::HardCurrency().SetValue(0);
    Saves::RollbacksCount().SetValue(0);
    const char* days[] = {"2026-05-13 06:00", "2026-05-14 06:00", "2026-05-15 06:00", "2026-05-16 06:00",
                          "2026-05-17 06:00", "2026-05-18 06:00"};
    for (const char* day : days) Claim(day);
    // Read after the first six claims, so day 4's free manikin is already in it and the difference
    // below belongs to day 7 alone.
    const int freeBefore = Saves::HasFreeExtraManikin().Value();
    veltrics->sent.clear();

    EXPECT_EQ(service->CurrentActiveBonusDay(), 6);
    Claim("2026-05-19 21:00");
    // The usual days give 90 and the first pool 300, together 390; the undo steps come to 3 plus 4
    // from the second pool.
    EXPECT_EQ(Saves::HardCurrency().Value(), 10 + 30 + 50 + 300);
    EXPECT_EQ(Saves::RollbacksCount().Value(), 1 + 2 + 4);
    EXPECT_EQ(Saves::HasFreeExtraManikin().Value(), freeBefore + 1);
    const std::vector<nlohmann::ordered_json> events = BonusEvents();
    // Day 7 sends one event per drawn bonus, in pool order, so the coins come first.
    ASSERT_EQ(events.size(), 3u);
    for (const auto& event : events) EXPECT_EQ(event["bonus_day"], 7);
    EXPECT_EQ(events[0]["count_bonus"], 300);
    EXPECT_EQ(appMetrica.claimedDays.back(), 7);
    EXPECT_EQ(Stored().PreviouslyClaimedDayNumber, 7);

    // The same day a second claim grants nothing.
    service->ClaimReward();
    EXPECT_EQ(Saves::HardCurrency().Value(), 390);
    EXPECT_EQ(Stored().PreviouslyClaimedDayNumber, 7);

    // One day after day 7 is enough for a new cycle; the claim that follows pays day 1's 10 coins
    // again, from 390 to 400.
    now = Local("2026-05-20 06:00");
    service->Validate();
    EXPECT_FALSE(service->IsCurrentDayBonusClaimed());
    EXPECT_EQ(service->CurrentActiveBonusDay(), 1);
    Claim("2026-05-20 06:00");
    EXPECT_EQ(Saves::HardCurrency().Value(), 400);
}

TEST_F(DailyBonusesServiceTest, AClockSetBackOpensTheDayButKeepsTheCycle) {
    Start("2026-05-12 10:00");
    Claim("2026-05-13 10:00");
    Claim("2026-05-14 10:00");
    // This is 49 hours before the stored 06:00 of the 14th. The negative count means neither
    // claimed today nor a missed day, so day 3 opens and the two claimed days stay recorded.
    now = Local("2026-05-12 05:00");
    service->Validate();
    EXPECT_FALSE(service->IsCurrentDayBonusClaimed());
    EXPECT_EQ(service->CurrentActiveBonusDay(), 3);
    EXPECT_EQ(Stored().PreviouslyClaimedDayNumber, 2);
}

TEST_F(DailyBonusesServiceTest, TheNextDayOpensAtSixAcrossBothDaylightSavingChanges) {
    Start("2026-03-27 10:00");
    Claim("2026-03-28 23:00");
    now = Local("2026-03-29 05:59");
    EXPECT_TRUE(service->IsCurrentDayBonusClaimed());
    now = Local("2026-03-29 06:00");  // 23 hours after the stored 06:00
    service->Validate();
    EXPECT_FALSE(service->IsCurrentDayBonusClaimed());
    EXPECT_EQ(service->CurrentActiveBonusDay(), 2);

    // Written straight to the save so the autumn change can be tested without playing through the
    // months between. Day 4 is recorded as claimed, and Start must come after this line for the
    // new service to read it.
    Saves::DailyBonuses().SetValue(DailyBonusesSaveData{Unix("2026-10-24 06:00"), 4, {}}.ToJson());
    Start("2026-10-25 05:30");  // 24.5 hours after the stored 06:00
    service->Validate();
    EXPECT_TRUE(service->IsCurrentDayBonusClaimed());
    Claim("2026-10-25 06:00");
    EXPECT_EQ(Stored().PreviouslyClaimedDayNumber, 5);
    EXPECT_EQ(Stored().PreviousBonusClaimTimestamp, Unix("2026-10-25 06:00"));
}

TEST_F(DailyBonusesServiceTest, ARecordThatDoesNotReadIsLoggedAndTreatedAsAFirstStart) {
    // The records fail in different ways: broken JSON, a wrong top-level type, a text for a
    // number, a missing member, a day past 7, and four bonuses where three pools give at most
    // three. The value 9223372037 is one second more than 64 bits of nanoseconds can hold, so it
    // fits the field but would overflow such a clock.
    const char* records[] = {
        "{not json",
        "[]",
        R"({"PreviousBonusClaimTimestamp":"x","PreviouslyClaimedDayNumber":2,"LastDayBonuses":{"Bonuses":[],"LastDayRopeUnlockId":-1}})",
        R"({"PreviousBonusClaimTimestamp":1,"PreviouslyClaimedDayNumber":2})",
        R"({"PreviousBonusClaimTimestamp":1,"PreviouslyClaimedDayNumber":12,"LastDayBonuses":{"Bonuses":[],"LastDayRopeUnlockId":-1}})",
        R"({"PreviousBonusClaimTimestamp":1,"PreviouslyClaimedDayNumber":2,"LastDayBonuses":{"Bonuses":[{"BonusType":3,"BonusValue":1}],"LastDayRopeUnlockId":-1}})",
        // numbers beyond what the record's fields hold
        R"({"PreviousBonusClaimTimestamp":1e999,"PreviouslyClaimedDayNumber":2,"LastDayBonuses":{"Bonuses":[],"LastDayRopeUnlockId":-1}})",
        R"({"PreviousBonusClaimTimestamp":9223372037,"PreviouslyClaimedDayNumber":2,"LastDayBonuses":{"Bonuses":[],"LastDayRopeUnlockId":-1}})",
        R"({"PreviousBonusClaimTimestamp":-9999999999999,"PreviouslyClaimedDayNumber":2,"LastDayBonuses":{"Bonuses":[],"LastDayRopeUnlockId":-1}})",
        R"({"PreviousBonusClaimTimestamp":1,"PreviouslyClaimedDayNumber":6,"LastDayBonuses":{"Bonuses":[{"BonusType":1,"BonusValue":-1000000}],"LastDayRopeUnlockId":-1}})",
        R"({"PreviousBonusClaimTimestamp":1,"PreviouslyClaimedDayNumber":6,"LastDayBonuses":{"Bonuses":[{"BonusType":1,"BonusValue":1},{"BonusType":1,"BonusValue":1},{"BonusType":1,"BonusValue":1},{"BonusType":1,"BonusValue":1}],"LastDayRopeUnlockId":-1}})",
        R"({"PreviousBonusClaimTimestamp":1,"PreviouslyClaimedDayNumber":6,"LastDayBonuses":{"Bonuses":[],"LastDayRopeUnlockId":-7}})",
    };
    for (const char* record : records) {
        SCOPED_TRACE(record);
        Saves::DailyBonuses().SetValue(record);
        Saves::HardCurrency().SetValue(42);
        // A new capture for every record, opened before Start, so a warning from an earlier record
        // cannot satisfy the check for this one.
        LogCapture log;
        DailyBonusesService& bonuses = Start("2026-05-12 10:00");
        EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"Daily Bonuses", "first start"}));
        EXPECT_EQ(ServiceLocator::Resolve<IDailyBonusesService>(), &bonuses);
        EXPECT_TRUE(bonuses.IsCurrentDayBonusClaimed());
        const DailyBonusesSaveData stored = Stored();  // rewritten as a record that reads
        // This tells a first start from a new cycle: had a record with timestamp 1 been accepted,
        // it would have counted as a missed day and left 0 here.
        EXPECT_EQ(stored.PreviousBonusClaimTimestamp, Unix("2026-05-12 06:00"));
        EXPECT_EQ(stored.PreviouslyClaimedDayNumber, 0);
        EXPECT_EQ(stored.LastDayBonuses.Bonuses.size(), 3u);
        EXPECT_EQ(Saves::HardCurrency().Value(), 42);  // nothing else is lost
    }
}

TEST_F(DailyBonusesServiceTest, AnEmptyPoolGivesNoBonusAndTheOthersStillDraw) {
    DailyBonusesConfig config = TestConfig();
    config.LastDayDescription.SecondBonusPool.clear();
    LogCapture log;
    Start("2026-05-12 10:00", config);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"second pool is empty"}));
    const std::vector<BonusDescription> expected = {{DailyBonusesType::Money, 300}, {DailyBonusesType::FreeObjectUnlock, 1}};
    // The empty pool leaves no placeholder: the result has two entries, the first and third pools'
    // bonuses, still in pool order.
    EXPECT_EQ(service->LastDayBonuses().Bonuses, expected);
    // With three empty pools the draw returns an empty list instead of failing.
    EXPECT_TRUE(LastDayDescription{}.GetRandomBonuses().Bonuses.empty());
}

// A rope page of two ropes, rope 0 unlocked and rope 5 locked.
std::shared_ptr<const StorePageSettings> TwoRopes() {
    auto rope = [](std::string id, int32_t intId, bool locked) {
        return Testing::StoreItem(std::move(id), intId, GiftType::Rope_0, locked, 0, false, 0);
    };
    return std::make_shared<const StorePageSettings>(
        std::vector<StorePage>{StorePage("Ropes0", {rope("StoreRope0", 0, false), rope("StoreRope5", 5, true)})});
}

// The last day's rope is drawn from the locked ropes when the cycle begins; claiming day 7
// unlocks and selects it and reports a free rope from the daily bonus. A rope bonus on a usual
// day, or one whose rope the player unlocked meanwhile, behaves as the rules say.
TEST_F(DailyBonusesServiceTest, TheLastDaysRopeIsDrawnAtCycleStartAndGrantedOnDaySeven) {
    struct Case {
        const char* what;
        bool unlockedMeanwhile;
    } cases[] = {{"still locked", false}, {"unlocked in the store meanwhile", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Saves::DailyBonuses().SetValue("");
        Saves::RopeSkin().SetValue(0);
        Saves::SelectedStoreRope().SetValue("StoreRope0");
        DailyBonusesConfig config = TestConfig();
        config.RopesStoreData = TwoRopes();
        config.DaysDescription[0].Bonus = {DailyBonusesType::RandomRopeSkinUnlock, 1};
        config.LastDayDescription.ThirdBonusPool = {{DailyBonusesType::RandomRopeSkinUnlock, 1}};
        const auto ropes = config.RopesStoreData->GetAllItems();
        // Locked again explicitly because the case before leaves rope 5 unlocked in the saves. It
        // must happen before Start, since the draw at the start of the cycle picks from the ropes
        // locked at that moment.
        StoreUtility::SetLock(*ropes[1], true);
        Start("2026-05-12 10:00", config);
        EXPECT_EQ(Stored().LastDayBonuses.LastDayRopeUnlockId, 5) << "the only locked rope";

        // The rope bonus here replaces day 1's coins, and the claim still counts, so the cycle
        // moves on to day 2.
        Claim("2026-05-13 07:00");  // a rope bonus on a usual day unlocks nothing
        EXPECT_TRUE(StoreUtility::IsLocked(*ropes[1]));
        EXPECT_EQ(Saves::RopeSkin().Value(), 0);
        const char* days[] = {"2026-05-14 07:00", "2026-05-15 07:00", "2026-05-16 07:00", "2026-05-17 07:00",
                              "2026-05-18 07:00"};
        for (const char* day : days) Claim(day);
        // The drawn id stays 5 although the rope is now owned, so day 7 still selects it and ends
        // in the same state as in the other case.
        if (c.unlockedMeanwhile) StoreUtility::SetLock(*ropes[1], false);
        veltrics->sent.clear();

        Claim("2026-05-19 07:00");
        EXPECT_FALSE(StoreUtility::IsLocked(*ropes[1]));
        EXPECT_EQ(Saves::RopeSkin().Value(), 5);
        EXPECT_EQ(Saves::SelectedStoreRope().Value(), "StoreRope5");
        // Coins and undo steps report first. The rope is granted before its own bonus is reported,
        // so game_change_object stands between the second and third daily_bonus_get.
        ASSERT_EQ(veltrics->Names(), (std::vector<std::string>{"daily_bonus_get", "daily_bonus_get",
                                                               "game_change_object", "daily_bonus_get"}));
        EXPECT_EQ(veltrics->sent[2].params["gift_type"], "daily_bonus");
        EXPECT_EQ(veltrics->sent[2].params["object_id"], 5);
    }
}

TEST(DailyBonusesSaveDataTest, TheRecordIsWrittenWithItsMembersInOrderAndReadsBack) {
    DailyBonusesSaveData data;
    data.PreviousBonusClaimTimestamp = 1778558400;
    data.PreviouslyClaimedDayNumber = 3;
    data.LastDayBonuses.Bonuses = {{DailyBonusesType::Money, 300}, {DailyBonusesType::RandomRopeSkinUnlock, 1}};
    const std::string text = data.ToJson();
    // The whole text is compared, which pins the member order and the enum numbers, 1 for Money
    // and 8 for RandomRopeSkinUnlock. Renumbering the enum would change the meaning of records
    // players already have. The rope id was not set above, so -1 is its default for no rope.
    EXPECT_EQ(text,
              R"({"PreviousBonusClaimTimestamp":1778558400,"PreviouslyClaimedDayNumber":3,"LastDayBonuses":)"
              R"({"Bonuses":[{"BonusType":1,"BonusValue":300},{"BonusType":8,"BonusValue":1}],"LastDayRopeUnlockId":-1}})");
    EXPECT_EQ(DailyBonusesSaveData::FromJson(text, "test"), data);
}

TEST(DailyBonusesConfigTest, TheShippedConfigurationHasSixDaysInOrderAndThreeFilledPools) {
    LogCapture log;
    const DailyBonusesConfig config = DailyBonusesConfig::Load();
    EXPECT_FALSE(log.Has(Engine::LogLevel::Warning, {"Daily Bonuses"}));
    // An ASSERT, so the loop below does not run over a list of the wrong length.
    ASSERT_EQ(config.DaysDescription.size(), 6u);
    for (size_t i = 0; i < config.DaysDescription.size(); ++i)
        EXPECT_EQ(config.DaysDescription[i].DayNumber, static_cast<int32_t>(i + 1));
    // An empty pool would make day 7 give fewer than three bonuses, so the shipped data must fill
    // every one.
    EXPECT_FALSE(config.LastDayDescription.FirstBonusPool.empty());
    EXPECT_FALSE(config.LastDayDescription.SecondBonusPool.empty());
    EXPECT_FALSE(config.LastDayDescription.ThirdBonusPool.empty());
}

}  // namespace
}  // namespace Woolvane
