// The advertising networks' stand-in: loads answer on the next frame as scripted, a shown ad is a
// placeholder that closes by its script when its countdown ends (a rewarded video earning its
// reward first, an interstitial reported as watched to its end) or earlier by its close button as
// a skip, a bad script keeps the defaults, and no key or unit identifier reaches the sink.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"

namespace {

using Platform::Ads::AdFormat;
using Platform::Ads::CloseResult;
using Platform::Ads::ScriptedAdNetwork;

// The tests keep one order: write the script if there is one, construct the network, listen,
// initialize, load, run a frame for the answer, then show. What the listener hears is kept as
// text, so one comparison checks the events, their formats and their order.
class ScriptedAdNetworkTest : public Woolvane::Testing::GameTest {
protected:
    // Replaces the whole file, so a later call in the same test leaves nothing of the earlier
    // script.
    void Script(const std::string& json) {
        std::filesystem::create_directories(_dir / "platform");
        std::ofstream(_dir / "platform/mediation.json") << json;
    }
    // The callbacks write into the fixture, which outlives the networks declared inside the test
    // bodies. Failures keep their code and drop the message, so the wording of a message can
    // change without breaking a test.
    void Listen(ScriptedAdNetwork& network) {
        Platform::Ads::NetworkListener l;
        l.onLoaded = [this](AdFormat f) { heard.push_back(std::string("loaded ") + ToString(f)); };
        l.onLoadFailed = [this](AdFormat f, const std::string& code, const std::string&) {
            heard.push_back(std::string("load failed ") + ToString(f) + " " + code);
        };
        l.onOpened = [this](AdFormat f) { heard.push_back(std::string("opened ") + ToString(f)); };
        l.onShowFailed = [this](AdFormat f, const std::string& code, const std::string&) {
            heard.push_back(std::string("show failed ") + ToString(f) + " " + code);
        };
        l.onFullyWatched = [this](AdFormat f) { heard.push_back(std::string("fully watched ") + ToString(f)); };
        l.onClosed = [this](AdFormat f, CloseResult r) { heard.push_back(std::string("closed ") + ToString(f) + " " + ToString(r)); };
        network.SetListener(l);
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::FrameLoop::RunFrame();
    }
    // A missing sink reads as an empty string, so a test that looks for absent text needs another
    // check that the sink was written.
    std::string SinkText() {
        std::ifstream file(_dir / "sinks/mediation.jsonl");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // Not tied to one network: it gathers until a test clears it.
    std::vector<std::string> heard;
};

TEST_F(ScriptedAdNetworkTest, ARewardedVideoClosesByItsCountdownWithTheRewardOrEarlierByItsButtonAsASkip) {
    ScriptedAdNetwork network("mediation", "Mediation");
    Listen(network);
    network.Initialize("SECRET-KEY");
    network.Load(AdFormat::Rewarded, "SECRET-UNIT");
    // The load has been asked for but no frame has run, so there is no answer yet.
    EXPECT_FALSE(network.IsReady(AdFormat::Rewarded));
    Frames(1);
    ASSERT_TRUE(network.IsReady(AdFormat::Rewarded));
    network.Show(AdFormat::Rewarded, "step_back");
    EXPECT_TRUE(network.IsShowing(AdFormat::Rewarded));
    Engine::GameObject* countdown = Engine::GameObject::Find("MediationAd/Card/Countdown");
    ASSERT_NE(countdown, nullptr);
    // No script was written, so this is the default countdown of one second.
    EXPECT_EQ(countdown->GetComponent<Engine::Text>()->GetText(), "Closes in 1");
    // Enough frames to outlast that countdown.
    Frames(65);
    EXPECT_FALSE(network.IsShowing(AdFormat::Rewarded));
    EXPECT_EQ(Engine::GameObject::Find("MediationAd"), nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded rewarded", "opened rewarded", "fully watched rewarded",
                                               "closed rewarded success"}));

    // The second round starts from an empty list and needs a new load, as the first ad has been
    // used.
    heard.clear();
    network.Load(AdFormat::Rewarded, "SECRET-UNIT");
    Frames(1);
    network.Show(AdFormat::Rewarded, "step_back");
    // No frame runs between this tap and the comparison, so the close must be reported within the
    // call, and without a "fully watched" before it.
    network.TapClose();
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded rewarded", "opened rewarded", "closed rewarded skip"}));

    const std::string sink = SinkText();
    // This also proves that the sink was written and read; the absence check below would hold for
    // an empty text. The key and the unit share one marker, so a single search covers both.
    EXPECT_NE(sink.find("\"app_key_given\":true"), std::string::npos);
    EXPECT_EQ(sink.find("SECRET"), std::string::npos);
}

TEST_F(ScriptedAdNetworkTest, TheScriptDecidesFillOpeningAndTheCloseAndABadEntryKeepsTheDefaults) {
    // Each format takes a different path: no fill, loaded but not opening, closed with an error at
    // once, and a close value that is not accepted.
    Script(R"({"interstitial": {"fills": false}, "rewarded": {"opens": false},
               "in_game": {"close": "error", "close_after": 0}, "banner": {"close": "never"}})");
    LogCapture log;
    ScriptedAdNetwork network("mediation", "Mediation");
    Listen(network);
    network.Initialize("");
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"platform/mediation.json", "close"}));
    EXPECT_TRUE(network.Script(AdFormat::Banner).fills) << "the bad entry keeps its defaults";
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::InGame}) network.Load(format, "");
    Frames(1);
    network.Show(AdFormat::Interstitial, "int_win");
    network.Show(AdFormat::Rewarded, "step_back");
    network.Show(AdFormat::InGame, "promo");
    Frames(2);
    // The in-game ad is shown last, yet its opening is heard before the two show failures: opening
    // is told inside Show, while failures wait for a frame. The interstitial was never filled,
    // hence not_ready; the rewarded video was loaded but does not open, hence show_error. A
    // close_after of 0 ends the in-game ad within the two frames.
    EXPECT_EQ(heard, (std::vector<std::string>{"load failed interstitial no_fill", "loaded rewarded", "loaded in_game",
                                               "opened in_game", "show failed interstitial not_ready",
                                               "show failed rewarded show_error", "closed in_game error"}));
}

TEST_F(ScriptedAdNetworkTest, AVideoClosedWithSuccessIsWatchedToItsEndUnlessTheScriptSaysOtherwise) {
    // "Fully watched" is expected for an interstitial that closes with success, unless the script
    // sets fully_watched to false. A skip, whether scripted or tapped, leaves it out, and so does
    // an in-game ad. A rewarded video with fully_watched false still closes with success but earns
    // nothing.
    struct Case {
        const char* name;
        const char* script;
        AdFormat format;
        bool byTap;
        std::vector<std::string> heard;
    } cases[] = {
        {"interstitial", "{}", AdFormat::Interstitial, false,
         {"opened interstitial", "fully watched interstitial", "closed interstitial success"}},
        {"interstitial not watched", R"({"interstitial": {"fully_watched": false}})", AdFormat::Interstitial, false,
         {"opened interstitial", "closed interstitial success"}},
        {"interstitial closed early", "{}", AdFormat::Interstitial, true, {"opened interstitial", "closed interstitial skip"}},
        {"interstitial skipped", R"({"interstitial": {"close": "skip"}})", AdFormat::Interstitial, false,
         {"opened interstitial", "closed interstitial skip"}},
        {"rewarded not watched", R"({"rewarded": {"fully_watched": false}})", AdFormat::Rewarded, false,
         {"opened rewarded", "closed rewarded success"}},
        {"in-game ad", "{}", AdFormat::InGame, false, {"opened in_game", "closed in_game success"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written even when it is "{}", since the folder is shared by the cases and the previous
        // case's script would otherwise still apply.
        Script(c.script);
        ScriptedAdNetwork network("mediation", "Mediation");
        Listen(network);
        network.Initialize("");
        network.Load(c.format, "");
        Frames(1);
        // Drops the load's answer, so the expected lists begin with the opening.
        heard.clear();
        network.Show(c.format, "placement");
        if (c.byTap) network.TapClose();
        // Runs after a tap as well, so a second close or a late "fully watched" from the countdown
        // would show up in the list.
        Frames(65);
        EXPECT_EQ(heard, c.heard);
    }
    // Only a reward is recorded as one.
    EXPECT_EQ(SinkText().find("\"call\":\"Rewarded\""), std::string::npos);
}

}  // namespace
