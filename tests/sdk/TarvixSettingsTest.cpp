// The SDK's settings asset: the shipped file, and broken ones reported without a key or token in
// the log.
#include "sdk/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Assets.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"

namespace {

using Tarvix::Settings;

class TarvixSettingsTest : public Woolvane::Testing::GameTest {
protected:
    // An asset folder of the test's own holding this settings file.
    void UseSettingsFile(const std::string& text) {
        std::filesystem::create_directories(_dir / "assets/settings");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the root moves to it. Resetting the instance comes last and makes the next Instance()
        // load from the new folder.
        std::ofstream(_dir / "assets/settings/TarvixSDKSettings.json") << text;
        Engine::Assets::SetRoot(_dir / "assets");
        Settings::ResetInstance();
    }
};

TEST_F(TarvixSettingsTest, TheShippedFileHoldsPlaceholdersAndTheAndroidSwitches) {
    // UseSettingsFile is not called here, so this reads the shipped asset.
    Settings& settings = Settings::Instance();
    EXPECT_FALSE(settings.Core().IsAttEnabled()) << "no tracking permission on Android";
    EXPECT_TRUE(settings.Core().IsPrivacyPolicyEnabled());
    EXPECT_EQ(settings.AppsFlyer()._appsFlyerAndroidDevKey.Reveal().rfind("PLACEHOLDER", 0), 0u);
    EXPECT_EQ(settings.Veltrics().PlatformServerName(), "EU1");
    EXPECT_EQ(settings.PrivacyPolicy().AndroidPrivacyPolicyLink().rfind("https://", 0), 0u);
    EXPECT_TRUE(settings.PrivacyPolicy().WindowTemplate());
}

TEST_F(TarvixSettingsTest, BrokenFilesAreReportedWithoutTheirValuesAndDefaultsHold) {
    constexpr const char* Secret = "sk_live_5ecret";
    struct Case {
        const char* name;
        std::string text;
        const char* reported;
    };
    // The first text lacks its closing braces and fails in the parser. The second is valid JSON
    // with an array where a text belongs, so the report names the field. Both carry the secret, so
    // either message could leak it by quoting its input.
    const Case cases[] = {
        {"not JSON", std::string(R"({"_appMetricaSettings": {"_appMetricaApiKey": ")") + Secret + "\"", "not valid JSON"},
        {"a mistyped key", std::string(R"({"_appMetricaSettings": {"_appMetricaApiKey": [")") + Secret + "\"]}}",
         "_appMetricaApiKey"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseSettingsFile(c.text);
        // The capture must be in place before Instance(), which loads the file and logs the error.
        LogCapture log;
        Settings& settings = Settings::Instance();
        EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"TarvixSDKSettings.json", c.reported}));
        // Lines of every level are searched, not just the error, since the value must appear
        // nowhere.
        for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(Secret), std::string::npos) << line.text;
        EXPECT_TRUE(settings.AppMetrica()._appMetricaApiKey.IsEmpty());
        EXPECT_TRUE(settings.Core().IsPrivacyPolicyEnabled());
    }
}

}  // namespace
