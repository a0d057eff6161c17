// The manikins of a level in a headless run of the game, reached from the main panel's play
// button: an empty slot shows the manikin's bare form (its shell draws nothing and no thread
// shows there), a locked slot of the extra manikin its locked band, a thread layer its knots.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/PreferenceStore.h"
#include "support/RunGame.h"
#include "support/ScratchDir.h"

namespace {

TEST(ManikinLookRunTest, EmptySlotsShowTheBareFormAndLockedSlotsTheirBand) {
    ScratchDir dir;
    Engine::Files::SetDataDir(dir / "data");
    Engine::PreferenceStore::SetInt("Level", 4);  // two empty manikins and the extra one
    Engine::PreferenceStore::SetInt("TarvixGDPR", 1);
    Engine::PreferenceStore::Save();
    Engine::PreferenceStore::Reset();
    Engine::Files::SetDataDir("");
    std::ofstream(dir / "play.txt") << "1.0 tap-object Main/UI/MainPanel/SafeArea/PlayButton\n";
    auto run = TestSupport::RunGame({"--headless", "--data-dir", dir / "data", "--input-script", dir / "play.txt",
                                     "--seconds", "4", "--dump-scene", dir / "d.json"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    std::ifstream file(dir / "d.json");
    const nlohmann::json dump = nlohmann::json::parse(file);
    std::map<std::string, nlohmann::json> fields;  // "path/type" -> the component's fields
    nlohmann::json manikins;
    for (const auto& object : dump["objects"])
        for (const auto& component : object["components"]) {
            fields[std::string(object["path"]) + "/" + std::string(component["type"])] = component["fields"];
            if (component["type"] == "LevelGenerator") manikins = component["fields"]["Manikins"];
        }
    ASSERT_EQ(manikins.size(), 6u);

    int empty = 0, locked = 0;
    for (const auto& manikin : manikins) {
        const std::string path = std::string(manikin["path"]) + "/View/Shake/";
        for (size_t k = 0; k < manikin["CurrentColors"].size(); ++k) {
            const int color = manikin["CurrentColors"][k];
            const std::string layer = std::to_string(k);
            SCOPED_TRACE(path + layer + " colour " + std::to_string(color));
            const nlohmann::json& shell = fields.at(path + "BaseLayer" + layer + "/KnitShellRenderer");
            const nlohmann::json& thread = fields.at(path + "Layer" + layer + "/ManikinLayerV3");
            if (color == -1) {
                ++locked;
                EXPECT_TRUE(shell["locked"].get<bool>());
                EXPECT_FALSE(shell["bare"].get<bool>());
            } else {
                // Under a thread as in an empty slot, the shell is the bare form.
                EXPECT_TRUE(shell["bare"].get<bool>());
            }
            if (color == 0) ++empty;
            EXPECT_EQ(thread["currentFillValue"], color > 0 ? thread["knotsCount"] : nlohmann::json(0));
        }
    }
    EXPECT_EQ(empty, 8);
    EXPECT_EQ(locked, 4);
}

}  // namespace
