// The console's read-outs and its number fields: the frame-rate texts at a steady rate and with
// a stopped clock, the memory text's threshold and rounding, the log counts, and the fields that
// refuse what an action cannot use.
#include <gtest/gtest.h>

#include <cmath>

#include "devtools/DebugNumberField.h"
#include "devtools/FPSDisplay.h"
#include "devtools/ReadOuts.h"
#include "devtools/console/ConsoleMessages.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "support/GameTest.h"

namespace Woolvane {
namespace {

using Testing::GameTest;
using ReadOutsTest = GameTest;

TEST_F(ReadOutsTest, FpsDisplayAtSixtyShowsRateAndFrameTimeEveryHalfSecond) {
    auto* fps = Engine::GameObject::Create("Fps")->AddComponent<FPSDisplay>();
    fps->Start();
    // 29 frames leave the half second unfinished: nothing shown yet.
    for (int i = 0; i < 29; ++i) fps->Tick(1.f / 60.f, 1.f);
    EXPECT_EQ(fps->Text(), "");
    fps->Tick(1.f / 60.f, 1.f);
    EXPECT_EQ(fps->Text(), "60.00 FPS (16.7 ms)");
    EXPECT_NEAR(fps->CurrentFPS(), 60.f, 0.01f);
    EXPECT_NEAR(fps->FPSAverage(), 6.f, 0.01f);  // a tenth of the way from 0
    EXPECT_NEAR(fps->FPSMedian(), 0.3f, 0.01f);  // moved by average x 0.05
}

TEST_F(ReadOutsTest, FpsDisplaySkipsFramesOfNoTimeAndNeverTurnsNaN) {
    auto* fps = Engine::GameObject::Create("Fps")->AddComponent<FPSDisplay>();
    fps->showMedian = true;
    fps->Start();
    // A stopped clock (time scale 0, or a headless step of 0) between ordinary frames.
    for (int i = 0; i < 200; ++i) {
        fps->Tick(0.f, 0.f);
        fps->Tick(1.f / 60.f, 1.f);
        fps->Tick(-0.01f, 1.f);
    }
    EXPECT_FALSE(std::isnan(fps->FPSMedian()));
    EXPECT_FALSE(std::isnan(fps->FPSAverage()));
    EXPECT_GT(fps->FPSMedian(), 0.f);
    EXPECT_EQ(fps->Text().find("nan"), std::string::npos) << fps->Text();
}

TEST_F(ReadOutsTest, FpsCounterAveragesTheLastFiveFramesEveryThirdFrame) {
    auto* counter = Engine::GameObject::Create("Counter")->AddComponent<FPSCounter>();
    counter->Tick(1.f / 30.f);
    EXPECT_EQ(counter->Counter(), "FPS: 30");
    for (int i = 0; i < 3; ++i) counter->Tick(1.f / 60.f);
    EXPECT_EQ(counter->Counter(), "FPS: 48");  // four frames: 4 / (1/30 + 3/60)
    for (int i = 0; i < 3; ++i) counter->Tick(1.f / 60.f);
    EXPECT_EQ(counter->Counter(), "FPS: 60");  // the 1/30 frame has left the five kept
    // A stopped clock adds no frame (no division by a zero sum).
    for (int i = 0; i < 3; ++i) counter->Tick(0.f);
    EXPECT_EQ(counter->Counter(), "FPS: 60");
}

TEST_F(ReadOutsTest, UsedMemoryShowsWholeMebibytesFromOneUp) {
    auto* memory = Engine::GameObject::Create("Memory")->AddComponent<UsedMemory>();
    memory->Show(1048575);
    EXPECT_EQ(memory->Text(), "");
    memory->Show(static_cast<std::uint64_t>(3.9 * 1048576));
    EXPECT_EQ(memory->Text(), "<color=#FFFFFF>3</color>MB");
    memory->Show(1000);  // below 1 MiB: the last text stays
    EXPECT_EQ(memory->Text(), "<color=#FFFFFF>3</color>MB");
    EXPECT_GE(UsedMemory::AllocatedBytes(), 1048576u);
}

TEST_F(ReadOutsTest, LogNotificationCountsWarningsAndErrorsWhileEnabled) {
    auto* object = Engine::GameObject::Create("Log");
    auto* log = object->AddComponent<LogNotification>();
    Engine::Log::Info("plain");
    Engine::Log::Warning("w");
    Engine::Log::Error("e");
    Engine::Log::Exception(std::runtime_error("x"));
    EXPECT_EQ(log->Warning(), "1");
    EXPECT_EQ(log->Error(), "2");
    log->ResetLogCount();
    EXPECT_EQ(log->Error(), "2");  // the texts follow with the next message
    Engine::Log::Info("next");
    EXPECT_EQ(log->Error(), "0");
    object->SetActive(false);
    Engine::Log::Error("unseen");
    object->SetActive(true);
    Engine::Log::Info("again");
    EXPECT_EQ(log->Error(), "0");
}

TEST_F(ReadOutsTest, NumberFieldsTakeWholeNumbersInRangeOnly) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    const Case cases[] = {
        {"25", 25}, {" 7 ", 7}, {"0", 0}, {"100", 100}, {"-1", std::nullopt}, {"101", std::nullopt},
        {"", std::nullopt}, {"2.5", std::nullopt}, {"12abc", std::nullopt}, {"99999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        DevTools::ConsoleMessages::Clear();
        EXPECT_EQ(DebugNumberField{c.text}.Read("Field", 0, 100), c.value) << '"' << c.text << '"';
        EXPECT_EQ(DevTools::ConsoleMessages::Last().empty(), c.value.has_value()) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace Woolvane
