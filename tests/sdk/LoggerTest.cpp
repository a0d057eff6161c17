// The SDK's log lines and the level a build logs at, with the stored override.
#include "sdk/core/Logger.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/PreferenceStore.h"
#include "sdk/core/LoggingSettings.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"

namespace {

using Tarvix::LogLevel;

// Checks how the logger builds and filters its lines, and how LoggingSettings chooses the level.
// The logger is given its level directly, while the settings read an override from PreferenceStore
// and fall back to Warning, the level expected here without a usable one.
class LoggerTest : public Woolvane::Testing::GameTest {};

TEST_F(LoggerTest, LinesCarryTheLevelLetterAndTheirColourAndLowerLevelsAreDropped) {
    Tarvix::Logger logger(LogLevel::Warning);
    // The colour tag wraps the whole line, prefix included, and is left out when no colour is
    // given. A level below the logger's own gives an empty string.
    EXPECT_EQ(logger.Format(LogLevel::Warning, "x", "#FF0000"), "<color=#FF0000>Tarvix:W: x</color>");
    EXPECT_EQ(logger.Format(LogLevel::Error, "y", {}), "Tarvix:E: y");
    EXPECT_EQ(logger.Format(LogLevel::Info, "z", {}), "");

    LogCapture log;
    // At Warning both the info line and the event are dropped, so the error is the only captured
    // line.
    logger.LogInfo("dropped");
    logger.LogEvent("Firebase", "level_start", nlohmann::json{{"level", 1}});
    logger.LogError("kept");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text, "Tarvix:E: kept");

    logger.SetLogLevel(LogLevel::Info);
    logger.LogEvent("Firebase", "level_start", nlohmann::json{{"level", 1}});
    // Parameters made only of spaces count as none, so the line ends after the event name without
    // a further colon.
    logger.LogEvent("Firebase", "app_open", std::string_view("  "));
    EXPECT_EQ(log.Lines()[1].text, R"(Tarvix:I: Firebase: level_start: {"level":1})");
    EXPECT_EQ(log.Lines()[2].text, "Tarvix:I: Firebase: app_open");
}

TEST_F(LoggerTest, TheStoredOverrideNamesALevelInAnyCaseElseTheReleaseLevelHolds) {
    Tarvix::LoggingSettings settings;
    struct Case {
        const char* stored;
        LogLevel expected;
    };
    // The null case stands for no stored value. An unknown word gives the same level as no value
    // at all.
    for (const Case& c : {Case{nullptr, LogLevel::Warning}, Case{"info", LogLevel::Info}, Case{"ERROR", LogLevel::Error},
                          Case{"garbage", LogLevel::Warning}}) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        // The store keeps its value from one round to the next, so the case without an override
        // has to delete the key.
        if (c.stored) Engine::PreferenceStore::SetString(Tarvix::LoggingSettings::LogLevelKey, c.stored);
        else Engine::PreferenceStore::DeleteKey(Tarvix::LoggingSettings::LogLevelKey);
        EXPECT_EQ(settings.CurrentLogLevel(), c.expected);
        EXPECT_EQ(settings.IsExternalSdkInfoLogEnabled(), c.expected == LogLevel::Info);
    }
    settings.SetOverrideLogLevel(LogLevel::Info);
    // The name is written with a capital, although reading accepts any case.
    EXPECT_EQ(Engine::PreferenceStore::GetString(Tarvix::LoggingSettings::LogLevelKey), "Info");
    settings.SetOverrideLogLevel(LogLevel::Warning);  // the environment's own level
    // Choosing the level that holds anyway removes the override instead of storing "Warning".
    EXPECT_FALSE(Engine::PreferenceStore::HasKey(Tarvix::LoggingSettings::LogLevelKey));
}

}  // namespace
