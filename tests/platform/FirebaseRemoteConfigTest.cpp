// The remote-configuration stand-in answers on the main thread at the start of the next frame,
// records each call when it is made, and drops answers still in flight when reset.
#include "platform/firebase/FirebaseRemoteConfig.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/FrameLoop.h"
#include "engine/MainThread.h"
#include "support/GameTest.h"

namespace {

using Platform::Firebase::FirebaseRemoteConfig;
using Platform::Firebase::LastFetchStatus;
using Platform::Firebase::ValueSource;

// Both tests reach the same default instance through config, which stays usable after Reset. The
// callbacks write into answers through the fixture, so their order there is the order in which
// they ran.
class FirebaseRemoteConfigTest : public Woolvane::Testing::GameTest {
protected:
    size_t SinkLines() const {
        // A sink that does not exist yet fails to open and counts as zero lines.
        std::ifstream in(_dir / "sinks/firebase.jsonl");
        size_t lines = 0;
        for (std::string line; std::getline(in, line);) ++lines;
        return lines;
    }

    FirebaseRemoteConfig& config = FirebaseRemoteConfig::DefaultInstance();
    std::vector<std::string> answers;
};

TEST_F(FirebaseRemoteConfigTest, AnswersOnTheMainThreadAtTheStartOfTheNextFrame) {
    std::filesystem::create_directories(_dir / "platform");
    std::ofstream(_dir / "platform/firebase-remote-config.json") << R"({"new_mode": "question"})";
    auto answer = [this](const char* name) {
        return [this, name](bool result) {
            EXPECT_TRUE(Engine::MainThread::IsMainThread());
            answers.push_back(std::string(name) + (result ? " true" : " false"));
        };
    };
    // All three requests go out in one frame, before any has been answered. Activation still
    // reports true, because the fetch asked for just before it is answered first.
    config.SetDefaultsAsync({{"new_mode", "old"}, {"rateus_show_lvl", "7"}}, answer("defaults"));
    config.FetchAsync(std::chrono::seconds(0), answer("fetched"));
    config.ActivateAsync(answer("activated"));

    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(config.AllValues().empty());
    EXPECT_EQ(config.Info().FetchStatus, LastFetchStatus::Pending);
    EXPECT_EQ(SinkLines(), 3u) << "each call is recorded when it is made";

    Engine::FrameLoop::RunFrame();
    EXPECT_EQ(answers, (std::vector<std::string>{"defaults true", "fetched true", "activated true"}));
    // new_mode has both a default and a fetched value, and the fetched one wins; rateus_show_lvl
    // is missing from the JSON and falls back to its default.
    EXPECT_EQ(config.GetValue("new_mode").StringValue(), "question");
    EXPECT_EQ(config.GetValue("new_mode").Source(), ValueSource::RemoteValue);
    EXPECT_EQ(config.GetValue("rateus_show_lvl").Source(), ValueSource::DefaultValue);
    EXPECT_EQ(config.Info().FetchStatus, LastFetchStatus::Success);

    config.ActivateAsync(answer("activated again"));
    Engine::FrameLoop::RunFrame();
    EXPECT_EQ(answers.back(), "activated again false") << "nothing newer was fetched";
}

TEST_F(FirebaseRemoteConfigTest, ResetDropsAnswersInFlight) {
    config.SetDefaultsAsync({{"new_mode", "old"}}, [this](bool) { answers.push_back("defaults"); });
    config.FetchAsync(std::chrono::seconds(0), [this](bool) { answers.push_back("fetched"); });
    FirebaseRemoteConfig::Reset();
    // One frame would be enough to deliver an answer, so three show that the dropped ones do not
    // come late either.
    for (int i = 0; i < 3; ++i) Engine::FrameLoop::RunFrame();
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(config.AllValues().empty());
    EXPECT_EQ(config.Info().FetchStatus, LastFetchStatus::Pending);
}

}  // namespace
