/*
 * Checks that a Min/Max pair of integers converts from JSON and back, and that a malformed pair
 * raises an AssetError naming its file and field.
 */
#include "framework/MinMaxConfigInt.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"

namespace Woolvane {
namespace {

TEST(MinMaxConfigIntTest, ReadsFromAConfigurationRecord) {
    auto config = nlohmann::json::parse(R"({"Points": {"Min": -3, "Max": 12}})");
    EXPECT_EQ(Engine::Assets::Require<MinMaxConfigInt>(config, "Points", "leaderboard.json"),
              (MinMaxConfigInt{-3, 12}));
    // Comparing with the parsed input shows that writing yields the same two keys with integer
    // values.
    nlohmann::json back = MinMaxConfigInt{-3, 12};
    EXPECT_EQ(back, config["Points"]);
}

TEST(MinMaxConfigIntTest, BrokenRecordNamesTheFileAndField) {
    // Max is absent, then a string, then Min is fractional.
    for (const char* text : {R"({"Points": {"Min": 1}})", R"({"Points": {"Min": 1, "Max": "5"}})",
                             R"({"Points": {"Min": 1.5, "Max": 5}})"}) {
        SCOPED_TRACE(text);
        auto config = nlohmann::json::parse(text);
        try {
            Engine::Assets::Require<MinMaxConfigInt>(config, "Points", "leaderboard.json");
            // Reached only if nothing was thrown; the failure is not fatal, so the remaining texts
            // still run.
            ADD_FAILURE() << "no error";
        } catch (const Engine::AssetError& e) {
            EXPECT_NE(std::string(e.what()).find("leaderboard.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("Points"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace Woolvane
