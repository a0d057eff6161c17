/*
 * Runs the remote configuration from its defaults through the fetch to activation, against a
 * server file in the test's data folder. The fixture subscribes to the service's two events and
 * records them in order; the tests then run frames until the sequence has ended and compare the
 * events, the log, the recorded back-end calls and the values read. The service's state is static,
 * so a test that runs several cases must reset it and subscribe again between them. The last test
 * needs none of this and checks how a single text converts to a boolean, a whole number and a
 * decimal.
 */
#include "sdk/RemoteConfigService.h"
#include "sdk/analytics/FirebaseAnalyticsService.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/firebase/FirebaseRemoteConfig.h"
#include "sdk/RemoteConfigDefaults.h"
#include "sdk/RemoteConfigTestSupport.h"
#include "support/LogCapture.h"

namespace {

using Tarvix::RemoteConfigService;

// In the successful run the server replaces new_mode and rateus_show_lvl but says nothing of
// play_without_internet, so one key shows that a default survives activation.
const std::map<std::string, std::string> kDefaults = {
    {"new_mode", "old"}, {"play_without_internet", "true"}, {"rateus_show_lvl", "7"}};

class RemoteConfigServiceTest : public RemoteConfigFixture {
protected:
    void SetUp() override {
        RemoteConfigFixture::SetUp();
        defaultsListener = RemoteConfigService::OnDefaultConfigSet.Subscribe([this] {
            events.push_back("defaults");
            // Combined with the earlier result, so one callback off the main thread leaves the
            // flag false for the rest of the test.
            onMainThread = onMainThread && Engine::MainThread::IsMainThread();
            // Read inside the callback, because after the run the fetched value has taken the
            // default's place: here it is "old", at the end "question".
            modeWhenDefaultsSet = RemoteConfigService::GetString("new_mode");
        });
        initializedListener = RemoteConfigService::OnInitialized.Subscribe([this] {
            events.push_back("initialized");
            onMainThread = onMainThread && Engine::MainThread::IsMainThread();
        });
    }

    // The sequence ends in one of two ways: the initialized event, or an error line about the
    // fetch. An empty list is ruled out first because back() on an empty vector is undefined.
    bool FetchFinished(const LogCapture& log) const {
        return !events.empty() && (events.back() == "initialized" || log.Has(Engine::LogLevel::Error, {"Fetching"}));
    }

    std::vector<std::string> SinkCalls() const {
        std::vector<std::string> calls;
        std::ifstream in(_dir / "sinks/firebase.jsonl");
        // The sink holds one JSON object per line, in the order of the calls. A line that does not
        // parse, or has no "call", throws and so fails the test.
        for (std::string line; std::getline(in, line);) calls.push_back(nlohmann::json::parse(line).at("call"));
        return calls;
    }

    std::vector<std::string> events;
    bool onMainThread = true;
    std::string modeWhenDefaultsSet;

    // Declared after the fields their callbacks write to: members are destroyed in reverse order,
    // so the subscriptions go before those fields.
    Engine::Subscription defaultsListener;
    Engine::Subscription initializedListener;
};

TEST_F(RemoteConfigServiceTest, SuccessfulRunSetsDefaultsThenActivatesFetchedValuesOnTheMainThread) {
    WriteServer(R"({"new_mode": "question", "new_object_location": true, "rateus_show_lvl": 12})");
    LogCapture log;
    RemoteConfigService::Initialize(kDefaults);
    EXPECT_TRUE(events.empty());  // answers arrive in a later frame
    ASSERT_TRUE(RunFramesUntil([&] { return FetchFinished(log); }));

    EXPECT_EQ(events, (std::vector<std::string>{"defaults", "initialized"}));
    EXPECT_TRUE(onMainThread);
    EXPECT_EQ(modeWhenDefaultsSet, "old");  // fetched values are not active before activation
    EXPECT_EQ(RemoteConfigService::GetString("new_mode"), "question");
    EXPECT_TRUE(RemoteConfigService::GetBool("new_object_location"));
    EXPECT_EQ(RemoteConfigService::GetLong("rateus_show_lvl"), 12);
    EXPECT_TRUE(RemoteConfigService::GetBool("play_without_internet"));  // default kept where the server is silent

    EXPECT_TRUE(log.Has(Engine::LogLevel::Info, {"Tarvix:I: Initialize Firebase RemoteConfig"}));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Info, {"Tarvix:I: [RemoteConfig] Defaults are set"}));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Info, {"[RemoteConfig] Fetching is completed"}));
    EXPECT_TRUE(
        log.Has(Engine::LogLevel::Info, {"[RemoteConfig] Remote data loaded and ready for use. Last fetch time "}));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Info, {"[RemoteConfig] Current values:\n", "new_mode: question\n",
                                                 "play_without_internet: true\n"}));
    // An exact comparison, so a repeated or additional back-end call fails as well as a wrong
    // order.
    EXPECT_EQ(SinkCalls(), (std::vector<std::string>{"RemoteConfig.SetDefaultsAsync", "RemoteConfig.FetchAsync",
                                                     "RemoteConfig.ActivateAsync"}));
}

TEST_F(RemoteConfigServiceTest, FailedFetchKeepsTheDefaultsAndNeverRaisesInitialized) {
    struct Case {
        const char* name;
        const char* server;  // null: no file
        bool fetchSucceeds;
        // Rows that leave this out get nullptr, and the check for a log line about the file is
        // skipped for them.
        const char* problem = nullptr;  // the log line of a server file that cannot be read
    };
    const Case cases[] = {
        {"offline", R"({"offline": true, "new_mode": "question"})", false},
        {"broken server file", R"({"new_mode": )", false, "invalid JSON"},
        {"server file that is not an object", R"(["new_mode"])", false, "expected a JSON object of key to value"},
        {"offline that is not true/false", R"({"offline": "yes"})", false, "field \"offline\": expected boolean"},
        {"no server file: nothing remote", nullptr, true},
        {"offline false is online", R"({"offline": false})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset has to come before the new subscriptions and has to drop the listeners made in
        // SetUp; with those still attached, each event would be recorded twice and the exact lists
        // below would not match.
        RemoteConfigService::Reset();
        // Without this the row with no server file would read the file of the row before it.
        // Removing a file that is not there is no error.
        std::filesystem::remove(_dir / "platform/firebase-remote-config.json");
        if (c.server) WriteServer(c.server);
        // A last "initialized" left from an earlier case would make FetchFinished true before this
        // case has run a frame.
        events.clear();
        auto defaultsSet = RemoteConfigService::OnDefaultConfigSet.Subscribe([this] { events.push_back("defaults"); });
        auto initializedRaised = RemoteConfigService::OnInitialized.Subscribe([this] { events.push_back("initialized"); });

        LogCapture log;
        RemoteConfigService::Initialize(kDefaults);
        ASSERT_TRUE(RunFramesUntil([&] { return FetchFinished(log); }));
        for (int i = 0; i < 5; ++i) Engine::FrameLoop::RunFrame();  // nothing more arrives late

        if (c.problem) {
            EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"Firebase: platform/firebase-remote-config.json: ",
                                                          c.problem, "; the fetch fails"}));
        }
        if (c.fetchSucceeds) {
            EXPECT_EQ(events, (std::vector<std::string>{"defaults", "initialized"}));
        } else {
            EXPECT_EQ(events, (std::vector<std::string>{"defaults"}));
            EXPECT_TRUE(
                log.Has(Engine::LogLevel::Error, {"Tarvix:E: [RemoteConfig] Fetching failed (Failure) reason: Error"}));
        }
        // The same values hold for every row. In the rows whose fetch succeeds the server gives
        // none of these keys, and the "question" of the offline row must not get through.
        EXPECT_EQ(RemoteConfigService::GetString("new_mode"), "old");
        EXPECT_TRUE(RemoteConfigService::GetBool("play_without_internet"));
        EXPECT_EQ(RemoteConfigService::GetLong("rateus_show_lvl"), 7);
    }
}

// Nothing is initialized here, so even a key that has a shipped default gives the empty value of
// its type: false, 0, 0.0 or an empty text.
TEST_F(RemoteConfigServiceTest, ReadsBeforeAnythingGiveStaticDefaults) {
    EXPECT_FALSE(RemoteConfigService::GetBool("play_without_internet"));
    EXPECT_EQ(RemoteConfigService::GetLong("rateus_show_lvl"), 0);
    EXPECT_EQ(RemoteConfigService::GetDouble("x"), 0.0);
    EXPECT_EQ(RemoteConfigService::GetString("new_mode"), "");
    EXPECT_TRUE(RemoteConfigService::GetBytes("new_mode").empty());
    EXPECT_TRUE(RemoteConfigService::GetAllValues().empty());
}

TEST_F(RemoteConfigServiceTest, StartsOnceWhenFirebaseDependenciesAreReadyWithTheShippedDefaults) {
    using Platform::Firebase::DependencyStatus;
    Engine::Event<const Tarvix::FirebaseDependenciesResult&> dependenciesReady;
    // This call merely attaches the service to the event; the empty value list after it shows that
    // no defaults are installed yet.
    RemoteConfigService::BeforeSceneLoaded(dependenciesReady);
    EXPECT_TRUE(RemoteConfigService::GetAllValues().empty());
    LogCapture log;
    // Dependencies found missing start nothing; available ones start the sequence, once.
    dependenciesReady.Invoke({DependencyStatus::UnavailableMissing});
    // Ten frames are more than the six a whole start-up takes, so a sequence started by mistake
    // would show in the log.
    for (int i = 0; i < 10; ++i) Engine::FrameLoop::RunFrame();
    EXPECT_FALSE(log.Has(Engine::LogLevel::Info, {"Initialize Firebase RemoteConfig"}));
    dependenciesReady.Invoke({DependencyStatus::Available});
    dependenciesReady.Invoke({DependencyStatus::Available});
    ASSERT_TRUE(RunFramesUntil([&] { return FetchFinished(log); }));
    int starts = 0;
    // The comparison is evaluated first and adds 1 for each matching line, so two starts would
    // give 2.
    for (const auto& line : log.Lines()) starts += line.text == "Tarvix:I: Initialize Firebase RemoteConfig";
    EXPECT_EQ(starts, 1);
    // The service has let go of the event after starting, which is what makes the second Available
    // harmless.
    EXPECT_TRUE(dependenciesReady.Empty());
    EXPECT_TRUE(RemoteConfigService::GetBool("play_without_internet"));
    // Initialized through the event, the service takes the shipped defaults, so new_mode is
    // "together" and not the "old" of kDefaults.
    EXPECT_EQ(RemoteConfigService::GetString("new_mode"), "together");
}

TEST_F(RemoteConfigServiceTest, RepeatedDefaultKeyInstallsNoDefaultsButTheSequenceGoesOn) {
    Tarvix::RemoteConfigDefaults::ResetInstance(std::make_unique<Tarvix::RemoteConfigDefaults>(
        std::vector<Tarvix::RemoteConfigDefaults::KeyValue>{{"a", "1"}, {"b", "2"}, {"a", "3"}}));
    EXPECT_THROW(Tarvix::RemoteConfigDefaults::Instance().GetDefaults(), std::invalid_argument);
    LogCapture log;
    // Called without a map, Initialize takes the defaults from the instance set above. GetDefaults
    // throws for a caller, as just checked, but here the failure becomes a log line and both
    // events are still raised.
    RemoteConfigService::Initialize();
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"\"a\" is listed twice"}));
    ASSERT_TRUE(RunFramesUntil([&] { return FetchFinished(log); }));
    EXPECT_EQ(events, (std::vector<std::string>{"defaults", "initialized"}));
    // Neither the first value 1 nor the later 3 wins: with no defaults installed the key reads as
    // 0.
    EXPECT_EQ(RemoteConfigService::GetLong("a"), 0);
}

TEST_F(RemoteConfigServiceTest, ShippedDefaultsHaveEveryKeyTheGameReads) {
    auto defaults = Tarvix::RemoteConfigDefaults::Instance().GetDefaults();
    for (const char* key : {"new_meta_enter", "new_levels", "daily_bonus_on", "new_lvl31", "challenge_on",
                            "store_autochange_on", "prize_panel_on", "new_object_location", "rateus_show_lvl",
                            "rateus_use_native", "boost_ad_object", "play_without_internet", "color_schemes",
                            "new_mode"}) {
        // Checks that the key is present and not what it holds, so the shipped values can change
        // without touching this test.
        EXPECT_TRUE(defaults.contains(key)) << key;
    }
}

TEST(ConfigValueTest, TextsToValues) {
    using Platform::Firebase::ConfigValue;
    using Platform::Firebase::ValueSource;
    struct Case {
        const char* text;
        bool boolean;
        int64_t number;
        double decimal;
    };
    // A number is not a boolean by being non-zero: "1" is true but "7" is false. A decimal text
    // gives a whole number only when nothing is lost, so "7.0" gives 7 while "2.5" gives 0 and
    // keeps 2.5 as its decimal. Spaces around a number and a leading plus are accepted.
    const Case cases[] = {
        {"true", true, 0, 0},   {"TRUE", true, 0, 0},     {"1", true, 1, 1},     {"yes", true, 0, 0},
        {"on", true, 0, 0},     {"false", false, 0, 0},   {"0", false, 0, 0},    {"", false, 0, 0},
        {"maybe", false, 0, 0}, {"7", false, 7, 7},       {"-3", false, -3, -3}, {" 12 ", false, 12, 12},
        {"7.0", false, 7, 7},   {"2.5", false, 0, 2.5},   {"abc", false, 0, 0},  {"+4", false, 4, 4},
    };
    for (const Case& c : cases) {
        ConfigValue value(c.text, ValueSource::RemoteValue);
        EXPECT_EQ(value.BooleanValue(), c.boolean) << '"' << c.text << '"';
        EXPECT_EQ(value.LongValue(), c.number) << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ(value.DoubleValue(), c.decimal) << '"' << c.text << '"';
        // The text comes back unchanged, so " 12 " keeps the spaces that the number conversion
        // ignores.
        EXPECT_EQ(value.StringValue(), c.text);
    }
}

}  // namespace
