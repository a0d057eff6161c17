/*
 * Drives the haptics device through its static calls and checks the two records an accepted call
 * leaves: an entry in the in-memory list and a JSON line in sinks/haptics.jsonl under the test's
 * folder. The fixture reads that file back line by line, so the tests compare parsed objects
 * instead of raw text. The frame loop is stepped by hand, which fixes the frame number and time
 * expected on a line. The remaining tests cover a sink that already has content, a refused
 * pattern, a sink that cannot be opened and the text names of the presets.
 */
#include "platform/haptics/HapticsDevice.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/FrameLoop.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"

namespace {

using Platform::Haptics::HapticPreset;
using Platform::Haptics::HapticsCall;
using Platform::Haptics::HapticsDevice;

class HapticsDeviceTest : public Woolvane::Testing::GameTest {
protected:
    std::string SinkPath() const { return _dir / "sinks/haptics.jsonl"; }
    // A file that does not exist gives an empty list, since the first read fails at once. A line
    // that is not whole JSON makes the parse throw, which fails the test instead of being skipped.
    std::vector<nlohmann::json> SinkLines() const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(SinkPath());
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
};

TEST_F(HapticsDeviceTest, EveryCallIsRecordedAndAppendedAsOneJsonLine) {
    // With no folder beforehand, the lines read back later show that the device creates it.
    EXPECT_FALSE(std::filesystem::exists(_dir / "sinks"));
    const std::vector<int64_t> timings{0, 100, 200};
    const std::vector<int> amplitudes{0, 255, 80};

    HapticsDevice::Play(HapticPreset::LightImpact, false);
    // The single frame step parts the first call (frame 0) from the six after it (frame 1).
    Engine::FrameLoop::RunFrame();
    HapticsDevice::Play(HapticPreset::Failure, true);
    HapticsDevice::Vibrate(100);
    HapticsDevice::Vibrate(40, 128);
    HapticsDevice::VibratePattern(timings, -1);
    HapticsDevice::VibratePattern(timings, amplitudes, 1);
    HapticsDevice::Cancel();

    const auto expected = nlohmann::json::parse(R"([
        {"frame": 0, "call": "preset", "preset": "light_impact", "fallback": false},
        {"frame": 1, "call": "preset", "preset": "failure", "fallback": true},
        {"frame": 1, "call": "vibrate", "duration": 100},
        {"frame": 1, "call": "vibrate", "duration": 40, "amplitude": 128},
        {"frame": 1, "call": "pattern", "pattern": [0, 100, 200], "repeat": -1},
        {"frame": 1, "call": "pattern", "pattern": [0, 100, 200], "amplitudes": [0, 255, 80], "repeat": 1},
        {"frame": 1, "call": "cancel"}
    ])");
    std::vector<nlohmann::json> lines = SinkLines();
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        nlohmann::json line = lines[i];
        ASSERT_TRUE(line.contains("time"));
        EXPECT_DOUBLE_EQ(line["time"].get<double>(), i == 0 ? 0.0 : Engine::Time::GameTime());
        // Once the time is checked it is removed, so the rest compares as a whole object and an
        // extra key fails too, such as an amplitude on the plain vibrate.
        line.erase("time");
        EXPECT_EQ(line, expected[i]);
    }

    const std::vector<HapticsCall>& calls = HapticsDevice::Calls();
    ASSERT_EQ(calls.size(), expected.size());
    EXPECT_EQ(calls[0].kind, HapticsCall::Kind::Preset);
    EXPECT_EQ(calls[0].preset, HapticPreset::LightImpact);
    EXPECT_FALSE(calls[0].fallback);
    EXPECT_EQ(calls[2].kind, HapticsCall::Kind::Vibrate);
    EXPECT_FALSE(calls[2].amplitude.has_value());
    EXPECT_EQ(calls[3].amplitude, 128);
    EXPECT_EQ(calls[5].pattern, timings);
    EXPECT_EQ(calls[5].amplitudes, amplitudes);
    EXPECT_EQ(calls[5].repeat, 1);
    EXPECT_EQ(calls[6].kind, HapticsCall::Kind::Cancel);
}

TEST_F(HapticsDeviceTest, AppendsToWhatTheSinkAlreadyHolds) {
    std::filesystem::create_directories(_dir / "sinks");
    // The newline matters: without it the appended object would share this line and the parse
    // would throw.
    std::ofstream(SinkPath()) << R"({"call":"cancel","frame":0,"time":0})" << '\n';
    HapticsDevice::Play(HapticPreset::None, false);
    std::vector<nlohmann::json> lines = SinkLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["call"], "cancel");
    EXPECT_EQ(lines[1]["preset"], "none");
}

TEST_F(HapticsDeviceTest, PatternWithMismatchedAmplitudesIsRefused) {
    const std::vector<int64_t> timings{0, 100};
    const std::vector<int> amplitudes{255};
    // Two timings against one amplitude: the throw must come before anything is recorded, in
    // memory or on disk.
    EXPECT_THROW(HapticsDevice::VibratePattern(timings, amplitudes, -1), std::invalid_argument);
    EXPECT_TRUE(HapticsDevice::Calls().empty());
    EXPECT_FALSE(std::filesystem::exists(SinkPath()));
}

// When failures are told again is the call sink's (CallSinkTest).
TEST_F(HapticsDeviceTest, UnwritableSinkWarnsOnceAndKeepsCallsInMemory) {
    // A plain file takes the folder's name, so the sink below it cannot be opened.
    std::ofstream(_dir / "sinks") << "a file where the folder should be";
    LogCapture log;
    HapticsDevice::Play(HapticPreset::Success, false);
    HapticsDevice::Vibrate(10);
    EXPECT_EQ(HapticsDevice::Calls().size(), 2u);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"haptics", "haptics.jsonl"}));
}

TEST_F(HapticsDeviceTest, PresetNamesReadBack) {
    for (int i = 0; i <= 7; ++i) {
        auto preset = static_cast<HapticPreset>(i);
        HapticPreset parsed = HapticPreset::None;
        EXPECT_TRUE(Platform::Haptics::TryParse(Platform::Haptics::ToString(preset), parsed)) << i;
        EXPECT_EQ(parsed, preset) << i;
    }
    HapticPreset parsed = HapticPreset::None;
    // The accepted spelling is the one ToString gives, such as "light_impact"; the enumerator's
    // own spelling is refused.
    EXPECT_FALSE(Platform::Haptics::TryParse("rumble", parsed));
    EXPECT_FALSE(Platform::Haptics::TryParse("LightImpact", parsed));
}

}  // namespace
