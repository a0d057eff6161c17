// The game binary run headless on stored progress (level index 3, privacy accepted) with the
// remote switch "play_without_internet" off and the probe pointed at a local address: a regained
// focus finds no connection and the no-internet popup stands over the main panel; its retry
// checks again, and the popup stays away once that check is connected (and comes back when not).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/PreferenceStore.h"
#include "support/LoopbackServer.h"
#include "support/RunGame.h"
#include "support/ScratchDir.h"

namespace {

using TestSupport::LoopbackServer;

constexpr const char* Popup = "Main/Popups/NoInternetPopup";

std::optional<bool> IsActive(const std::string& dumpPath, const std::string& objectPath) {
    std::ifstream file(dumpPath);
    const nlohmann::json dump = nlohmann::json::parse(file);
    for (const auto& object : dump["objects"])
        if (object["path"] == objectPath) return object["active"].get<bool>();
    return std::nullopt;
}

TEST(NoInternetPopupRunTest, AFailedCheckShowsThePopupAndItsRetryChecksAgain) {
    struct Case {
        const char* name;
        std::vector<int> answers;  // the probe's answers, check by check; none: a closed port
        std::vector<bool> checks;
        bool shownAtTheEnd;
    };
    const Case cases[] = {
        {"connected again at the retry", {503, 200}, {false, true}, false},
        {"still offline at the retry", {}, {false, false}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<LoopbackServer> server;
        if (!c.answers.empty()) server.emplace(LoopbackServer::Mode::Answer, c.answers);
        const std::string url =
            server ? server->Url() : "http://127.0.0.1:" + std::to_string(TestSupport::ClosedPort()) + "/";

        ScratchDir dir;
        Engine::Files::SetDataDir(dir / "data");
        Engine::PreferenceStore::SetInt("Level", 3);
        Engine::PreferenceStore::SetInt("TarvixGDPR", 1);
        Engine::PreferenceStore::Reset();
        Engine::Files::SetDataDir("");
        std::filesystem::create_directories(dir / "data/platform");
        std::ofstream(dir / "data/platform/firebase-remote-config.json") << R"({"play_without_internet": false})";
        std::ofstream(dir / "data/platform/connectivity.json") << R"({"urls": [")" << url << R"("]})";
        std::ofstream(dir / "input.txt") << "1.0 focus lost\n1.1 focus gained\n"
                                         << "3.0 tap-object " << Popup << "/Content/SafeArea/Card/RetryButton\n";
        auto run = TestSupport::RunGame({"--headless", "--data-dir", dir / "data", "--seconds", "5", "--input-script",
                                         dir / "input.txt", "--trace-messages", dir / "trace.jsonl", "--dump-scene",
                                         dir / "dump.json"});
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;

        // The second check comes from the retry button alone, which only the popup offers.
        std::vector<bool> checks;
        for (const auto& line : TestSupport::ReadTrace(dir / "trace.jsonl"))
            if (line["type"] == "MessageInternetConnectionCheckCompleted") {
                checks.push_back(line["fields"]["IsConnected"].get<bool>());
                EXPECT_LT(line["time"].get<double>(), checks.size() == 1 ? 3.0 : 5.0);
            }
        EXPECT_EQ(checks, c.checks) << run.stderrText;
        EXPECT_EQ(IsActive(dir / "dump.json", std::string(Popup) + "/Content"), c.shownAtTheEnd);
    }
}

}  // namespace
