#include <gtest/gtest.h>

#include <fstream>

#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include "engine/CommandLine.h"
#include "engine/Input.h"
#include "engine/InputScript.h"
#include "support/GameTest.h"
#include "support/RunGame.h"
#include "support/ScratchDir.h"

using namespace Engine;

namespace {
class InputScriptTest : public Woolvane::Testing::GameTest {};
}  // namespace

TEST_F(InputScriptTest, ParsesEveryCommand) {
    auto script = InputScript::Parse(
        "# comment\n"
        "0.5 down 10 20\n"
        "0.6 drag 30 40.5\n"
        "0.7 up 30 40\n"
        "\n"
        "1 tap 5 6\n"
        "1.5 tap-object Canvas/Button\n"
        "2 key Escape\n"
        "2 focus lost\n"
        "2.1 pause on\n"
        "3 quit\n");
    ASSERT_EQ(script.Commands().size(), 9u);
    EXPECT_EQ(script.Commands()[1].kind, ScriptCommand::Kind::Drag);
    EXPECT_FLOAT_EQ(script.Commands()[1].position.y, 40.5f);
    EXPECT_EQ(script.Commands()[4].text, "Canvas/Button");
    EXPECT_FALSE(script.Commands()[6].flag);
    EXPECT_TRUE(script.Commands()[7].flag);
    EXPECT_EQ(script.Commands()[8].line, 11);
}

TEST_F(InputScriptTest, BadLinesNameTheLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"0 tap 1 2\nabc tap 1 2\n", "script:2: expected a time"},
        {"1 jump 3 4\n", "script:1: unknown command 'jump'"},
        {"1 tap 3\n", "script:1: usage: T tap X Y"},
        {"1 tap x 4\n", "script:1: expected pixel coordinates"},
        {"2 tap 1 1\n1 tap 1 1\n", "script:2: times must not go backwards"},
        {"1 focus maybe\n", "script:1: focus takes lost or gained"},
        {"1 quit now\n", "script:1: usage: T quit"},
        {"-1 quit\n", "script:1: expected a time"},
    };
    for (const Case& c : cases) {
        try {
            InputScript::Parse(c.text, "script");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const InputScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST_F(InputScriptTest, TapPressesInOneFrameAndReleasesInTheNext) {
    auto script = InputScript::Parse("0.5 tap 100 200\n");
    script.Advance(0.4);
    Input::ApplyQueued();
    EXPECT_FALSE(Input::GetMouseButton(0));
    script.Advance(0.5);
    Input::ApplyQueued();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), Vector2(100, 200));
    script.Advance(0.51);
    Input::ApplyQueued();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(script.Finished());
    Input::ApplyQueued();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST(CommandLineTest, ParsesFlagsAndRejectsUnknownOnes) {
    auto o = CommandLine::Parse({"--headless", "--frames", "120", "--screenshot-at", "0.9", "shot.png", "--window",
                                 "300x600", "--level-index", "3"},
                                {"--level-index"});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    ASSERT_EQ(o.screenshots.size(), 1u);
    EXPECT_EQ(o.screenshots[0].file, "shot.png");
    EXPECT_EQ(o.windowWidth, 300);
    EXPECT_EQ(o.extra.at(0).second, "3");
    EXPECT_THROW(CommandLine::Parse({"--nope"}), CommandLineError);
    EXPECT_THROW(CommandLine::Parse({"--frames"}), CommandLineError);
    EXPECT_THROW(CommandLine::Parse({"--frames", "ten"}), CommandLineError);
    EXPECT_THROW(CommandLine::Parse({"--window", "12"}), CommandLineError);
}

TEST(HarnessTest, HeadlessRunWritesTheSceneDump) {
    ScratchDir dir;
    auto run = TestSupport::RunGame(
        {"--headless", "--frames", "120", "--data-dir", dir.Path(), "--dump-scene", (dir / "out.json")});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    std::ifstream file((dir / "out.json"));
    auto dump = nlohmann::json::parse(file);
    EXPECT_EQ(dump["frame"], 120);
    EXPECT_NEAR(dump["time"].get<double>(), 2.0, 1e-6);
    EXPECT_TRUE(dump["objects"].is_array());
}

TEST(HarnessTest, BadCommandLinesExitWithTwo) {
    ScratchDir dir;
    std::ofstream((dir / "bad.txt")) << "0.1 tap 1 2\n0.2 wiggle\n";
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const std::vector<Case> cases = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--headless", "--input-script", (dir / "bad.txt")}, "bad.txt:2: unknown command 'wiggle'"},
        {{"--headless", "--input-script", (dir / "missing.txt")}, "cannot open"},
        {{"--headless", "--frames", "1", "--scene", "no-such-scene"}, "unknown scene"},
    };
    for (const Case& c : cases) {
        auto run = TestSupport::RunGame(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_NE(run.stderrText.find(c.message), std::string::npos) << run.stderrText;
    }
}

TEST(HarnessTest, ScriptedQuitEndsTheRun) {
    ScratchDir dir;
    std::ofstream((dir / "quit.txt")) << "0.5 quit\n";
    auto run = TestSupport::RunGame({"--headless", "--seconds", "10", "--input-script", (dir / "quit.txt"),
                                     "--data-dir", dir.Path(), "--dump-scene", (dir / "out.json")});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    std::ifstream file((dir / "out.json"));
    EXPECT_EQ(nlohmann::json::parse(file)["frame"], 30);
}

TEST(HarnessTest, WithoutADisplayTheWindowedGameSaysToUseHeadless) {
    // Only meaningful when no display is reachable from the test.
    if (getenv("DISPLAY") || getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "a display is available";
    auto run = TestSupport::RunGame({"--frames", "1"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.stderrText.find("--headless"), std::string::npos) << run.stderrText;
}

TEST(HarnessTest, HeadlessScreenshotIsWrittenAtTheWindowSize) {
    ScratchDir dir;
    auto run = TestSupport::RunGame({"--headless", "--seconds", "1", "--window", "300x400", "--data-dir", dir.Path(),
                                     "--screenshot-at", "0.5", dir / "shot.png"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    SDL_Surface* shot = IMG_Load((dir / "shot.png").c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 300);
    EXPECT_EQ(shot->h, 400);
    SDL_FreeSurface(shot);
}

TEST(HarnessTest, TapObjectClicksAButtonInAHeadlessRun) {
    ScratchDir dir;
    std::ofstream(dir / "taps.txt") << "0.5 tap-object Canvas/CountButton\n1.0 tap-object Canvas/CountButton\n";
    auto run = TestSupport::RunGame({"--headless", "--scene", "widgets", "--seconds", "1.5", "--data-dir", dir.Path(),
                                     "--input-script", dir / "taps.txt", "--dump-scene", dir / "out.json"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    std::ifstream file(dir / "out.json");
    auto dump = nlohmann::json::parse(file);
    std::string label;
    for (auto& object : dump["objects"]) {
        if (object["path"] == "Canvas/CountButton") {
            EXPECT_TRUE(object.contains("rect"));
        }
        if (object["path"] != "Canvas/CountButton/Label") continue;
        for (auto& component : object["components"])
            if (component["type"] == "Text") label = component["fields"]["text"];
    }
    EXPECT_EQ(label, "Clicked 2 times");
}
