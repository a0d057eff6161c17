/*
 * Drives the FirebaseRemoteConfigService facade through the SDK's start-up against a JSON text
 * that plays the server, and checks what its getters then answer. Tests that need fetched values
 * write the server text first and then call Start, while others set overrides or raise the SDK's
 * event directly. The facade, the SDK service and the reception counters are process-wide, so they
 * have to be back at their initial state before each start; the table-driven reception test does
 * this itself for every case.
 */
#include "app/FirebaseRemoteConfigService.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "framework/AppMessages.h"
#include "framework/MessageManager.h"
#include "framework/ServiceLocator.h"
#include "sdk/RemoteConfigService.h"
#include "sdk/analytics/VeltricsService.h"
#include "sdk/core/ServiceLocator.h"
#include "sdk/core/Tarvix.h"
#include "sdk/RemoteConfigTestSupport.h"

namespace Woolvane {
namespace {

using F = FirebaseRemoteConfigService;
using ReceivedMessage = AppMessages::MessageFirebaseRemoteConfigReceived;

// Globals because the message delegate wraps a plain function, which has no fixture to write to.
int g_received = 0;
bool g_receivedOnMainThread = true;
void OnReceived(const ReceivedMessage&) {
    ++g_received;
    // Once false it stays false, so a single delivery off the main thread is remembered. With no
    // delivery at all it stays true, so it proves something only together with a check of
    // g_received.
    g_receivedOnMainThread = g_receivedOnMainThread && Engine::MainThread::IsMainThread();
}

class FirebaseRemoteConfigServiceTest : public RemoteConfigFixture {
protected:
    void SetUp() override {
        RemoteConfigFixture::SetUp();
        MessageManager<ReceivedMessage>::Register(MessageDelegate<ReceivedMessage>(&OnReceived));
        // The globals outlive the fixture object, so counts from an earlier test would otherwise
        // leak into this one.
        g_received = 0;
        g_receivedOnMainThread = true;
    }

    // The start-up: subscribe, then the SDK's sequence with these defaults, until it is over.
    void Start(const std::map<std::string, std::string>& defaults) {
        // The facade has to listen before Initialize runs, or it could miss events the SDK raises
        // during its sequence.
        F::SubscribeFirebaseEvents();
        bool failed = false;
        // A failed fetch never sets the received flag, so the log text is the second way to end
        // the wait.
        auto logged = Engine::Log::Subscribe([&](const Engine::LogEntry& e) {
            failed = failed || e.text.find("Fetching failed") != std::string::npos;
        });
        Tarvix::RemoteConfigService::Initialize(defaults);
        // This passes on a failed fetch too; a test that needs the remote values must check
        // IsRemoteConfigReceived itself.
        EXPECT_TRUE(RunFramesUntil([&] { return F::IsRemoteConfigReceived() || failed; }));
        // The subscriber writes to the local `failed` by reference, so it has to be gone before
        // this function returns.
        logged.Reset();
    }
};

TEST_F(FirebaseRemoteConfigServiceTest, TextsToValuesCompareExactly) {
    // Case and surrounding spaces count: "NEW_1" and " new_1" match nothing and fall back to New0,
    // just as an unknown or empty text does.
    const std::pair<const char*, ColorSchemesType> schemes[] = {
        {"new_0", ColorSchemesType::New0}, {"new_1", ColorSchemesType::New1},   {"new_2", ColorSchemesType::New2},
        {"new_1_2", ColorSchemesType::New12}, {"NEW_1", ColorSchemesType::New0}, {"new_3", ColorSchemesType::New0},
        {"", ColorSchemesType::New0},         {" new_1", ColorSchemesType::New0},
    };
    // The quotes in the failure text make an empty string or a leading space visible.
    for (const auto& [text, expected] : schemes) EXPECT_EQ(F::ToColorSchemesType(text), expected) << '"' << text << '"';
    const std::pair<const char*, NewModeType> modes[] = {
        {"old", NewModeType::Old},
        {"question", NewModeType::Question},
        {"new_challenge", NewModeType::NewChallenge},
        {"together", NewModeType::Together},
        {"Question", NewModeType::Old},
        {"", NewModeType::Old},
        {"new challenge", NewModeType::Old},
    };
    for (const auto& [text, expected] : modes) EXPECT_EQ(F::ToNewModeType(text), expected) << '"' << text << '"';
}

TEST_F(FirebaseRemoteConfigServiceTest, RemoteValuesThenDeveloperOverrides) {
    // Every switch the opposite of its developer-override default, so each getter shows its source.
    WriteServer(R"({"new_levels": false, "daily_bonus_on": true, "new_lvl31": true, "challenge_on": false,
                    "new_object_location": true, "boost_ad_object": true, "play_without_internet": false,
                    "rateus_use_native": true, "color_schemes": "new_1_2", "new_mode": "together",
                    "new_meta_enter": true, "store_autochange_on": true, "prize_panel_on": true,
                    "rateus_show_lvl": 9})");
    Start({});
    ASSERT_TRUE(F::IsRemoteConfigReceived());

    // `read` is a plain function pointer, so the lambdas in the table must stay captureless to
    // convert to it.
    struct Case {
        const char* getter;
        bool (*read)();
        bool remote;
        bool overridden;
    };
    // The easy-level switch is asked for two indexes: with "new_lvl31" on, 30 answers true and 29
    // still answers false, so the switch does not apply to every level.
    const Case cases[] = {
        {"IsNewLevels", &F::IsNewLevels, false, true},
        {"IsDailyBonusesEnabled", &F::IsDailyBonusesEnabled, true, false},
        {"IsOverrideLevelWithEasyOne(30)", [] { return F::IsOverrideLevelWithEasyOne(30); }, true, false},
        {"IsOverrideLevelWithEasyOne(29)", [] { return F::IsOverrideLevelWithEasyOne(29); }, false, false},
        {"IsChallengesEnabled", &F::IsChallengesEnabled, false, true},
        {"IsUseLevelGridLayouts", &F::IsUseLevelGridLayouts, true, false},
        {"IsAcquireExtraManikinByLayers", &F::IsAcquireExtraManikinByLayers, true, false},
        {"IsPlayWithoutInternet", &F::IsPlayWithoutInternet, false, true},
        {"IsRateUsUseNative", &F::IsRateUsUseNative, true, false},
        // no override: the remote value either way
        {"IsForceKnitFlow", &F::IsForceKnitFlow, true, true},
        {"IsAutoChangeSkinsEnabled", &F::IsAutoChangeSkinsEnabled, true, true},
        {"IsKeyChestsEnabled", &F::IsKeyChestsEnabled, true, true},
    };
    for (const Case& c : cases) EXPECT_EQ(c.read(), c.remote) << c.getter << " (remote)";
    EXPECT_EQ(F::GetColorSchemesType(), ColorSchemesType::New12);
    EXPECT_EQ(F::GetNewModeType(), NewModeType::Together);
    EXPECT_EQ(F::GetRateUsLevelNumber(), 9);

    // Nothing has been set with SetOverride yet, so the second pass over the same table reads the
    // built-in override defaults, although the fetched values are still present.
    F::SetDebugIsOverrideValues(true);
    for (const Case& c : cases) EXPECT_EQ(c.read(), c.overridden) << c.getter << " (overridden)";
    // The remote texts were "new_1_2" and "together"; the override defaults are the first
    // enumeration values. The rate-us level has no override and stays 9.
    EXPECT_EQ(F::GetColorSchemesType(), ColorSchemesType::New0);
    EXPECT_EQ(F::GetNewModeType(), NewModeType::Old);
    EXPECT_EQ(F::GetRateUsLevelNumber(), 9);

    // Overrides are stored as int, so enumeration values are cast on the way in. Each value chosen
    // here differs from both the override default and, for the two enumerations, the remote value.
    F::SetOverride(RemoteSwitch::NewMode, static_cast<int>(NewModeType::Question));
    F::SetOverride(RemoteSwitch::ColorSchemes, static_cast<int>(ColorSchemesType::New2));
    F::SetOverride(RemoteSwitch::UseLevelGridLayouts, 1);
    EXPECT_EQ(F::GetNewModeType(), NewModeType::Question);
    EXPECT_EQ(F::GetColorSchemesType(), ColorSchemesType::New2);
    EXPECT_TRUE(F::IsUseLevelGridLayouts());
}

// A switch without an override refuses one rather than keep a value nothing reads.
TEST_F(FirebaseRemoteConfigServiceTest, OverrideOfASwitchWithoutOneThrowsAndKeepsTheRemoteValue) {
    F::SetDebugIsOverrideValues(true);
    EXPECT_FALSE(F::IsOverridable(RemoteSwitch::KeyChestsEnabled));
    EXPECT_THROW(F::SetOverride(RemoteSwitch::KeyChestsEnabled, 1), std::invalid_argument);
    // Count is not a switch that can be overridden, and it is refused with the same exception.
    EXPECT_THROW(F::SetOverride(RemoteSwitch::Count, 1), std::invalid_argument);
    // Overriding is on and a 1 was offered, yet the answer is still the remote side's false, as
    // nothing was fetched in this test.
    EXPECT_FALSE(F::IsKeyChestsEnabled());
    // The override default of this switch is true, so reading false shows that the stored 0 is
    // used.
    F::SetOverride(RemoteSwitch::ChallengesEnabled, 0);
    EXPECT_EQ(F::Override(RemoteSwitch::ChallengesEnabled), 0);
    EXPECT_FALSE(F::IsChallengesEnabled());
}

TEST_F(FirebaseRemoteConfigServiceTest, EnumerationsAnswerFirstValuesUntilDefaultsAreSet) {
    F::SetDebugIsOverrideValues(true);
    F::SetOverride(RemoteSwitch::NewMode, static_cast<int>(NewModeType::Together));
    F::SetOverride(RemoteSwitch::ColorSchemes, static_cast<int>(ColorSchemesType::New1));
    // The overrides are already stored and switched on, but the enumeration getters look at them
    // only once the configuration is available.
    EXPECT_EQ(F::GetNewModeType(), NewModeType::Old);
    EXPECT_EQ(F::GetColorSchemesType(), ColorSchemesType::New0);
    // Calling the handler directly stands in for the SDK's event. The overrides set earlier then
    // show without being set again.
    F::OnDefaultConfigSet();
    EXPECT_TRUE(F::IsConfigAvailable());
    EXPECT_EQ(F::GetNewModeType(), NewModeType::Together);
    EXPECT_EQ(F::GetColorSchemesType(), ColorSchemesType::New1);
}

TEST_F(FirebaseRemoteConfigServiceTest, OfflineStartKeepsDefaultsAndNeverReportsReception) {
    // "question" must not surface: the getter has to answer "new_challenge" from the defaults,
    // which shows that nothing of the server text was taken.
    WriteServer(R"({"offline": true, "new_mode": "question"})");
    Start({{"new_mode", "new_challenge"}, {"play_without_internet", "true"}});
    // Available and received are separate states: the defaults alone make the configuration
    // available.
    EXPECT_TRUE(F::IsConfigAvailable());
    EXPECT_FALSE(F::IsRemoteConfigReceived());
    EXPECT_EQ(g_received, 0);
    EXPECT_EQ(F::GetNewModeType(), NewModeType::NewChallenge);
    EXPECT_TRUE(F::IsPlayWithoutInternet());
}

// What the Veltrics client was asked to set as A/B properties, as "event params".
std::vector<std::string> AbPropertiesSet(const std::filesystem::path& dataDir) {
    std::vector<std::string> set;
    // When nothing was sent the file may not exist; the stream then fails, the loop body never
    // runs and the result is empty, which is what the cases without an assignment expect.
    std::ifstream sink(dataDir / "sinks/veltrics.jsonl");
    for (std::string text; std::getline(sink, text);) {
        const auto line = nlohmann::json::parse(text);
        // Other calls in the sink are skipped. dump() writes compact JSON, so an entry reads FBS
        // {"tutor_test":"b"} with no spaces inside the braces.
        if (line["call"] == "setAbProperties")
            set.push_back(line["event"].get<std::string>() + " " + line["params"].dump());
    }
    return set;
}

TEST_F(FirebaseRemoteConfigServiceTest, ReceptionDispatchesOnTheMainThreadAndForwardsAnAbAssignment) {
    struct Case {
        const char* name;
        const char* server;
        std::vector<std::string> set;
    };
    // An assignment is forwarded only when both name and group are present and not empty;
    // reception itself completes in every case.
    const Case cases[] = {
        {"both present", R"({"AbTestName": "tutor_test", "AbTestGroup": "b"})", {R"(FBS {"tutor_test":"b"})"}},
        {"group empty", R"({"AbTestName": "tutor_test", "AbTestGroup": ""})", {}},
        {"name absent", R"({"AbTestGroup": "b"})", {}},
        {"neither", R"({})", {}},
    };
    // The SDK's Veltrics service, bound in its container as the analytics module binds it.
    Tarvix::Tarvix::ServiceLocator().Bind<Tarvix::VeltricsService>().FromInstance(
        std::make_shared<Tarvix::VeltricsService>());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole test, so each case has to clear the facade, the SDK
        // service, the sink and the counter. Without removing the sink, the first case's line
        // would show up in the second, which expects none.
        F::Reset();
        Tarvix::RemoteConfigService::Reset();
        std::filesystem::remove_all(_dir / "sinks");
        g_received = 0;
        WriteServer(c.server);
        Start({});
        EXPECT_TRUE(F::IsRemoteConfigReceived());
        EXPECT_EQ(g_received, 1);
        EXPECT_TRUE(g_receivedOnMainThread);
        EXPECT_EQ(AbPropertiesSet(_dir.Path()), c.set);
    }
}

TEST_F(FirebaseRemoteConfigServiceTest, ReceptionWithoutAVeltricsServiceStillCompletes) {
    WriteServer(R"({"AbTestName": "t", "AbTestGroup": "a"})");
    // Name and group are both present, but no Veltrics service is bound here, so the assignment
    // goes nowhere while the message is still dispatched.
    Start({});
    EXPECT_TRUE(F::IsRemoteConfigReceived());
    EXPECT_EQ(g_received, 1);
    EXPECT_TRUE(AbPropertiesSet(_dir.Path()).empty());
}

TEST_F(FirebaseRemoteConfigServiceTest, SwitchesAreRegisteredWhileSubscribed) {
    EXPECT_FALSE(ServiceLocator::IsRegistered<IRemoteConfigSwitches>());
    F::SubscribeFirebaseEvents();
    ASSERT_TRUE(ServiceLocator::IsRegistered<IRemoteConfigSwitches>());
    F::SetDebugIsOverrideValues(true);
    // Nothing was fetched, so true can only come from the override default; the resolved interface
    // therefore reads the same state as the static getters.
    EXPECT_TRUE(ServiceLocator::Resolve<IRemoteConfigSwitches>()->IsPlayWithoutInternet());
    F::UnsubscribeFirebaseEvents();
    EXPECT_FALSE(ServiceLocator::IsRegistered<IRemoteConfigSwitches>());

    // Unsubscribed, the SDK's events no longer reach the facade.
    Tarvix::RemoteConfigService::OnDefaultConfigSet.Invoke();
    // A subscription left behind would have made the configuration available, as
    // OnDefaultConfigSet does when called.
    EXPECT_FALSE(F::IsConfigAvailable());
}

TEST_F(FirebaseRemoteConfigServiceTest, GenericReads) {
    WriteServer(R"({"big": 4294967301, "flag": "yes", "text": "hello"})");
    Start({});
    EXPECT_EQ(F::GetInt("big"), 5);  // the low 32 bits of 2^32 + 5
    // "yes" reads as true, not only the text "true".
    EXPECT_TRUE(F::GetBool("flag"));
    EXPECT_EQ(F::GetString("text"), "hello");
}

}  // namespace
}  // namespace Woolvane
