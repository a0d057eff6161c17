// The game binary run headless on stored progress with the audio-ad SDK stand-in scripted to fail
// its first start: the bootstrap's audio-ad service is started once the game starts, tries again
// 10 s later, then hands the SDK the privacy data and links the icon ad to the interface's anchor.
// The consent it hands over is given only where the consent platform knows that none is needed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/PreferenceStore.h"
#include "support/RunGame.h"
#include "support/ScratchDir.h"

namespace {

void Store(const ScratchDir& dir) {
    Engine::Files::SetDataDir(dir / "data");
    Engine::PreferenceStore::SetInt("Level", 3);
    Engine::PreferenceStore::SetInt("TarvixGDPR", 1);
    Engine::PreferenceStore::Reset();
    Engine::Files::SetDataDir("");
    std::filesystem::create_directories(dir / "data/platform");
}

TEST(AudioAdRunTest, TheServiceStartsRetriesAfterTenSecondsAndLinksTheIconToItsAnchor) {
    ScratchDir dir;
    Store(dir);
    std::ofstream(dir / "data/platform/odeeo.json") << R"({"init_failures": 1})";

    auto run = TestSupport::RunGame({"--headless", "--data-dir", dir / "data", "--seconds", "12"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    std::vector<std::string> calls;
    std::vector<double> starts;
    std::string anchor;
    std::ifstream sink(dir / "data/sinks/odeeo.jsonl");
    for (std::string text; std::getline(sink, text);) {
        const auto line = nlohmann::json::parse(text);
        const std::string call = line["call"];
        calls.push_back(call);
        if (call == "Initialize") starts.push_back(line["time"].get<double>());
        if (call == "LinkToIconAnchor") anchor = line["anchor"];
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"SetLogLevel", "Initialize", "InitializationFailed", "Initialize",
                                               "InitializationFinished", "SetGdprConsent", "SetGdprConsentString",
                                               "SetDoNotSell", "SetIsChildDirected", "CreateAudioIconAd",
                                               "LinkToIconAnchor"}));
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_NEAR(starts[1] - starts[0], 10.0, 0.1);
    EXPECT_EQ(anchor, "Main/UI/AudioIconAd/IconAnchor");
}

TEST(AudioAdRunTest, ConsentGoesToTheSdkAsGivenOnlyWhenThePlatformKnowsNoneIsNeeded) {
    struct Case {
        const char* name;
        const char* consentScript;  // platform/consent.json, none when null
        bool consent;
    } cases[] = {
        {"not required (the stand-in's default)", nullptr, true},
        {"status still unknown", R"({"status": "Unknown"})", false},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        Store(dir);
        if (c.consentScript) std::ofstream(dir / "data/platform/consent.json") << c.consentScript;
        auto run = TestSupport::RunGame({"--headless", "--data-dir", dir / "data", "--seconds", "2"});
        ASSERT_EQ(run.exitCode, 0) << c.name << run.stderrText;
        std::vector<bool> sent;
        std::ifstream sink(dir / "data/sinks/odeeo.jsonl");
        for (std::string text; std::getline(sink, text);) {
            const auto line = nlohmann::json::parse(text);
            if (line["call"] == "SetGdprConsent") sent.push_back(line["value"].get<bool>());
        }
        EXPECT_EQ(sent, std::vector<bool>{c.consent}) << c.name;
    }
}

}  // namespace
