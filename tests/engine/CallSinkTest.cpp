// The stand-ins' call sink: the line format, one file per vendor, refused arguments and how an
// unwritable file is reported.
#include "engine/CallSink.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/FrameLoop.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "support/LogCapture.h"
#include "support/ScratchDir.h"

namespace {

using Engine::CallSink;

class CallSinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetStderr(false);
        Engine::Files::SetDataDir(_dir.Path());
        Engine::FrameLoop::Reset();
        Engine::Time::Reset();
    }
    void TearDown() override {
        Engine::Time::Reset();
        Engine::FrameLoop::Reset();
        Engine::Files::SetDataDir("");
        Engine::Log::SetStderr(true);
    }

    std::vector<std::string> Lines(const std::string& vendor) const {
        std::vector<std::string> lines;
        std::ifstream in(_dir / ("sinks/" + vendor + ".jsonl"));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    ScratchDir _dir;
};

// Each vendor has its own file; every line starts with frame, time and call, then the named
// arguments in the order given, analytics events included.
TEST_F(CallSinkTest, EveryCallIsOneLineInItsVendorsFile) {
    CallSink analytics("analytics");
    CallSink ads("ads");
    EXPECT_EQ(analytics.Path(), _dir / "sinks/analytics.jsonl");
    EXPECT_FALSE(std::filesystem::exists(_dir / "sinks"));

    EXPECT_TRUE(ads.Record("Initialize"));
    Engine::FrameLoop::RunFrame();
    Engine::FrameLoop::RunFrame();
    nlohmann::ordered_json params = {{"level", 3}, {"result", "win"}};
    EXPECT_TRUE(analytics.Record("LogEvent", {{"event", "level_end"}, {"params", params}}));
    EXPECT_TRUE(ads.Record("ShowInterstitial", {{"placement", "after_win"}, {"ready", true}}));

    std::vector<std::string> adLines = Lines("ads");
    ASSERT_EQ(adLines.size(), 2u);
    EXPECT_EQ(adLines[0], R"({"frame":0,"time":0.0,"call":"Initialize"})");
    EXPECT_EQ(adLines[1], R"({"frame":2,"time":)" + nlohmann::json(2.0 / 60.0).dump() +
                              R"(,"call":"ShowInterstitial","placement":"after_win","ready":true})");

    std::vector<std::string> eventLines = Lines("analytics");
    ASSERT_EQ(eventLines.size(), 1u);
    auto event = nlohmann::ordered_json::parse(eventLines[0]);
    EXPECT_EQ(event["call"], "LogEvent");
    EXPECT_EQ(event["event"], "level_end");
    EXPECT_EQ(event["params"].dump(), R"({"level":3,"result":"win"})");
}

TEST_F(CallSinkTest, ArgumentsThatAreNotAnObjectAreRefused) {
    CallSink sink("ads");
    EXPECT_THROW(sink.Record("Show", nlohmann::ordered_json::array({1, 2})), std::invalid_argument);
    EXPECT_THROW(sink.Record("Show", "after_win"), std::invalid_argument);
    EXPECT_TRUE(Lines("ads").empty());
}

// A failure is told when appends start failing, not on every call, and told again after the
// file could be written once more.
TEST_F(CallSinkTest, AnUnwritableFileIsReportedWhenFailingStarts) {
    std::ofstream(_dir / "sinks") << "a file where the folder should be";
    CallSink sink("consent");
    LogCapture log;
    EXPECT_FALSE(sink.Record("ShowForm"));
    EXPECT_FALSE(sink.Record("ShowForm"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"consent", "sinks/consent.jsonl"}));

    std::filesystem::remove(_dir / "sinks");
    EXPECT_TRUE(sink.Record("ShowForm"));
    EXPECT_EQ(Lines("consent").size(), 1u);
    std::filesystem::remove_all(_dir / "sinks");
    std::ofstream(_dir / "sinks") << "blocked again";
    EXPECT_FALSE(sink.Record("ShowForm"));
    EXPECT_EQ(log.Lines().size(), 2u);
}

}  // namespace
