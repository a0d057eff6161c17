// The connectivity check in the game run headless (the sandbox scene, whose services are the main
// scene's, without the SDK's privacy window to accept first): off by the shipped remote switch,
// and with the switch off a regained focus probes the addresses of the run (none in a headless
// run, so it repeats on a machine without network; a data-folder file can point them elsewhere).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/LoopbackServer.h"
#include "support/Devtools.h"
#include "support/RunGame.h"
#include "support/ScratchDir.h"

namespace {

std::vector<nlohmann::json> TraceOf(const std::string& path, const std::string& type) {
    std::vector<nlohmann::json> lines;
    for (auto& json : TestSupport::ReadTrace(path))
        if (json["type"] == type) lines.push_back(std::move(json));
    return lines;
}

TEST(CheckInternetConnectionRunTest, ARegainedFocusChecksOnlyWhenTheRemoteSwitchAsks) {
    WOOLVANE_NEEDS_DEVTOOLS();
    struct Case {
        const char* name;
        const char* remoteValues;  // the remote-configuration "server"
        bool refusedAddress;       // the data folder points the probe at a closed port
        std::vector<bool> results;
    };
    const Case cases[] = {
        {"shipped switch: play without internet", "{}", false, {}},
        {"switch off, headless addresses", R"({"play_without_internet": false})", false, {true}},
        {"switch off, an address that refuses", R"({"play_without_internet": false})", true, {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        std::filesystem::create_directories(dir / "data/platform");
        std::ofstream(dir / "data/platform/firebase-remote-config.json") << c.remoteValues;
        if (c.refusedAddress) {
            std::ofstream(dir / "data/platform/connectivity.json")
                << R"({"urls": ["http://127.0.0.1:)" << TestSupport::ClosedPort() << R"(/"]})";
        }
        std::ofstream(dir / "input.txt") << "1.0 focus lost\n1.1 focus gained\n";
        auto run = TestSupport::RunGame({"--headless", "--scene", "sandbox", "--data-dir", dir / "data", "--seconds", "8",
                                         "--input-script", dir / "input.txt", "--trace-messages", dir / "trace.jsonl"});
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;

        EXPECT_EQ(TraceOf(dir / "trace.jsonl", "MessageAppStarted").size(), 1u);
        std::vector<bool> results;
        for (const auto& line : TraceOf(dir / "trace.jsonl", "MessageInternetConnectionCheckCompleted"))
            results.push_back(line["fields"]["IsConnected"].get<bool>());
        EXPECT_EQ(results, c.results) << run.stderrText;
    }
}

}  // namespace
