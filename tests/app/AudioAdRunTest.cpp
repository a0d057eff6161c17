// The game binary run headless on stored progress with the audio-ad SDK stand-in scripted to fail
// its first start: the bootstrap's audio-ad service is started once the game starts, tries again
// 10 s later, then hands the SDK the privacy data and links the icon ad to the interface's anchor.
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

TEST(AudioAdRunTest, TheServiceStartsRetriesAfterTenSecondsAndLinksTheIconToItsAnchor) {
    ScratchDir dir;
    Engine::Files::SetDataDir(dir / "data");
    Engine::PreferenceStore::SetInt("Level", 3);
    Engine::PreferenceStore::SetInt("TarvixGDPR", 1);
    Engine::PreferenceStore::Reset();
    Engine::Files::SetDataDir("");
    std::filesystem::create_directories(dir / "data/platform");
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

}  // namespace
