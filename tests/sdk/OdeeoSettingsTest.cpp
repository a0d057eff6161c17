// The audio-ad SDK's build settings: the shipped file, and broken files that leave audio ads off
// with a log line that names the file but never a value.
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "engine/Assets.h"
#include "sdk/audioads/OdeeoSettings.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"

namespace Woolvane {
namespace {

// Checks both ends a settings load can come to. The first test loads without choosing an asset
// root and matches the two revealed values against their patterns. The second moves the asset root
// into the test's data folder, writes one broken file after another there, and after each load
// expects two empty values and an error line that quotes none of the file's values.
class OdeeoSettingsTest : public Testing::GameTest {};

TEST_F(OdeeoSettingsTest, TheShippedFileHoldsAVendorKeyAndANineDigitPlacement) {
    const OdeeoSettings settings = OdeeoSettings::Load();
    EXPECT_TRUE(std::regex_match(settings.AppKey.Reveal(),
                                 std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
    EXPECT_TRUE(std::regex_match(settings.PlacementInterIcon.Reveal(), std::regex("[0-9]{9}")));
}

TEST_F(OdeeoSettingsTest, ABrokenFileLeavesBothEmptyAndKeepsTheValuesOutOfTheLog) {
    struct Row {
        const char* what;
        const char* text;  // null: no file
        const char* logged;
    };
    const Row rows[] = {
        {"no file", nullptr, "is missing or not valid JSON"},
        {"not JSON", R"({"AppKey": "secret-key-1234", "PlacementInterIcon": )", "is missing or not valid JSON"},
        {"no placement", R"({"AppKey": "secret-key-1234"})", "field \"PlacementInterIcon\""},
        {"a number for the key", R"({"AppKey": 99887766, "PlacementInterIcon": "555444333"})", "field \"AppKey\""},
    };
    const std::string root = _dir / "assets";
    Engine::Assets::SetRoot(root);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row starts from an empty folder, so the row with a null text really finds no file.
        // The directory has to be made again because an ofstream creates files but not folders.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root + "/settings");
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before Load reads it.
        if (row.text) std::ofstream(root + "/settings/OdeeoSettings.json") << row.text;
        LogCapture log;
        const OdeeoSettings settings = OdeeoSettings::Load();
        // One bad field empties both values: the row without a placement has a usable key, and the
        // last row a usable placement.
        EXPECT_TRUE(settings.AppKey.IsEmpty());
        EXPECT_TRUE(settings.PlacementInterIcon.IsEmpty());
        EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"Odeeo", "settings/OdeeoSettings.json", row.logged}));
        for (const auto& line : log.Lines())
            for (const char* value : {"secret-key-1234", "99887766", "555444333"})
                EXPECT_EQ(line.text.find(value), std::string::npos) << line.text;
    }
}

}  // namespace
}  // namespace Woolvane
